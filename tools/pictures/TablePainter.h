// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "Rgb.h"
#include "TableOutline.h"
#include "ValueNoise.h"
#include "WoodRail.h"
#include "game/Types.h"
#include "picture/Bitmap.h"

namespace art {

// Paints the table picture: cloth where the balls roll, cushions, wooden rails with diamond
// sights, and the six pockets, all laid out from the game's geometry. A scale above 1 paints
// the same table with that many pixels to each of the game's, for finer screens.
class TTablePainter {
public:
    explicit TTablePainter(int scale = 1);
    picture::TBitmap Paint() const;

private:
    // Cloth, cushion and rail, blended across their borders.
    TRgb Surface(double x, double y) const;
    // Distance outward from the cloth edge, negative on the cloth.
    double CushionEdge(double x, double y) const;
    TRgb Cloth(double x, double y, double edge) const;
    TRgb Cushion(double x, double y, double depth) const;
    TRgb WithDiamonds(TRgb color, double x, double y) const;
    TRgb WithPockets(TRgb color, double x, double y) const;
    // How much of a pixel lies inside an edge at that signed distance (inside negative).
    double Coverage(double signedDistance) const;

    int Scale;

    TTableOutline Outline;
    TWoodRail Rail;
    TValueNoise Felt{0xC10Du};
    std::vector<game::TPointD> Sights;
    std::vector<bool> SightAlongX;
};

}  // namespace art
