// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture/BitmapPicture.h"

#include <utility>

#include "picture/BitmapFile.h"

namespace picture {

TBitmapPicture::TBitmapPicture(TBitmap bitmap) : Bitmap_(std::move(bitmap)) {}

void TBitmapPicture::LoadFromFile(const std::string& fileName) {
    Bitmap_ = TBitmap{};
    // A transparent picture is a ball's, placed on the table, never larger than its limit.
    try {
        Bitmap_ = ReadBitmapFile(fileName, Transparent_ ? MaxSpritePixels : MaxBitmapPixels);
    } catch (const TBitmapError& error) {
        throw game::TPictureError(error.what());
    }
}

}  // namespace picture
