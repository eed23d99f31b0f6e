// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Frame.h"
#include "Game.h"
#include "Layout.h"
#include "Physics.h"
#include "Rounding.h"

namespace game {

void TGame::PocketBall(int i) {
    const TStep step(*this, "PocketBall");
    TBall& ball = State.Ball(i);
    // A ball can be turned out through a pocket's jaws, or thrown out by an extreme
    // restitution; off the picture it could never come back. An object ball there stops where
    // it is and scores nothing; the end of the game counts it as off the table. A cue ball
    // there is treated as potted.
    if (i != 1 && !OnTable(ball)) {
        ball.SetSpeed(0, 0);
        return;
    }
    const bool potted = InPocket({RoundHalfEven(ball.X()), RoundHalfEven(ball.Y())});
    if (potted) Report(TBallDropped{i, Speed(ball), ball.X(), ball.Y()});
    if (i == 1) {
        if (!potted && OnTable(ball)) return;
        ball.Place(CueSpot);
        Painter->ReadBall(1, CueBallFile);
        State.CueBallLost[State.CurrentPlayer] = true;
        Report(TCueBallLost{State.CurrentPlayer});
        return;
    }
    if (!potted) return;
    ball.Pot(State.Score);
    ++State.Score[State.CurrentPlayer];
    Report(TBallPotted{i, State.CurrentPlayer, State.Score[State.CurrentPlayer]});
}

void TGame::SwitchPlayer() {
    const TStep step(*this, "SwitchPlayer");
    State.CurrentPlayer = State.CurrentPlayer == 0 ? 1 : 0;
}

void TGame::EndShot() {
    const TStep step(*this, "EndShot");
    Window.SetTimerEnabled(TTimerId::Timer1, false);
    State.Phase = phAiming;

    bool objectBallLeft = false;
    for (int i = 2; i <= BallCount; ++i) objectBallLeft = objectBallLeft || OnTable(State.Ball(i));
    if (!objectBallLeft) {
        State.Phase = phGameOver;
        // The winner window opens on this event, before the cue is laid back.
        if (State.Score[0] > State.Score[1])
            Report(TGameOver{false, 0});
        else if (State.Score[1] > State.Score[0])
            Report(TGameOver{false, 1});
        else
            Report(TGameOver{true, 0});
    }

    const TPointD aim = State.Cue.Dir;
    CueReset();
    CueShift(State.ShotForce);
    CueDraw();
    ReportAim(aim);

    // The shooter keeps the turn only after potting without losing the cue ball.
    const std::uint8_t p = State.CurrentPlayer;
    const bool kept = !(State.Score[p] == State.ScoreAtShot || State.CueBallLost[p]);
    if (!kept) SwitchPlayer();
    Report(TShotEnded{p, kept, State.CurrentPlayer});

    if (State.CurrentPlayer == 1 && State.Phase != phGameOver && State.VsComputer) {
        Computer->BeginTurn(State.AiStep);
        Window.SetTimerEnabled(TTimerId::Timer2, true);
    }
}

}  // namespace game
