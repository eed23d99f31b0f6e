// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HeadlessWindow.h"

#include "picture/BitmapPicture.h"

namespace headless {

// Plays the part of the window and of passing time, so a game can run without either. The window
// keeps each timer's next due time on a shared millisecond clock; the driver picks the earliest
// one due, moves the clock there and calls the game. What the game reports comes back as events
// that update the turn colours, the force text and the winner. Attach has to come before the first
// event, because the handler reads State.
THeadlessWindow::THeadlessWindow()
    : PictureFactory([] { return std::make_unique<picture::TBitmapPicture>(); }) {}

void THeadlessWindow::SetTimerEnabled(game::TTimerId timer, bool enabled) {
    TTimer& t = Timers[static_cast<int>(timer)];
    // Enabling a running timer again must not push its due time back, and Stops counts real
    // switches only.
    if (enabled == t.Enabled) return;
    t.Enabled = enabled;
    if (enabled)
        t.Due = Clock + t.Interval;
    else
        ++t.Stops;
}

void THeadlessWindow::Attach(game::TGame& game) {
    State = &game.GameState();
    game.AddListener(*this);
}

void THeadlessWindow::OnGameEvent(const game::TGameEvent& event) {
    if (std::holds_alternative<game::TGameReset>(event)) {
        MarkToMove(0);
        ForceText = std::to_string(State->Force);
    } else if (const auto* force = std::get_if<game::TForceSet>(&event)) {
        ForceText = std::to_string(force->Force);
    } else if (const auto* end = std::get_if<game::TShotEnded>(&event)) {
        MarkToMove(end->NextPlayer);
    } else if (const auto* over = std::get_if<game::TGameOver>(&event)) {
        // Shown + 1 is worked out before the assignment, so the count survives the replacement. In
        // a draw the winner's index is not used.
        Winner = {over->Draw ? "" : State->Names[over->Winner], over->Draw, Winner.Shown + 1};
    }
}

void THeadlessWindow::MarkToMove(int player) {
    Colors[player] = game::clRed;
    Colors[1 - player] = game::clWindowText;
}

std::optional<game::TTimerId> TTimerDriver::Next(std::int64_t until) const {
    std::optional<game::TTimerId> next;
    std::int64_t due = 0;
    for (const auto id : {game::TTimerId::Timer1, game::TTimerId::Timer2}) {
        const auto& timer = Window.Timers[static_cast<int>(id)];
        if (timer.Enabled && timer.Due <= until && (!next || timer.Due < due)) {
            next = id;
            due = timer.Due;
        }
    }
    return next;
}

void TTimerDriver::Fire(game::TTimerId id) {
    auto& timer = Window.Timers[static_cast<int>(id)];
    Window.Clock = timer.Due;
    // Advanced before the handler runs, so a handler that switches the timer off and on again
    // keeps the due time set then.
    timer.Due += timer.Interval;
    if (id == game::TTimerId::Timer1)
        Game.Tick();
    else
        Game.ComputerStep();
}

bool TTimerDriver::FireNext(std::int64_t until) {
    const auto next = Next(until);
    if (next) Fire(*next);
    return next.has_value();
}

TTimerDriver::TWaitEnd TTimerDriver::Wait(std::int64_t ms, const TFire& fire, std::int64_t limit) {
    // Subtracting on the right keeps the check itself from overflowing.
    if (ms < 0 || ms > ClockLimit - Window.Clock) return TWaitEnd::PastClockLimit;
    const std::int64_t until = Window.Clock + ms;
    for (std::int64_t n = 0; const auto next = Next(until); ++n) {
        // Tested only once another event is found due, so a wait with exactly `limit` events still
        // ends as Reached.
        if (n == limit) return TWaitEnd::EventLimit;
        fire(*next);
    }
    Window.Clock = until;
    return TWaitEnd::Reached;
}

bool TTimerDriver::Run(std::int64_t limit, const TFire& fire) {
    for (std::int64_t n = 0; n < limit; ++n) {
        const auto next = Next(ClockLimit);
        if (!next) break;
        fire(*next);
    }
    return !Window.Timers[0].Enabled && !Window.Timers[1].Enabled;
}

}  // namespace headless
