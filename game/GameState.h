// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "Ball.h"
#include "Cue.h"
#include "Cushion.h"
#include "Layout.h"
#include "Players.h"
#include "Types.h"

namespace game {

inline constexpr int BallCount = 11;  // ball 1 is the cue ball, 2 to 11 the object balls
inline constexpr int CushionCount = static_cast<int>(CushionRows.size());

// All the data of the one game of a run. Balls and contacts are numbered from 1, as the
// players see them; use Ball(i) and Contact(i, j).
struct TGameState {
    TGamePhase Phase = phAiming;
    std::int32_t BallRadius = 0;
    std::array<TBall, BallCount> Balls{};
    std::array<TCushion, CushionCount> Cushions{};
    TCue Cue{};
    // Set while two balls overlap after their touch was resolved, so it is resolved once.
    std::array<std::array<bool, BallCount>, BallCount> Contacts{};
    bool AllStopped = false;
    // Ticks the present shot has rolled, counted from the strike.
    std::int32_t ShotTicks = 0;
    // The force bar's position as the window last set it; the force of a player's strike.
    std::int32_t Force = MinForce;
    std::int32_t ShotForce = 0;
    std::int32_t PrevForce = 0;
    double Restitution = 0;
    std::uint8_t CurrentPlayer = 0;
    std::array<std::uint8_t, 2> Score{};
    std::uint8_t ScoreAtShot = 0;
    std::array<bool, 2> CueBallLost{};
    double Friction = 0;
    TCuePoints CueRest{};
    std::uint8_t AiStep = 0;
    bool VsComputer = false;
    // Kept over new games.
    std::array<std::string, 2> Names{DefaultNames[0], DefaultNames[1]};

    TBall& Ball(int i) { return Balls[i - 1]; }
    const TBall& Ball(int i) const { return Balls[i - 1]; }
    bool Contact(int i, int j) const { return Contacts[i - 1][j - 1]; }
    void SetContact(int i, int j, bool value) {
        Contacts[i - 1][j - 1] = value;
        Contacts[j - 1][i - 1] = value;
    }
};

// Each ball's start spot and picture file.
struct TBallSpot {
    const char* File;
    TPointD Spot;
};
const TBallSpot& BallSpot(int ball);

void InitCushions(TGameState& state);

}  // namespace game
