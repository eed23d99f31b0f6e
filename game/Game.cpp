// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include <algorithm>
#include <utility>

#include "Layout.h"
#include "Physics.h"

namespace game {

namespace {
constexpr double DefaultFriction = 0.08;
constexpr double DefaultRestitution = 0.8;

bool InFreeZone(const TBall& ball) {
    return !(ball.X() > FreeZone.Right || ball.X() < FreeZone.Left || ball.Y() > FreeZone.Bottom ||
             ball.Y() < FreeZone.Top);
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
    State.ShotTicks = 0;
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
    Report(TNewGame{});
}

void TGame::N4Click() {
    Start_State();
    CueShift(State.ShotForce);
}

void TGame::Timer1Timer() {
    State.AllStopped = true;
    MovingBallsPass();
    CushionPass();
    MovementPass();
    DrawFrame();
    EndOfShot();
}

// Moving balls fall into pockets and meet the other balls; balls at rest are set to rest.
void TGame::MovingBallsPass() {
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
}

// Balls near the edge turn back at the cushions; resting pairs part.
void TGame::CushionPass() {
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
}

// Every ball moves by its velocity and loses speed to friction.
void TGame::MovementPass() {
    for (TBall& ball : State.Balls) {
        ball.SetPos(ball.X() + ball.VX(), ball.Y() + ball.VY());
        ApplyFriction(ball, State.Friction);
    }
}

void TGame::DrawFrame() {
    DrawTable();
    DrawBalls();
}

// The first tick that finds every ball stopped ends the shot; so does the last tick a shot
// may roll.
void TGame::EndOfShot() {
    if (State.AllStopped) {
        EndShot();
    } else if (++State.ShotTicks >= MaxShotTicks) {
        StopShot();
        EndShot();
    }
}

// Every ball stopped where it is, and a cue ball stopped off the picture back on its spot as
// after a pot, so the next shot starts from a table that can be played.
void TGame::StopShot() {
    for (TBall& ball : State.Balls) ball.SetSpeed(0, 0);
    if (!OnTable(State.Ball(1))) PocketBall(1);
}

void TGame::DrawTable() {
    if (State.TableBitmap) Window.TableCanvas().Draw(0, 0, *State.TableBitmap);
}

void TGame::DrawBalls() {
    ICanvas& canvas = Window.TableCanvas();
    for (const TBall& ball : State.Balls) ball.Draw(canvas, State.BallRadius);
}

void TGame::SetNames(std::array<std::string, 2> names) {
    State.Names = std::move(names);
    Report(TNamesChanged{});
}

void TGame::AddListener(IGameListener& listener) {
    Listeners.push_back(&listener);
}

void TGame::RemoveListener(IGameListener& listener) {
    std::erase(Listeners, &listener);
}

void TGame::Report(const TGameEvent& event) {
    for (IGameListener* listener : Listeners) listener->OnGameEvent(event);
}

void TGame::ReportAim(const TPointD& before) {
    const TPointD& now = State.Cue.Dir;
    if (now.X != before.X || now.Y != before.Y) Report(TCueAimed{now.X, now.Y});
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
