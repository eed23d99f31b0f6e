// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Rgb.h"
#include "ValueNoise.h"

namespace art {

// The varnished wooden rail around the table: four boards mitred at the corners, each with
// grain running along it and a rounded, lit top.
class TWoodRail {
public:
    TWoodRail(int width, int height) : Width(width), Height(height) {}

    // inner: distance from the back of the cushion (0 where the rail starts).
    TRgb At(double x, double y, double inner) const;

private:
    TRgb Grain(int board, double along, double across) const;

    int Width;
    int Height;
    TValueNoise Warp{0x5EEDu};
    TValueNoise Fibre{0xF1BEu};
    TValueNoise Patch{0xB0A2Du};
};

}  // namespace art
