// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"
#include "Layout.h"

namespace game {

// The Shift turn: a tenth of an arrow key's, for an aim finer than a pixel at the far cushion.
inline constexpr double FineTurnStep = TurnStep / 10;

enum TCushionSide { csTop, csBottom, csLeft, csRight };

// What the cue points at, for a player who cannot see the table: the first object ball the
// cue ball would meet running straight along the cue (0 for none), else the cushion line it
// would reach; and the cue's direction in degrees, 0 to the right and counter-clockwise as
// seen on the screen, in [0, 360).
struct TAimView {
    int Ball = 0;
    TCushionSide Cushion = csRight;
    double Degrees = 0;
};
TAimView LookAlongCue(const TGameState& state);

// The object ball on the table that comes `step` places (+1 the next, -1 the one before) after
// ball `from` in the order of the balls' numbers, round from the last to the first; from 0 the
// next is the lowest number and the one before the highest. 0 when no object ball is on the
// table.
int ObjectBallAfter(const TGameState& state, int from, int step);

// The turn from +x that points the cue from the cue ball straight at ball `ball`'s centre.
double AngleToBall(const TGameState& state, int ball);

}  // namespace game
