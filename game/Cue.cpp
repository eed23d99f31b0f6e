// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cue.h"

#include <cmath>
#include <span>

#include "Layout.h"
#include "Trig.h"

namespace game {

namespace {
// Lays, turns, draws back and paints the cue as a set of points. Reset and Rotate work out Dir
// from the axis and save the points in cueRest; Shift then slides the outline from that copy, so
// one of them must have run first. Draw uses the outline alone.
constexpr TColor CueColor = clMaroon;
constexpr int OutlinePoints = 5;
}  // namespace

bool AimAngle(double dx, double dy, double& angle) {
    // Opposite directions share one quotient, so a target to the left adds a half turn: (-1, 1)
    // gives minus an eighth of a turn plus a half, three eighths.
    if (dx > 0)
        angle = ArcTan(dy / dx);
    else if (dx < 0)
        angle = ArcTan(dy / dx) + HalfTurn;
    else
        return false;
    return true;
}

void TCue::Reset(double bx, double by, TCuePoints& cueRest) {
    Points[0] = {bx - 280, by - 5};
    Points[1] = {bx - 280, by + 5};
    Points[2] = {bx - 20, by + 1};
    Points[3] = {bx - 20, by - 1};
    Points[4] = Points[0];
    Points[5] = {bx - 280, by};
    Points[6] = {bx - 20, by};
    ComputeDir();
    cueRest = Points;
}

void TCue::Rotate(double angle, double bx, double by, TCuePoints& cueRest) {
    for (TPointD& p : Points) {
        const double dx = p.X - bx;
        const double dy = p.Y - by;
        p.X = bx + Cos(angle) * dx - Sin(angle) * dy;
        p.Y = by + Sin(angle) * dx + Cos(angle) * dy;
    }
    ComputeDir();
    cueRest = Points;
}

void TCue::Shift(std::int32_t distance, TCuePoints& cueRest) {
    // The axis points stay: only the drawn outline slides along the axis.
    for (int i = 0; i < OutlinePoints; ++i) {
        Points[i].X = cueRest[i].X - distance * Dir.X;
        Points[i].Y = cueRest[i].Y - distance * Dir.Y;
    }
    cueRest = Points;
}

void TCue::Draw(ICanvas& canvas) const {
    canvas.SetPenColor(CueColor);
    canvas.SetBrushColor(CueColor);
    canvas.PolygonAt(std::span(Points).first<OutlinePoints>());
}

void TCue::ComputeDir() {
    const TPointD& p5 = Points[5];
    const TPointD& p6 = Points[6];
    // About 260 once Reset has run, since turning keeps lengths and Shift leaves the axis alone;
    // before that it would be 0.
    const double L = std::sqrt((p6.X - p5.X) * (p6.X - p5.X) + (p6.Y - p5.Y) * (p6.Y - p5.Y));
    Dir = {(p6.X - p5.X) / L, (p6.Y - p5.Y) / L};
}

}  // namespace game
