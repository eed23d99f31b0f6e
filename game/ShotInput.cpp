// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Frame.h"
#include "Game.h"
#include "Layout.h"

namespace game {

// Turns the player's commands into cue turns, aiming steps and strikes. Quit is taken first and
// closes the window whatever the phase; TurnCue and Strike test the phase themselves, so a command
// that comes while the balls roll does nothing there. A strike fixes the force, gives the cue ball
// its speed, starts Timer1 and enters phRolling, which lasts until EndShot.
void TGame::Command(TCommand command) {
    const TStep step(*this, "Command");
    if (!step) return;
    if (command == TCommand::Quit) {
        Window.Close();
        return;
    }
    switch (command) {
        case TCommand::Strike:
            Strike();
            break;
        case TCommand::TurnLeft:
            TurnCue(-TurnStep);
            break;
        case TCommand::TurnRight:
            TurnCue(TurnStep);
            break;
        case TCommand::TurnAround:
            TurnCue(HalfTurn);
            break;
        case TCommand::FineLeft:
            TurnCueFinely(-1);
            break;
        case TCommand::FineRight:
            TurnCueFinely(1);
            break;
        case TCommand::NextBall:
            AimAtObjectBall(1);
            break;
        case TCommand::PreviousBall:
            AimAtObjectBall(-1);
            break;
        case TCommand::NextPot:
            AimAtPot(1);
            break;
        case TCommand::PreviousPot:
            AimAtPot(-1);
            break;
        case TCommand::Where:
            TellWhere();
            break;
        case TCommand::None:
        case TCommand::Quit:
            break;
    }
}

void TGame::TurnCue(double angle) {
    const TStep step(*this, "TurnCue");
    if (!step) return;
    if (State.Phase != phAiming) return;
    const TPointD aim = State.Cue.Dir;
    CueRotate(angle);
    ReportAim(aim);
}

void TGame::Strike() {
    const TStep step(*this, "Strike");
    if (!step) return;
    if (State.Phase == phAiming && Laid) StrikeCueBall();
}

// Tests neither the phase nor Laid; Strike does so before calling it.
void TGame::StrikeCueBall() {
    // Must come before SendCueBall, which multiplies the cue's direction by it: direction (0.6,
    // 0.8) at force 10 gives speed (6, 8).
    State.ShotForce = State.Force;
    SendCueBall();
    // Struck in the computer's turn, this is that turn's shot: the computer's steps end.
    Computer->StrikeTaken(State.AiStep);
    Window.SetTimerEnabled(TTimerId::Timer2, false);
    Window.SetTimerEnabled(TTimerId::Timer1, true);
    // Takes back the shift by ShotForce that the cue was given while aiming.
    CueShift(-State.ShotForce);
    State.Phase = phRolling;
    Report(TShotStruck{State.CurrentPlayer, State.ShotForce, false});
}

void TGame::SendCueBall() {
    // Along the cue, as fast as the force; the shooter's count and cue ball noted for the turn.
    State.Ball(1).SetSpeed(State.Cue.DirX() * State.ShotForce, State.Cue.DirY() * State.ShotForce);
    // EndShot compares the score with this one: 3 at the strike and still 3 at the end means no
    // pot, so the turn passes.
    State.ScoreAtShot = State.Score[State.CurrentPlayer];
    State.CueBallLost[State.CurrentPlayer] = false;
    State.ShotTicks = 0;
}

void TGame::AimAt(TPoint point) {
    const TStep step(*this, "AimAt");
    if (!step) return;
    const TPointD aim = State.Cue.Dir;
    CueReset();
    const double bx = State.Ball(1).X();
    const double by = State.Ball(1).Y();
    // Holds no value until AimAngle succeeds, so it is read only inside the branch.
    double theta;
    // Straight above or below: the cue stays laid back, nothing is repainted.
    if (AimAngle(point.X - bx, point.Y - by, theta)) {
        CueRotate(theta);
        CueShift(State.ShotForce);
    }
    ReportAim(aim);
}

void TGame::SetForce(std::int32_t force) {
    const TStep step(*this, "SetForce");
    if (!step) return;
    State.Force = force;
    State.ShotForce = force;
    // The cue already stands shifted by PrevForce, so only the difference is added: from 5 to 8
    // shifts it by 3, from 8 to 5 by -3.
    CueShift(State.ShotForce - State.PrevForce);
    State.PrevForce = State.ShotForce;
    Report(TForceSet{State.ShotForce});
}

}  // namespace game
