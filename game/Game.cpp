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

TGame::TStep::~TStep() {
    if (--Game.Depth > 0) return;
    Game.Painter.Paint(Game.State, Game.Frame);
    Game.Frame = TFrame::Unchanged;
}

void TGame::Open() {
    const TStep step(*this);
    State.Friction = DefaultFriction;
    ResetGame();
}

void TGame::ResetGame() {
    const TStep step(*this);
    Laid = false;
    Painter.ClearStrips();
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
    Window.SetForceText(std::to_string(State.Force));
    State.ShotForce = State.Force;
    State.PrevForce = State.ShotForce;
    State.Restitution = DefaultRestitution;
    Painter.ForgetPictures();
    Painter.ReadTable();
    // Each ball on its spot before its picture is read, so a failure leaves the balls before
    // it laid out.
    for (int i = 1; i <= BallCount; ++i) {
        State.Ball(i).Place(BallSpot(i).Spot);
        Painter.ReadBall(i, BallSpot(i).File);
    }
    State.BallRadius = Painter.Ball(1)->Width() / 2;
    InitCushions(State);
    Want(TFrame::Balls);
    CueReset();
    CueDraw();
    State.Friction = DefaultFriction;
    Laid = true;
    Report(TNewGame{});
}

void TGame::NewGame() {
    const TStep step(*this);
    ResetGame();
    CueShift(State.ShotForce);
}

void TGame::Tick() {
    const TStep step(*this);
    State.AllStopped = true;
    MovingBallsPass();
    CushionPass();
    MovementPass();
    Want(TFrame::Balls);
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
                if (const auto met = CollideBalls(State, {.Mover = i, .Other = j})) Report(*met);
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
                TBall& ball = State.Ball(i);
                if (const auto speed = ReflectCushion(ball, c))
                    Report(TCushionHit{i, *speed, ball.X(), ball.Y()});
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
        ball.SetPos({ball.X() + ball.VX(), ball.Y() + ball.VY()});
        ApplyFriction(ball, State.Friction);
    }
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

void TGame::SetNames(std::array<std::string, 2> names) {
    const TStep step(*this);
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
    // The strips show the pots as they happen, not as a frame.
    if (const auto* pot = std::get_if<TBallPotted>(&event)) Painter.ShowPotted(*pot);
    for (IGameListener* listener : Listeners) listener->OnGameEvent(event);
}

void TGame::ReportAim(const TPointD& before) {
    const TPointD& now = State.Cue.Dir;
    if (now.X != before.X || now.Y != before.Y) Report(TCueAimed{now.X, now.Y});
}

void TGame::CueReset() {
    const TStep step(*this);
    State.Cue.Reset(State.Ball(1).X(), State.Ball(1).Y(), State.CueRest);
}

void TGame::CueRotate(double Angle) {
    const TStep step(*this);
    State.Cue.Rotate(Angle, State.Ball(1).X(), State.Ball(1).Y(), State.CueRest);
    State.PrevForce = State.ShotForce;
    Want(TFrame::BallsAndCue);
}

void TGame::CueShift(std::int32_t Distance) {
    const TStep step(*this);
    State.Cue.Shift(Distance, State.CueRest);
    Want(TFrame::BallsAndCue);
}

void TGame::CueDraw() {
    const TStep step(*this);
    Want(TFrame::Cue);
}

}  // namespace game
