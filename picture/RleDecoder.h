// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "picture/Bitmap.h"

namespace picture {

// Expands BI_RLE8 or BI_RLE4 pixel data (rows bottom-up) into a bitmap. Pixels that the data
// skips stay black. Anything that would write outside the bitmap is refused.
class TRleDecoder {
public:
    TRleDecoder(std::span<const std::uint8_t> data, int width, int height, bool nibbles,
                const std::vector<std::uint32_t>& palette);

    TBitmap Decode();

private:
    void Delta();
    void Absolute(int count);
    void Put(std::uint32_t index);

    std::span<const std::uint8_t> Data;
    const std::vector<std::uint32_t>& Palette;
    TBitmap Bitmap;
    bool Nibbles;
    std::size_t Pos = 0;
    int X = 0;
    int Y = 0;
};

}  // namespace picture
