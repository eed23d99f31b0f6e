// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/Ports.h"
#include "picture/Bitmap.h"

namespace picture {

// A picture read from a bitmap file, kept as plain pixels for whoever draws it.
class TBitmapPicture final : public game::IPicture {
public:
    TBitmapPicture() = default;
    explicit TBitmapPicture(TBitmap bitmap);

    int Width() const override { return Bitmap_.Width; }
    int Height() const override { return Bitmap_.Height; }
    void SetTransparent(bool transparent) override { Transparent_ = transparent; }
    // Empties the picture before reading, so a failed read leaves it empty. A picture made
    // transparent first is a ball's and is held to MaxSpritePixels.
    void LoadFromFile(const std::string& fileName) override;

    const TBitmap& Bitmap() const { return Bitmap_; }
    bool Transparent() const { return Transparent_; }

private:
    TBitmap Bitmap_;
    bool Transparent_ = false;
};

}  // namespace picture
