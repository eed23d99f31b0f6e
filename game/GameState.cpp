// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"

#include "Layout.h"

namespace game {

namespace {

struct TBallSpot {
    const char* File;
    double X, Y;
};

// The cue ball on its spot, the object balls as an arrowhead pointing at it.
constexpr std::array<TBallSpot, BallCount> BallSet{{
    {CueBallFile, CueSpot.X, CueSpot.Y},
    {"b2.bmp", 500, 260},
    {"b3.bmp", 535, 260},
    {"b4.bmp", 570, 260},
    {"b5.bmp", 605, 260},
    {"b6.bmp", 575, 170},
    {"b2.bmp", 515, 290},
    {"b3.bmp", 545, 320},
    {"b4.bmp", 575, 350},
    {"b5.bmp", 515, 230},
    {"b5.bmp", 545, 200},
}};

}  // namespace

void InitBalls(TGameState& state, IMainWindow& window) {
    for (int i = 1; i <= BallCount; ++i) {
        const TBallSpot& spot = BallSet[i - 1];
        state.Ball(i).Init(window, spot.File, {spot.X, spot.Y});
    }
}

void InitCushions(TGameState& state) {
    for (int row = 0; row < CushionCount; ++row) {
        state.Cushions[row] = TCushion(CushionRows[row]);
    }
}

}  // namespace game
