// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

#include "Ports.h"
#include "Types.h"

namespace game {

using TCuePoints = std::array<TPointD, 7>;

// The turn from +x that points the cue along (dx, dy), from the arctangent and the half turn;
// false when dx is 0 (straight above or below), where no turn is made.
bool AimAngle(double dx, double dy, double& angle);

// The cue: a trapezoid (points 0 to 4, point 4 closing the outline on point 0) and its axis
// (points 5, butt, and 6, tip). Dir points from the butt to the tip, at the cue ball.
// CueRest is the saved copy of the points that Shift builds on, so that shifts add up.
struct TCue {
    TCuePoints Points{};
    TPointD Dir{};

    // Lays the cue behind the ball at (bx, by), pointing in +x, not drawn back.
    void Reset(double bx, double by, TCuePoints& cueRest);
    // Turns all seven points about (bx, by); a positive angle turns clockwise on the screen.
    void Rotate(double angle, double bx, double by, TCuePoints& cueRest);
    // Moves the outline by -Distance along Dir from CueRest: a positive distance draws it back.
    void Shift(std::int32_t distance, TCuePoints& cueRest);
    // The outline as a filled polygon; the canvas keeps the cue colour afterwards.
    void Draw(ICanvas& canvas) const;

    double DirX() const { return Dir.X; }
    double DirY() const { return Dir.Y; }

private:
    void ComputeDir();
};

}  // namespace game
