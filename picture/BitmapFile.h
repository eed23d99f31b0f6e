// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "picture/Bitmap.h"

namespace picture {

// Limits that keep a hostile file from making us allocate or read without bound. The pixel
// limit is the table's (4096 x 4096); a ball's picture is held to 1024 x 1024.
inline constexpr int MaxBitmapSide = 16384;
inline constexpr std::int64_t MaxBitmapPixels = 16777216;
inline constexpr std::int64_t MaxSpritePixels = 1048576;
inline constexpr std::uintmax_t MaxBitmapFileSize = 128u * 1024u * 1024u;

// Decodes a Windows bitmap file held in memory. Throws TBitmapError
// ("Bitmap image is not valid") for anything that is not a complete, supported bitmap, for a
// bitmap of more than `maxPixels` pixels (refused before any pixel is allocated) and when the
// memory for the pixels cannot be had.
TBitmap DecodeBitmap(std::span<const std::uint8_t> bytes, std::int64_t maxPixels = MaxBitmapPixels);

// The whole content of a picture file; a relative name is taken from the working directory.
// Only a regular file is read: it is opened without blocking and checked once open, so a
// device, a pipe or a file swapped in meanwhile is refused at once. Throws
// TBitmapError: "Cannot open file "<absolute path>". <reason>" when the file cannot be
// opened or read (a directory too), "Bitmap image is not valid" for anything but a regular
// file, for a file beyond MaxBitmapFileSize and when the memory for it cannot be had. It is read
// into one buffer of the file's size, which grows only for a file that grows meanwhile.
std::vector<std::uint8_t> ReadPictureFile(const std::string& fileName);

// A picture file opened to be read in pieces, with the checks ReadPictureFile makes (and its
// errors): a regular file only, opened without blocking and checked once open, of at most
// `maxSize` bytes when opened.
class TPictureFile {
public:
    explicit TPictureFile(const std::string& fileName, std::uintmax_t maxSize = MaxBitmapFileSize);
    ~TPictureFile();
    TPictureFile(const TPictureFile&) = delete;
    TPictureFile& operator=(const TPictureFile&) = delete;

    // The file's size when it was opened.
    std::uintmax_t Size() const { return OpenedSize; }
    // Reads into `to` up to its end, or to the end of the file: the bytes read.
    std::size_t Read(std::span<std::uint8_t> to);

private:
    std::string FileName;
    int Fd = -1;
    std::uintmax_t OpenedSize = 0;
};

// The same for a bitmap file, refused ("Bitmap image is not valid") from its headers before the
// rest is read when it is no bitmap of at most `maxPixels` pixels.
std::vector<std::uint8_t> ReadBitmapBytes(const std::string& fileName,
                                          std::int64_t maxPixels = MaxBitmapPixels);

// Reads and decodes a bitmap file, with the errors of the two above.
TBitmap ReadBitmapFile(const std::string& fileName, std::int64_t maxPixels = MaxBitmapPixels);

// A 24-bit uncompressed bottom-up bitmap file. Throws std::invalid_argument for a bitmap
// that is empty, too large or whose pixel count does not match its size.
std::vector<std::uint8_t> EncodeBitmap(const TBitmap& bitmap);

// Throws std::runtime_error when the file cannot be written.
void WriteBitmapFile(const std::string& fileName, const TBitmap& bitmap);

}  // namespace picture
