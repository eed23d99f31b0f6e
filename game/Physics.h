// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"
#include "Layout.h"

namespace game {

// Resolves a new contact of balls i and j once: the velocity components along the line of
// centres are exchanged with the loss set by Restitution, the components across it kept.
void CollideBalls(TGameState& state, int i, int j, double xi, double yi, double xj, double yj,
                  double vxi, double vyi, double vxj, double vyj);

// Mirrors ball i's velocity about the segment's line when this tick's step of its centre
// would meet the segment.
void ReflectCushion(TGameState& state, int i, double x, double y, double vx, double vy, double X,
                    double Y, double DX, double DY);

// A ball slower than this, or exactly this fast, counts as stopped.
inline constexpr double StopSpeed = 0.5;

double Speed(const TBall& ball);

// A rolling ball loses Friction of its speed in a tick, keeping its direction.
void ApplyFriction(TBall& ball, double Friction);

// A centre in whole pixels lies in a pocket when it is less than PocketRadius from a pocket's
// centre.
bool InPocket(int x, int y);

// The one on-the-table rule, for a ball.
inline bool OnTable(const TBall& ball) {
    return OnTable(ball.X(), ball.Y());
}

}  // namespace game
