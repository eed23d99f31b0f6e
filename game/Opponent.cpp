// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opponent.h"

#include "Game.h"
#include "Layout.h"
#include "Physics.h"

namespace game {

namespace {
constexpr double AimError = TurnStep;  // the larger error, the same as one arrow-key turn
constexpr int LeastForce = 15;
constexpr int ForceChoices = 10;  // forces 15 to 24
}  // namespace

TAim ChooseAim(const TGameState& state, TRandom& rng) {
    TPointD target{};
    bool found = false;
    for (std::uint8_t k = 2; k <= BallCount; ++k) {
        if (OnTable(state.Ball(k))) {
            target = {state.Ball(k).X(), state.Ball(k).Y()};
            found = true;
        }
    }
    const bool negative = rng.Random(2) == 1;
    const std::uint32_t divisor = rng.Random(2) + 1;
    double error = AimError / divisor;
    if (negative) error = -error;

    const double cx = state.Ball(1).X();
    const double cy = state.Ball(1).Y();
    // With no target left, aim as at one straight above: along +x, not drawn back.
    const double dx = found ? target.X - cx : 0;
    const double dy = target.Y - cy;
    TAim aim;
    double angle;
    if (AimAngle(dx, dy, angle)) aim = {true, angle + error};
    return aim;
}

std::int32_t ChooseForce(TRandom& rng) {
    return static_cast<std::int32_t>(rng.Random(ForceChoices)) + LeastForce;
}

void TGame::ComputerStep() {
    const TStep step(*this);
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
    const TPointD before = State.Cue.Dir;
    CueReset();
    State.AiStep = 2;
    ReportAim(before);
}

void TGame::OpponentAim() {
    const TPointD before = State.Cue.Dir;
    const TAim aim = ChooseAim(State, Rng);
    if (aim.Turn) {
        CueRotate(aim.Angle);
        CueShift(State.ShotForce);
    }
    State.AiStep = 3;
    ReportAim(before);
}

void TGame::OpponentStrike() {
    State.ShotForce = ChooseForce(Rng);
    SendCueBall();
    CueShift(-State.ShotForce);
    Window.SetTimerEnabled(TTimerId::Timer2, false);
    Window.SetTimerEnabled(TTimerId::Timer1, true);
    State.Phase = phRolling;
    Report(TShotStruck{State.CurrentPlayer, State.ShotForce, true});
}

}  // namespace game
