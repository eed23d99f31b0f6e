// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ball.h"

#include <algorithm>
#include <cmath>

#include "Layout.h"

namespace game {

namespace {
// Keeps ball velocities finite and parks potted balls; NaN is tested first because clamp would
// hand it back unchanged.
double Bounded(double v) {
    return std::isnan(v) ? 0 : std::clamp(v, -MaxVelocity, MaxVelocity);
}
}  // namespace

void TBall::SetSpeed(double vx, double vy) {
    VelX = Bounded(vx);
    VelY = Bounded(vy);
}

void TBall::Pot(const std::array<std::uint8_t, 2>& score) {
    // The movement pass moves parked balls too, so a zero velocity is what keeps this one there.
    SetSpeed(0, 0);
    SetPos({static_cast<double>(ParkStart + ParkStep * score[0]),
            static_cast<double>(ParkStart + ParkStep * score[1])});
}

}  // namespace game
