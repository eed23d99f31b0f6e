// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aim.h"
#include "Frame.h"
#include "Game.h"

namespace game {

void TGame::AimAtObjectBall(int step) {
    const TStep frame(*this, "AimAtObjectBall");
    if (!frame) return;
    if (State.Phase != phAiming) return;
    const TPointD dir = State.Cue.Dir;  // before the turn, for its report
    const bool unturned = AimedBall != 0 && dir.X == AimedDir.X && dir.Y == AimedDir.Y;
    const int from = unturned ? AimedBall : LookAlongCue(State).Ball;
    const int ball = ObjectBallAfter(State, from, step);
    if (ball == 0) return;
    // As a press on the ball's centre would aim it, the cue drawn back by the force.
    CueReset();
    CueRotate(AngleToBall(State, ball));
    CueShift(State.ShotForce);
    AimedBall = ball;
    AimedDir = State.Cue.Dir;
    AimedPocket = -1;
    ReportAim(dir, ball);
}

void TGame::TurnCueFinely(int direction) {
    if (!Unlocked("TurnCueFinely")) return;
    TurnCue(direction > 0 ? FineTurnStep : -FineTurnStep);
}

}  // namespace game
