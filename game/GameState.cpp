// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameState.h"

#include "Layout.h"

namespace game {

namespace {

// The cue ball on its spot, the object balls as an arrowhead pointing at it.
constexpr std::array<TBallSpot, BallCount> BallSet{{
    {CueBallFile, CueSpot},
    {"b2.bmp", {500, 260}},
    {"b3.bmp", {535, 260}},
    {"b4.bmp", {570, 260}},
    {"b5.bmp", {605, 260}},
    {"b6.bmp", {575, 170}},
    {"b2.bmp", {515, 290}},
    {"b3.bmp", {545, 320}},
    {"b4.bmp", {575, 350}},
    {"b5.bmp", {515, 230}},
    {"b5.bmp", {545, 200}},
}};

}  // namespace

const TBallSpot& BallSpot(int ball) {
    return BallSet[ball - 1];
}

void InitCushions(TGameState& state) {
    for (int row = 0; row < CushionCount; ++row) {
        state.Cushions[row] = TCushion(CushionRows[row]);
    }
}

}  // namespace game
