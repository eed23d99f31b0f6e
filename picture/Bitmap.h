// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace picture {

// A picture file the codec cannot read. Its text is the one the error box shows; the pictures
// the game holds pass it on as the game's picture error.
class TBitmapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one error every decoding step gives for a file that is not a usable bitmap.
[[noreturn]] inline void RefuseBitmap() {
    throw TBitmapError("Bitmap image is not valid");
}

// A decoded raster picture: opaque 0x00RRGGBB pixels, rows top-down.
struct TBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width || y >= Height) {
            throw std::out_of_range("Pixel lies outside the bitmap");
        }
        return Pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                         static_cast<std::size_t>(x));
    }

    bool operator==(const TBitmap&) const = default;
};

}  // namespace picture
