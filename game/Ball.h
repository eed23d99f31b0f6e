// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

#include "Types.h"

namespace game {

// Far above any speed the cue gives (MaxForce pixels per tick).
inline constexpr double MaxVelocity = 10000;

// One ball. Balls have no radius of their own: all share the game's BallRadius.
struct TBall {
    double PosX = 0;
    double PosY = 0;
    double VelX = 0;
    double VelY = 0;

    // At rest on a spot.
    void Place(TPointD spot) {
        SetPos(spot);
        SetSpeed(0, 0);
    }
    void SetPos(TPointD position) {
        PosX = position.X;
        PosY = position.Y;
    }
    // The one place a velocity is set. Each component is kept within MaxVelocity pixels per
    // tick and a NaN becomes 0, so no restitution or friction can make a ball run away.
    void SetSpeed(double vx, double vy);
    double X() const { return PosX; }
    double Y() const { return PosY; }
    double VX() const { return VelX; }
    double VY() const { return VelY; }

    // Takes a potted object ball off the table: parked at rest outside the picture at a spot
    // of its own. Called before the shooter's count rises.
    void Pot(const std::array<std::uint8_t, 2>& score);
};

}  // namespace game
