// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aim.h"

#include <cmath>
#include <numbers>

#include "Physics.h"

namespace game {

namespace {

// A ray from a point along a unit direction.
struct TRay {
    TPointD From;
    TPointD Dir;
};

// Where the ray leaves the rectangle of the cushion lines.
TCushionSide CushionAhead(const TRay& ray) {
    const double x = ray.From.X, y = ray.From.Y, dx = ray.Dir.X, dy = ray.Dir.Y;
    double best = INFINITY;
    TCushionSide side = csRight;
    const auto consider = [&](double distance, TCushionSide s) {
        if (distance >= 0 && distance < best) best = distance, side = s;
    };
    if (dx > 0) consider((CushionRight - x) / dx, csRight);
    if (dx < 0) consider((CushionLeft - x) / dx, csLeft);
    if (dy > 0) consider((CushionBottom - y) / dy, csBottom);
    if (dy < 0) consider((CushionTop - y) / dy, csTop);
    return side;
}

}  // namespace

TAimView LookAlongCue(const TGameState& state) {
    const TBall& cue = state.Ball(1);
    const double dx = state.Cue.DirX(), dy = state.Cue.DirY();
    TAimView view;
    // The screen's y grows downwards: turned so that up reads as 90 degrees.
    double degrees = std::atan2(-dy, dx) * 180 / std::numbers::pi;
    if (degrees < 0) degrees += 360;
    view.Degrees = degrees >= 360 ? 0 : degrees;

    // The balls touch where their centres are two radii apart.
    const double reach = 2.0 * state.BallRadius;
    double nearest = INFINITY;
    for (int i = 2; i <= BallCount; ++i) {
        const TBall& ball = state.Ball(i);
        if (!OnTable(ball)) continue;
        const double rx = ball.X() - cue.X(), ry = ball.Y() - cue.Y();
        const double along = rx * dx + ry * dy;
        const double aside2 = rx * rx + ry * ry - along * along;
        if (along <= 0 || aside2 >= reach * reach) continue;
        const double meet = along - std::sqrt(reach * reach - aside2);
        if (meet < nearest) nearest = meet, view.Ball = i;
    }
    if (view.Ball == 0) view.Cushion = CushionAhead({{cue.X(), cue.Y()}, {dx, dy}});
    return view;
}

int ObjectBallAfter(const TGameState& state, int from, int step) {
    constexpr int Objects = BallCount - 1;
    // Ball 1 stands for "before the first", so that from 0 the next is the lowest number.
    int at = from < 2 ? (step > 0 ? 1 : BallCount + 1) : from;
    for (int tried = 0; tried < Objects; ++tried) {
        at += step > 0 ? 1 : -1;
        if (at > BallCount) at = 2;
        if (at < 2) at = BallCount;
        if (OnTable(state.Ball(at))) return at;
    }
    return 0;
}

double AngleToBall(const TGameState& state, int ball) {
    const double dx = state.Ball(ball).X() - state.Ball(1).X();
    const double dy = state.Ball(ball).Y() - state.Ball(1).Y();
    double angle;
    // Straight above or below, where the arctangent has no answer: a quarter turn either way.
    if (!AimAngle(dx, dy, angle)) angle = dy > 0 ? HalfTurn / 2 : -HalfTurn / 2;
    return angle;
}

}  // namespace game
