// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include "Events.h"
#include "GameState.h"
#include "Layout.h"

namespace game {

// Two balls by their numbers: the one whose turn it is in the tick's pass, and another.
struct TBallPair {
    int Mover = 0;
    int Other = 0;
};

// Resolves a new contact of the two balls once: the velocity components along the line of
// centres are exchanged with the loss set by Restitution, the components across it kept.
// Returns the meeting when the two closed on each other.
std::optional<TBallsCollided> CollideBalls(TGameState& state, TBallPair pair);

// Mirrors the ball's velocity about the cushion's line when this tick's step of its centre
// would meet the cushion. Returns the speed it ran into the cushion at when it did.
std::optional<double> ReflectCushion(TBall& ball, const TCushion& cushion);

// A ball slower than this, or exactly this fast, counts as stopped.
inline constexpr double StopSpeed = 0.5;

double Speed(const TBall& ball);

// A rolling ball loses Friction of its speed in a tick, keeping its direction.
void ApplyFriction(TBall& ball, double friction);

// A centre in whole pixels lies in a pocket when it is less than PocketRadius from a pocket's
// centre.
bool InPocket(TPoint centre);

// The one on-the-table rule, for a ball.
inline bool OnTable(const TBall& ball) {
    return OnTable(ball.X(), ball.Y());
}

}  // namespace game
