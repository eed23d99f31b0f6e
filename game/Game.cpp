// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include <cmath>

#include "Physics.h"

namespace game {

namespace {
constexpr double DefaultFriction = 0.08;
constexpr double DefaultRestitution = 0.8;
constexpr double StopSpeed = 0.5;
constexpr int StripWidth = 337;
constexpr int StripHeight = 30;

double Speed(const TBall& ball) {
    return std::sqrt(ball.VX() * ball.VX() + ball.VY() * ball.VY());
}

// Balls in the middle of the table cannot reach a cushion within one tick.
bool InFreeZone(const TBall& ball) {
    return !(ball.X() > 700 || ball.X() < 150 || ball.Y() > 420 || ball.Y() < 150);
}
}  // namespace

void TGame::FormCreate() {
    State.Friction = DefaultFriction;
    Start_State();
}

void TGame::Start_State() {
    Laid = false;
    for (int player = 0; player < 2; ++player) {
        ICanvas& strip = Window.StripCanvas(player);
        strip.SetBrushColor(clBlack);
        strip.Rectangle(0, 0, StripWidth, StripHeight);
    }
    Window.SetForceEnabled(false);
    State.Phase = phAiming;
    State.CurrentPlayer = 0;
    Window.SetPlayerColor(0, clRed);
    Window.SetPlayerColor(1, clWindowText);
    State.Score = {0, 0};
    State.VsComputer = false;
    State.Contacts = {};
    Window.SetTimerEnabled(TTimerId::Timer1, false);
    Window.SetTimerEnabled(TTimerId::Timer2, false);
    Window.SetForceText(std::to_string(Window.ForcePosition()));
    State.ShotForce = Window.ForcePosition();
    State.PrevForce = State.ShotForce;
    State.Restitution = DefaultRestitution;
    // The last game's pictures go before this game's are read, so that the two are never
    // held at once.
    State.TableBitmap.reset();
    for (TBall& ball : State.Balls) ball.Sprite.reset();
    State.TableBitmap = Window.NewPicture();
    State.TableBitmap->LoadFromFile("table.bmp");
    InitBalls(State, Window);
    State.BallRadius = State.Ball(1).Sprite->Width() / 2;
    InitCushions(State);
    DrawTable();
    DrawBalls();
    CueReset();
    CueDraw();
    State.Friction = DefaultFriction;
    Laid = true;
}

void TGame::N4Click() {
    Start_State();
    CueShift(State.ShotForce);
}

void TGame::Timer1Timer() {
    State.AllStopped = true;

    // Pass 1: moving balls fall into pockets and meet the other balls.
    for (int i = 1; i <= BallCount; ++i) {
        TBall& ball = State.Ball(i);
        if (Speed(ball) > StopSpeed) {
            State.AllStopped = false;
            PocketBall(i);
            for (int j = 1; j <= BallCount; ++j) {
                if (j == i) continue;
                const TBall& a = State.Ball(i);
                const TBall& b = State.Ball(j);
                CollideBalls(State, i, j, a.X(), a.Y(), b.X(), b.Y(), a.VX(), a.VY(), b.VX(),
                             b.VY());
            }
        } else {
            ball.SetSpeed(0, 0);
        }
    }

    // Pass 2: balls near the edge turn back at the cushions; resting pairs part.
    for (int i = 1; i <= BallCount; ++i) {
        if (!InFreeZone(State.Ball(i))) {
            for (const TCushion& c : State.Cushions) {
                const TBall& b = State.Ball(i);
                ReflectCushion(State, i, b.X(), b.Y(), b.VX(), b.VY(), c.X(), c.Y(), c.DX(),
                               c.DY());
            }
        }
        for (int j = 1; j <= BallCount; ++j) {
            if (j == i) continue;
            const TBall& a = State.Ball(i);
            const TBall& b = State.Ball(j);
            if (a.VX() == 0 && a.VY() == 0 && b.VX() == 0 && b.VY() == 0)
                State.SetContact(i, j, false);
        }
    }

    // Pass 3: every ball moves by its velocity and loses speed to friction.
    for (TBall& ball : State.Balls) {
        ball.SetPos(ball.X() + ball.VX(), ball.Y() + ball.VY());
        ApplyFriction(ball);
    }

    DrawTable();
    DrawBalls();
    if (State.AllStopped) EndShot();
}

void TGame::ApplyFriction(TBall& ball) {
    const double s = Speed(ball);
    if (!(s > StopSpeed)) return;
    // A friction above 1 would flip a slow ball's direction tick after tick for ever.
    if (State.Friction > 1 && s <= State.Friction) {
        ball.SetSpeed(0, 0);
        return;
    }
    ball.SetSpeed(ball.VX() - ball.VX() * State.Friction / s,
                  ball.VY() - ball.VY() * State.Friction / s);
}

void TGame::DrawTable() {
    if (State.TableBitmap) Window.TableCanvas().Draw(0, 0, *State.TableBitmap);
}

void TGame::DrawBalls() {
    ICanvas& canvas = Window.TableCanvas();
    for (const TBall& ball : State.Balls) ball.Draw(canvas, State.BallRadius);
}

void TGame::CueReset() {
    State.Cue.Reset(State.Ball(1).X(), State.Ball(1).Y(), State.CueRest);
}

void TGame::CueRotate(double Angle) {
    State.Cue.Rotate(Angle, State.Ball(1).X(), State.Ball(1).Y(), State.CueRest);
    State.PrevForce = State.ShotForce;
    DrawTable();
    DrawBalls();
    CueDraw();
}

void TGame::CueShift(std::int32_t Distance) {
    DrawTable();
    DrawBalls();
    State.Cue.Shift(Distance, State.CueRest);
    CueDraw();
}

void TGame::CueDraw() {
    State.Cue.Draw(Window.TableCanvas());
}

}  // namespace game
