// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableSound.h"

#include <algorithm>
#include <cmath>

#include "game/Layout.h"

namespace sound {

namespace {

// The cue's full force sounds at the full gain, slower impacts softer by a power of their
// speed, which spreads a break's impacts over 20 dB, a soft touch further below them.
constexpr double FullGainSpeed = 25;
constexpr double GainPower = 0.8;
// The pitch varies by up to this much either way, so that a cluster of collisions is heard as
// many.
constexpr double PitchSpread = 0.06;

float Across(double v, double size) {
    if (!std::isfinite(v)) return 0;
    return static_cast<float>(std::clamp((v - size / 2) / (size / 2), -1.0, 1.0));
}

}  // namespace

float TTableSound::GainOf(double speed) {
    if (!(speed > 0) || !std::isfinite(speed)) return 0;  // NaN, none, or beyond measure
    return static_cast<float>(std::min(1.0, std::pow(speed / FullGainSpeed, GainPower)));
}

void TTableSound::OnGameEvent(const game::TGameEvent& event) {
    if (!Enabled) return;
    std::visit(game::TOverloaded{
                   [&](const game::TShotStruck& e) {
                       // The force is the speed the cue ball leaves at.
                       const game::TBall& cue = State.Ball(1);
                       Play(TSound::Strike, e.Force, cue.X(), cue.Y());
                   },
                   [&](const game::TBallsCollided& e) { Play(TSound::Balls, e.Speed, e.X, e.Y); },
                   [&](const game::TCushionHit& e) { Play(TSound::Cushion, e.Speed, e.X, e.Y); },
                   [&](const game::TBallDropped& e) {
                       // Even a ball that barely rolls in is heard dropping.
                       Play(TSound::Pocket, e.Speed + FullGainSpeed / 4, e.X, e.Y);
                   },
                   [&](const auto&) {},
               },
               event);
}

void TTableSound::Play(TSound sound, double speed, double x, double y) {
    const float gain = GainOf(speed);
    if (gain <= 0) return;
    Seed = Seed * 1664525u + 1013904223u;
    const double r = static_cast<double>(Seed >> 8) / (1 << 24);  // 0 to 1
    Output.Play({.Sound = sound,
                 .Gain = gain,
                 .Pitch = static_cast<float>(1 + (2 * r - 1) * PitchSpread),
                 .Pan = Across(x, game::TableWidth),
                 .Depth = Across(y, game::TableHeight),
                 .Impact = static_cast<float>(speed)});
}

}  // namespace sound
