// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opponent.h"

#include "Frame.h"
#include "Game.h"
#include "Layout.h"
#include "Physics.h"

namespace game {

namespace {
constexpr double AimError = TurnStep;  // the larger error, the same as one arrow-key turn
constexpr int LeastForce = 15;
constexpr int ForceChoices = 10;  // forces 15 to 24
}  // namespace

// The loop runs upwards and overwrites the target, so with balls 3, 7 and 9 on the table it ends
// on 9.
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
    // A divisor of 1 or 2 gives an error of 0.0349066 or 0.0174533 radians.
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
    // The angle has no initial value and is read only once AimAngle has returned true; otherwise
    // the default aim, without a turn, stands.
    if (AimAngle(dx, dy, angle)) aim = {true, angle + error};
    return aim;
}

std::int32_t ChooseForce(TRandom& rng) {
    return static_cast<std::int32_t>(rng.Random(ForceChoices)) + LeastForce;
}

std::unique_ptr<IComputerPlayer> MakeSteadyComputer() {
    return std::make_unique<TSteadyComputer>();
}

void TSteadyComputer::BeginTurn(std::uint8_t& step) {
    InTurn = true;
    step = 1;
}

// Each call carries out one step. Steps 1 and 2 store their successor before moving the cue; step
// 3 leaves the number alone, and the hands' Strike switches Timer2 off.
void TSteadyComputer::Step(const TGameState& table, std::uint8_t& step, IComputerHands& hands) {
    switch (step) {
        case 1:
            step = 2;
            hands.LayCue();
            break;
        case 2: {
            step = 3;
            const TAim aim = ChooseAim(table, Rng);
            if (aim.Turn) hands.TurnCue(aim.Angle);
            break;
        }
        case 3:
            InTurn = false;  // its own strike is the turn's shot
            hands.Strike(ChooseForce(Rng));
            break;
        default:
            break;
    }
}

// A strike before step 3 ends the turn, and step 0 makes further calls do nothing. After step 3
// InTurn is already false, so the number stays.
void TSteadyComputer::StrikeTaken(std::uint8_t& step) {
    if (!InTurn) return;
    InTurn = false;
    step = 0;
}

void TGame::ComputerStep() {
    const TStep step(*this, "ComputerStep");
    if (!step) return;
    // The player advances AiStep through the reference, so its progress is kept in the game's
    // state.
    Computer->Step(State, State.AiStep, Hands);
}

void TGame::THands::LayCue() {
    const TPointD before = Game.State.Cue.Dir;
    Game.CueReset();
    Game.ReportAim(before);
}

void TGame::THands::TurnCue(double angle) {
    const TPointD before = Game.State.Cue.Dir;
    Game.CueRotate(angle);
    // This turn's force is not drawn until step 3, so the draw back uses the ShotForce already
    // held.
    Game.CueShift(Game.State.ShotForce);
    Game.ReportAim(before);
}

void TGame::THands::Strike(std::int32_t force) {
    TGameState& state = Game.State;
    // Stored first, as the shift and the report below read it.
    state.ShotForce = force;
    Game.SendCueBall();
    Game.CueShift(-state.ShotForce);
    Game.Window.SetTimerEnabled(TTimerId::Timer2, false);
    Game.Window.SetTimerEnabled(TTimerId::Timer1, true);
    // Set before the report, so listeners already find the shot rolling.
    state.Phase = phRolling;
    Game.Report(TShotStruck{state.CurrentPlayer, state.ShotForce, true});
}

}  // namespace game
