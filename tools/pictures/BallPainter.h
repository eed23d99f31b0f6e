// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "Rgb.h"
#include "game/Layout.h"
#include "picture/Bitmap.h"

namespace art {

// Paints one ball sprite: a shaded disk on a key colour that the game makes transparent. A
// scale above 1 paints the same ball with that many pixels to each of the game's.
class TBallPainter {
public:
    static constexpr int Size = game::BallPictureSize;
    static constexpr double Radius = game::BallPictureRadius;
    static constexpr std::uint32_t KeyColor = 0xFF00FF;

    explicit TBallPainter(TRgb color, int scale = 1) : Color(color), Scale(scale) {}
    picture::TBitmap Paint() const;

private:
    TRgb Shade(double dx, double dy) const;

    TRgb Color;
    int Scale;
};

}  // namespace art
