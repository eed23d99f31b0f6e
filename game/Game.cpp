// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "Frame.h"
#include "Layout.h"
#include "Physics.h"

namespace game {

namespace {

bool InFreeZone(const TBall& ball) {
    return !(ball.X() > FreeZone.Right || ball.X() < FreeZone.Left || ball.Y() > FreeZone.Bottom ||
             ball.Y() < FreeZone.Top);
}
}  // namespace

TGame::TGame(IMainWindow& window, ISurfaces& surfaces)
    : Window(window),
      Painter(std::make_unique<TFramePainter>(surfaces)),
      Computer(MakeSteadyComputer()),
      Frame(TFrame::Unchanged) {
    // The strips are the painter's: it hears of a pot before anyone else.
    Listeners.push_back(Painter.get());
}

TGame::~TGame() = default;

TGame::TStep::TStep(TGame& game, const char* verb) : Game(game), Open(game.Unlocked(verb)) {
    if (Open) ++Game.Depth;
}

TGame::TStep::~TStep() {
    if (!Open || --Game.Depth > 0) return;
    Game.Painter->Paint(Game.State, Game.Frame);
    Game.Frame = TFrame::Unchanged;
}

bool TGame::Unlocked(const char* verb) const {
    if (Reporting == 0) return true;
#ifndef NDEBUG
    std::fprintf(stderr,
                 "game: %s called by a listener while the game reports an event; a listener "
                 "must not call back into the game\n",
                 verb);
    std::abort();
#else
    static_cast<void>(verb);
    return false;
#endif
}

void TGame::Want(TFrame frame) {
    Frame = Then(Frame, frame);
}

void TGame::Open() {
    const TStep step(*this, "Open");
    if (!step) return;
    State.Friction = DefaultFriction;
    ResetGame();
}

void TGame::ResetGame() {
    const TStep step(*this, "ResetGame");
    if (!step) return;
    Laid = false;
    Window.SetForceEnabled(false);
    State.Phase = phAiming;
    State.CurrentPlayer = 0;
    State.Score = {0, 0};
    State.VsComputer = false;
    State.Contacts = {};
    State.ShotTicks = 0;
    Window.SetTimerEnabled(TTimerId::Timer1, false);
    Window.SetTimerEnabled(TTimerId::Timer2, false);
    Computer->DropTurn();
    // The strips cleared, the player to move and the force shown, before any picture is read.
    Report(TGameReset{});
    State.ShotForce = State.Force;
    State.PrevForce = State.ShotForce;
    State.Restitution = DefaultRestitution;
    Painter->ForgetPictures();
    Painter->ReadTable();
    // Each ball on its spot before its picture is read, so a failure leaves the balls before
    // it laid out.
    for (int i = 1; i <= BallCount; ++i) {
        State.Ball(i).Place(BallSpot(i).Spot);
        Painter->ReadBall(i, BallSpot(i).File);
    }
    State.BallRadius = Painter->Ball(1)->Width() / 2;
    InitCushions(State);
    Want(TFrame::Balls);
    CueReset();
    CueDraw();
    State.Friction = DefaultFriction;
    Laid = true;
    Report(TNewGame{});
}

void TGame::NewGame() {
    const TStep step(*this, "NewGame");
    if (!step) return;
    ResetGame();
    CueShift(State.ShotForce);
}

void TGame::Tick() {
    const TStep step(*this, "Tick");
    if (!step) return;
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
    const TStep step(*this, "SetNames");
    if (!step) return;
    State.Names = std::move(names);
    Report(TNamesChanged{});
}

void TGame::SetComputerOpponent(bool on) {
    if (Unlocked("SetComputerOpponent")) State.VsComputer = on;
}

void TGame::SetFriction(double friction) {
    if (Unlocked("SetFriction")) State.Friction = friction;
}

void TGame::SetRestitution(double restitution) {
    if (Unlocked("SetRestitution")) State.Restitution = restitution;
}

void TGame::SetComputerPlayer(std::unique_ptr<IComputerPlayer> player) {
    if (Unlocked("SetComputerPlayer") && player) Computer = std::move(player);
}

void TGame::JournalDraws(std::vector<std::uint32_t>* journal) {
    Computer->JournalDraws(journal);
}

void TGame::AddListener(IGameListener& listener) {
    // One added while the game reports hears from the next event on.
    if (Unlocked("AddListener")) Listeners.push_back(&listener);
}

void TGame::RemoveListener(IGameListener& listener) {
    if (Reporting > 0) {
        // Refused as any other call, but a listener on its way out must never be told again:
        // its place is emptied, and the list closed up once the report is over.
        static_cast<void>(Unlocked("RemoveListener"));
        std::replace(Listeners.begin(), Listeners.end(), &listener,
                     static_cast<IGameListener*>(nullptr));
        return;
    }
    std::erase(Listeners, &listener);
}

void TGame::Report(const TGameEvent& event) {
    ++Reporting;
    // By index: a listener may empty its own place meanwhile.
    for (std::size_t i = 0; i < Listeners.size(); ++i)
        if (IGameListener* listener = Listeners[i]) listener->OnGameEvent(event);
    if (--Reporting == 0) std::erase(Listeners, nullptr);
}

void TGame::ReportAim(const TPointD& before, int ball) {
    const TPointD& now = State.Cue.Dir;
    if (now.X != before.X || now.Y != before.Y) Report(TCueAimed{now.X, now.Y, ball});
}

void TGame::CueReset() {
    const TStep step(*this, "CueReset");
    State.Cue.Reset(State.Ball(1).X(), State.Ball(1).Y(), State.CueRest);
}

void TGame::CueRotate(double angle) {
    const TStep step(*this, "CueRotate");
    State.Cue.Rotate(angle, State.Ball(1).X(), State.Ball(1).Y(), State.CueRest);
    State.PrevForce = State.ShotForce;
    Want(TFrame::BallsAndCue);
}

void TGame::CueShift(std::int32_t distance) {
    const TStep step(*this, "CueShift");
    State.Cue.Shift(distance, State.CueRest);
    Want(TFrame::BallsAndCue);
}

void TGame::CueDraw() {
    const TStep step(*this, "CueDraw");
    Want(TFrame::Cue);
}

}  // namespace game
