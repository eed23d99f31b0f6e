// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/RleDecoder.h"

#include <utility>

#include "picture/BitmapRefusal.h"

namespace picture {

TRleDecoder::TRleDecoder(std::span<const std::uint8_t> data, int width, int height, bool nibbles,
                         const std::vector<std::uint32_t>& palette)
    : Data(data), Palette(palette), Nibbles(nibbles) {
    Bitmap.Width = width;
    Bitmap.Height = height;
    Bitmap.Pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

TBitmap TRleDecoder::Decode() {
    // Every step consumes data, so the loop ends with the data at the latest.
    while (true) {
        if (Data.size() - Pos < 2) {
            // Data may end without its end marker only once every row is complete.
            if (Y >= Bitmap.Height) return std::move(Bitmap);
            RefuseBitmap();
        }
        const std::uint8_t count = Data[Pos];
        const std::uint8_t value = Data[Pos + 1];
        Pos += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) {
                Put(Nibbles ? (i % 2 == 0 ? value >> 4 : value & 0xF) : value);
            }
        } else if (value == 0) {  // end of line
            X = 0;
            ++Y;
        } else if (value == 1) {  // end of bitmap
            return std::move(Bitmap);
        } else if (value == 2) {
            Delta();
        } else {
            Absolute(value);
        }
    }
}

void TRleDecoder::Delta() {
    if (Data.size() - Pos < 2) RefuseBitmap();
    X += Data[Pos];
    Y += Data[Pos + 1];
    Pos += 2;
    if (X > Bitmap.Width || Y >= Bitmap.Height) RefuseBitmap();
}

// Literal pixels, padded to a 16-bit boundary.
void TRleDecoder::Absolute(int count) {
    const auto size = static_cast<std::size_t>(Nibbles ? (count + 1) / 2 : count);
    // The padding too: a step must never start past the end of the data.
    if (Data.size() - Pos < size + size % 2) RefuseBitmap();
    for (int i = 0; i < count; ++i) {
        const std::uint8_t byte = Data[Pos + static_cast<std::size_t>(Nibbles ? i / 2 : i)];
        Put(Nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte);
    }
    Pos += size + size % 2;
}

void TRleDecoder::Put(std::uint32_t index) {
    if (X >= Bitmap.Width || Y >= Bitmap.Height) RefuseBitmap();
    const auto row = static_cast<std::size_t>(Bitmap.Height - 1 - Y);
    Bitmap.Pixels[row * static_cast<std::size_t>(Bitmap.Width) + static_cast<std::size_t>(X)] =
        PaletteEntry(Palette, index);
    ++X;
}

}  // namespace picture
