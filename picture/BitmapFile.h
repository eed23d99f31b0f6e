// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "picture/Bitmap.h"

namespace picture {

// Limits that keep a hostile file from making us allocate or read without bound.
inline constexpr int MaxBitmapSide = 16384;
inline constexpr std::int64_t MaxBitmapPixels = 16777216;
inline constexpr std::uintmax_t MaxBitmapFileSize = 128u * 1024u * 1024u;

// Decodes a Windows bitmap file held in memory. Throws game::TPictureError
// ("Bitmap image is not valid") for anything that is not a complete, supported bitmap.
TBitmap DecodeBitmap(std::span<const std::uint8_t> bytes);

// Reads and decodes a bitmap file; a relative name is taken from the working directory.
// Throws game::TPictureError: "Cannot open file "<absolute path>". <reason>" when the file
// cannot be read, and the decoder's error when it is not a valid bitmap.
TBitmap ReadBitmapFile(const std::string& fileName);

// A 24-bit uncompressed bottom-up bitmap file. Throws std::invalid_argument for a bitmap
// that is empty, too large or whose pixel count does not match its size.
std::vector<std::uint8_t> EncodeBitmap(const TBitmap& bitmap);

// Throws std::runtime_error when the file cannot be written.
void WriteBitmapFile(const std::string& fileName, const TBitmap& bitmap);

}  // namespace picture
