#pragma once

#include <vector>

#include "game/Types.h"

namespace art {

// The region where a ball's centre may be: bounded by the cushion lines, each pocket mouth
// closed through the pocket centre. Built from the game's own geometry so the art matches it.
class TTableOutline {
public:
    TTableOutline();

    const std::vector<game::TPointD>& Vertices() const { return Points; }
    // Distance to the outline, negative inside.
    double SignedDistance(double x, double y) const;

private:
    bool Contains(double x, double y) const;

    std::vector<game::TPointD> Points;
};

}  // namespace art
