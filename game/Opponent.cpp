// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"
#include "Trig.h"

namespace game {

namespace {
constexpr double AimError = 0.0349066;  // two degrees at the most
constexpr double HalfTurn = 3.141592;
constexpr double OnTableBelowY = 900;  // potted balls are parked at y 1000 or more
constexpr int MinForce = 15;
constexpr int ForceChoices = 10;  // forces 15 to 24
}  // namespace

void TGame::Timer2Timer() {
    switch (State.AiStep) {
        case 1:
            OpponentReset();
            break;
        case 2:
            OpponentAim();
            break;
        case 3:
            OpponentStrike();
            break;
        default:
            break;
    }
}

void TGame::OpponentReset() {
    CueReset();
    State.AiStep = 2;
}

void TGame::OpponentAim() {
    // The highest-numbered object ball still on the table.
    TPointD target{};
    bool found = false;
    for (std::uint8_t k = 2; k <= BallCount; ++k) {
        if (State.Ball(k).Y() < OnTableBelowY) {
            target = {State.Ball(k).X(), State.Ball(k).Y()};
            found = true;
        }
    }
    const bool negative = Rng.Random(2) == 1;
    const std::uint32_t divisor = Rng.Random(2) + 1;
    double error = AimError / divisor;
    if (negative) error = -error;

    const double cx = State.Ball(1).X();
    const double cy = State.Ball(1).Y();
    // With no target left, aim as at one straight above: along +x, not drawn back.
    const double dx = found ? target.X - cx : 0;
    const double dy = target.Y - cy;
    if (dx > 0 || dx < 0) {
        const double angle = dx > 0 ? ArcTan(dy / dx) : ArcTan(dy / dx) + HalfTurn;
        CueRotate(angle + error);
        CueShift(State.ShotForce);
    }
    State.AiStep = 3;
}

void TGame::OpponentStrike() {
    State.ShotForce = static_cast<std::int32_t>(Rng.Random(ForceChoices)) + MinForce;
    SendCueBall();
    CueShift(-State.ShotForce);
    Window.SetTimerEnabled(TTimerId::Timer2, false);
    Window.SetTimerEnabled(TTimerId::Timer1, true);
    State.Phase = phRolling;
}

}  // namespace game
