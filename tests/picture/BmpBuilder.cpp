// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BmpBuilder.h"

#include <algorithm>

#include "picture/LittleEndian.h"

namespace picture::test {

// Writes the headers, palette and pixels into the bytes of a bitmap file, taking field values as
// they are, even contradictory ones. The part after the file header is built first, because the
// pixel offset and file size depend on its length. PaddedRows prepares uncompressed pixel data for
// it, and LargeRle8 fills a builder with compressed runs.
std::vector<std::uint8_t> TBmpBuilder::Build() const {
    std::vector<std::uint8_t> body;
    Put32(body, HeaderSize);
    if (HeaderSize == 12) {
        Put16(body, static_cast<std::uint32_t>(Width));
        Put16(body, static_cast<std::uint32_t>(Height));
        Put16(body, Planes);
        Put16(body, BitCount);
    } else {
        Put32(body, static_cast<std::uint32_t>(Width));
        Put32(body, static_cast<std::uint32_t>(Height));
        Put16(body, Planes);
        Put16(body, BitCount);
        Put32(body, Compression);
        Put32(body, ImageSize);
        Put32(body, 2835);
        Put32(body, 2835);
        Put32(body, ColorsUsed);
        Put32(body, 0);
        const std::size_t masksInHeader = HeaderSize >= 56 ? 4 : HeaderSize >= 52 ? 3 : 0;
        for (std::size_t i = 0; i < masksInHeader; ++i)
            Put32(body, i < Masks.size() ? Masks[i] : 0);
        // A 108-byte header has 56 bytes so far and gets 52 zeros. The maximum keeps a false
        // HeaderSize of 0 from cutting off written fields.
        body.resize(std::max<std::size_t>(body.size(), HeaderSize), 0);
        if (masksInHeader == 0) {
            for (const std::uint32_t mask : Masks) Put32(body, mask);
        }
    }
    for (const std::uint32_t color : Palette) {
        body.push_back(static_cast<std::uint8_t>(color));
        body.push_back(static_cast<std::uint8_t>(color >> 8));
        body.push_back(static_cast<std::uint8_t>(color >> 16));
        // Core headers use three-byte palette entries, the others four.
        if (HeaderSize != 12) body.push_back(0);
    }
    body.resize(body.size() + Gap, 0);

    std::vector<std::uint8_t> file{'B', 'M'};
    const auto offset = static_cast<std::uint32_t>(14 + body.size());
    // Uses the true offset even when PixelOffset replaces the stored one.
    Put32(file, static_cast<std::uint32_t>(offset + Pixels.size()));
    Put32(file, 0);
    Put32(file, PixelOffset.value_or(offset));
    file.insert(file.end(), body.begin(), body.end());
    file.insert(file.end(), Pixels.begin(), Pixels.end());
    return file;
}

std::vector<std::uint8_t> PaddedRows(std::initializer_list<std::vector<std::uint8_t>> rows) {
    std::vector<std::uint8_t> out;
    for (const auto& row : rows) {
        out.insert(out.end(), row.begin(), row.end());
        // A 9-byte row gets 3 bytes; the outer remainder keeps an 8-byte row from getting 4.
        out.resize(out.size() + (4 - row.size() % 4) % 4, 0);
    }
    return out;
}

std::vector<std::uint8_t> LargeRle8(std::int32_t width, std::int32_t height) {
    TBmpBuilder f;
    f.BitCount = 8;
    f.Compression = 1;
    f.Width = width;
    f.Height = height;
    f.Palette = {0x000000, 0xFFFFFF};
    for (std::int32_t y = 0; y < height; ++y) {  // rows bottom-up
        // A width of 600 gives runs of 255, 255 and 90.
        for (std::int32_t left = width; left > 0; left -= 255) {
            f.Pixels.push_back(static_cast<std::uint8_t>(left < 255 ? left : 255));
            f.Pixels.push_back(y == 0 ? 0 : 1);
        }
        // 0, 0 ends a row; 0, 1 below ends the picture.
        f.Pixels.insert(f.Pixels.end(), {0, 0});
    }
    f.Pixels.insert(f.Pixels.end(), {0, 1});
    return f.Build();
}

}  // namespace picture::test
