// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "Aim.h"
#include "GameState.h"

namespace game {

// A pot a player can choose without seeing the table: an object ball on the table, a pocket
// (its index in Pockets), and the shot that sends the one into the other.
struct TPot {
    int Ball = 0;
    int Pocket = 0;
    // The cue's turn from +x, as TGame::CueRotate takes it, and the force of the strike.
    double Angle = 0;
    std::int32_t Force = 0;
    // Between the cue ball's way and the object ball's, in degrees from 0 (full) to below 90.
    double Cut = 0;
    // The cue ball's way to the contact and the object ball's to the pocket, in pixels.
    double Distance = 0;
};

// The open pots, easiest first: by the cut in whole degrees, then by the distance. A pot is
// open when no other ball lies within a ball's width of the cue ball's way to the contact or
// of the object ball's way to the pocket, neither way meets a cushion or a pocket's jaw, and a
// force of the cue carries the object ball into the pocket. Each is worked out with the
// game's own tick for the two balls alone (the contact seen where a tick finds the balls
// overlapping, the friction and restitution set), so the aim and the force offered pot the
// ball unless a third ball is moved into its way.
std::vector<TPot> OpenPots(const TGameState& state);

// Where a ball lies, in words a player can picture: the third of the table's length, and the
// nearest cushion or pocket with the way to it in ball widths (0 when the ball touches it).
enum class TThird : std::uint8_t { Left, Middle, Right };
struct TPlace {
    TThird Third = TThird::Middle;
    bool NearPocket = false;
    int Pocket = 0;  // when NearPocket
    TCushionSide Cushion = csTop;
    int Balls = 0;
};
TPlace PlaceOf(const TGameState& state, int ball);

// The distance between the centres of two balls, in ball widths, rounded.
int BallsBetween(const TGameState& state, int a, int b);

}  // namespace game
