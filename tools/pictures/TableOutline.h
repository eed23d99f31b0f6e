// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "game/Types.h"

namespace art {

// The region where a ball's centre may be: bounded by the cushion lines, each pocket mouth
// closed through the pocket centre. Built from the game's own geometry so the art matches it.
class TTableOutline {
public:
    TTableOutline();

    bool Contains(double x, double y) const;
    // Distance to the nearest cushion line. Past a jaw's loose end the jaw counts as `beyond`
    // further away than its own distance, so the rubber there ends square, not rounded.
    double CushionDistance(double x, double y, double beyond) const;

private:
    struct TCushion {
        game::TPointD A, B;
        bool LooseB = false;
    };

    std::vector<game::TPointD> Points;
    std::vector<TCushion> Cushions;
};

}  // namespace art
