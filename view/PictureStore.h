// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "picture/BitmapFile.h"

namespace view {

// A picture as decoded once: opaque, or with every pixel of its bottom-left pixel's colour
// cleared, ready to be placed.
struct TDecodedPicture {
    QImage Image;
    bool Transparent = false;
    QRgb Key = 0;  // the bottom-left pixel's colour, opaque
};

// The decoded pixels as an image, made ready in place without a copy; with a key, every pixel of
// that colour cleared. Throws "Bitmap image is not valid" when the image cannot be made.
QImage ToImage(picture::TBitmap bitmap, std::optional<QRgb> key);

// Pixels of one picture placed whole (the table), of one transparent picture (a ball), and of
// every buffer held at once: the table and eleven balls at their largest.
struct TPictureLimits {
    std::int64_t Opaque = picture::MaxBitmapPixels;
    std::int64_t Transparent = picture::MaxSpritePixels;
    std::int64_t Held = picture::MaxBitmapPixels + 11 * picture::MaxSpritePixels;
};

// The decoded pictures in use. Pictures read from files of the same content share one pixel
// buffer (QImage shares it, copy on write), so the eleven balls cost six decodings, and what
// all of them hold together is bounded. A buffer lives as long as a picture holds it.
class TPictureStore {
public:
    explicit TPictureStore(TPictureLimits limits = {}) : Limits(limits) {}
    // The program's one store.
    static TPictureStore& Shared();

    // Reads the file and hands out its decoded picture, the one already held if a picture of
    // the same content and kind is in use. Throws picture::TBitmapError as
    // picture::ReadBitmapFile does, also "Bitmap image is not valid" beyond the limits and when
    // memory runs out.
    std::shared_ptr<const TDecodedPicture> Load(const std::string& fileName, bool transparent);

    // Pixels of all buffers in use.
    std::int64_t HeldPixels();

private:
    struct TEntry {
        std::uint64_t Hash;
        std::size_t Size;
        bool Transparent;
        std::int64_t Pixels;
        std::weak_ptr<const TDecodedPicture> Picture;
    };

    TPictureLimits Limits;
    std::vector<TEntry> Entries;
};

}  // namespace view
