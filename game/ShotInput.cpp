// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"
#include "Layout.h"

namespace game {

void TGame::FormKeyDown(std::uint16_t Key) {
    if (Key == VK_ESCAPE) {
        Window.Close();
        return;
    }
    if (State.Phase != phAiming) return;
    const TPointD aim = State.Cue.Dir;
    switch (Key) {
        case VK_SPACE:
            if (Laid) Strike();
            break;
        case VK_LEFT:
            CueRotate(-TurnStep);
            break;
        case VK_RIGHT:
            CueRotate(TurnStep);
            break;
        case VK_UP:
        case VK_DOWN:
            CueRotate(HalfTurn);
            break;
        default:
            break;
    }
    ReportAim(aim);
}

void TGame::Strike() {
    State.ShotForce = Window.ForcePosition();
    SendCueBall();
    Window.SetTimerEnabled(TTimerId::Timer1, true);
    CueShift(-State.ShotForce);
    State.Phase = phRolling;
    Report(TShotStruck{State.CurrentPlayer, State.ShotForce, false});
}

void TGame::SendCueBall() {
    // Along the cue, as fast as the force; the shooter's count and cue ball noted for the turn.
    State.Ball(1).SetSpeed(State.Cue.DirX() * State.ShotForce, State.Cue.DirY() * State.ShotForce);
    State.ScoreAtShot = State.Score[State.CurrentPlayer];
    State.CueBallLost[State.CurrentPlayer] = false;
    State.ShotTicks = 0;
}

void TGame::tableMouseDown(int X, int Y) {
    const TPointD aim = State.Cue.Dir;
    CueReset();
    const double bx = State.Ball(1).X();
    const double by = State.Ball(1).Y();
    double theta;
    // Straight above or below: the cue stays laid back, nothing is repainted.
    if (AimAngle(X - bx, Y - by, theta)) {
        CueRotate(theta);
        CueShift(State.ShotForce);
    }
    ReportAim(aim);
}

void TGame::ForceChange() {
    const int position = Window.ForcePosition();
    Window.SetForceText(std::to_string(position));
    State.ShotForce = position;
    CueShift(State.ShotForce - State.PrevForce);
    State.PrevForce = State.ShotForce;
    Report(TForceSet{State.ShotForce});
}

}  // namespace game
