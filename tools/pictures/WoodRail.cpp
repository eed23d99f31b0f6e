// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WoodRail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr TRgb LightWood{152, 82, 38};
constexpr TRgb DarkWood{80, 36, 15};
constexpr TRgb Sheen{255, 226, 190};

}  // namespace

TRgb TWoodRail::Grain(int board, double along, double across) const {
    const double offset = board * 57.3;
    // Growth lines run along the board and wander slowly, as in sawn timber.
    const double warp = Warp.Fractal(along * 0.006 + offset, across * 0.05, 3);
    const double phase = across / 3.4 + warp * 7.0;
    const double line = std::pow(0.5 + 0.5 * std::sin(2 * std::numbers::pi * phase), 3.0);
    const double fibre = Fibre.At(along * 0.35 + offset, across * 2.5) - 0.5;
    const double patch = Patch.Fractal(along * 0.01 + offset, across * 0.02, 2);
    const double darkness = Clamp01(0.25 + 0.45 * line + 0.35 * fibre + 0.35 * (patch - 0.5));
    return Mix(LightWood, DarkWood, darkness);
}

TRgb TWoodRail::At(double x, double y, double inner) const {
    // The nearest picture edge tells which board the pixel is on.
    std::array<double, 4> edges{y, Height - 1 - y, x, Width - 1 - x};
    const int board =
        static_cast<int>(std::min_element(edges.begin(), edges.end()) - edges.begin());
    const double across = edges[board];
    const double along = board < 2 ? x : y;
    TRgb color = Grain(board, along, across);

    // A rounded top: brightest a little outside the middle, darker down both sides.
    // On the picture's very edge with the cushion at once (a corner pixel of a finer copy) the
    // width is nothing: count it as the outer side, not 0 / 0.
    const double width = across + std::max(inner, 0.0);
    const double s = width > 0 ? Clamp01(across / width) : 0.0;
    const double crown = std::sin(std::numbers::pi * std::clamp(s * 1.15, 0.0, 1.0));
    color = color * (0.72 + 0.36 * crown);
    color = Mix(color, Sheen, 0.16 * std::pow(crown, 10.0));

    // Bevel at the outer edge, and the shadow where the rail meets the cushion.
    if (across < 1.5)
        color = color * 0.55;
    else if (across < 3.0)
        color = Mix(color, Sheen, 0.12);
    color = color * (0.45 + 0.55 * SmoothStep(0.0, 2.5, inner));

    // The dark seam of the mitre joint.
    std::sort(edges.begin(), edges.end());
    const double seam = Clamp01(1.0 - (edges[1] - edges[0]));
    return color * (1.0 - 0.45 * seam);
}

}  // namespace art
