// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace picture::test {

// Lays out a bitmap file field by field, so that a test can get any one of them wrong.
struct TBmpBuilder {
    std::uint32_t HeaderSize = 40;
    std::int32_t Width = 1;  // the core header stores width and height in 16 bits
    std::int32_t Height = 1;
    std::uint16_t Planes = 1;
    std::uint16_t BitCount = 24;
    std::uint32_t Compression = 0;
    std::uint32_t ImageSize = 0;
    std::uint32_t ColorsUsed = 0;
    std::vector<std::uint32_t> Palette;  // 0x00RRGGBB
    // R, G, B and optionally A: inside headers of 52 bytes and more, else after the header.
    std::vector<std::uint32_t> Masks;
    std::size_t Gap = 0;  // unused bytes between the palette and the pixels
    std::vector<std::uint8_t> Pixels;
    std::optional<std::uint32_t> PixelOffset;  // replaces the true offset when set

    std::vector<std::uint8_t> Build() const;
};

// Rows in file order, each padded to a multiple of 4 bytes.
std::vector<std::uint8_t> PaddedRows(std::initializer_list<std::vector<std::uint8_t>> rows);

// A BI_RLE8 picture of two colours, white above a black bottom row, in runs of up to 255
// pixels: a file of a few bytes a row that decodes large.
std::vector<std::uint8_t> LargeRle8(std::int32_t width, std::int32_t height);

}  // namespace picture::test
