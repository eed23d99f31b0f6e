// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "RecordingCanvas.h"
#include "game/Game.h"
#include "game/Layout.h"
#include "game/Ports.h"

namespace headless {

// The main window without a window system: virtual timers on a virtual clock, recording
// surfaces, and pictures read from the working directory like the game's. Attached to a game
// as a listener, it keeps what the real window shows of it: whose turn it is in red, the force's
// text and the winner window.
class THeadlessWindow : public game::IMainWindow,
                        public game::ISurfaces,
                        public game::IGameListener {
public:
    THeadlessWindow();

    // Listens to the game, as the program attaches the real window.
    void Attach(game::TGame& game);
    void OnGameEvent(const game::TGameEvent& event) override;

    std::unique_ptr<game::IPicture> NewPicture() override { return PictureFactory(); }
    game::ICanvas& TableCanvas() override { return Table; }
    game::ICanvas& StripCanvas(int player) override { return Strips[player]; }
    void SetTimerEnabled(game::TTimerId timer, bool enabled) override;
    void SetForceEnabled(bool enabled) override { ForceEnabled = enabled; }
    void Close() override { Closed = true; }

    struct TTimer {
        int Interval;
        bool Enabled = false;
        std::int64_t Due = 0;  // ms of the next event while enabled
        int Stops = 0;         // times it was switched from on to off
    };
    struct TWinner {
        std::string Name;  // empty for a draw
        bool Draw = false;
        int Shown = 0;
    };

    std::function<std::unique_ptr<game::IPicture>()> PictureFactory;
    TRecordingCanvas Table{game::TableWidth, game::TableHeight};
    std::array<TRecordingCanvas, 2> Strips{TRecordingCanvas{game::StripWidth, game::StripHeight},
                                           TRecordingCanvas{game::StripWidth, game::StripHeight}};
    std::array<TTimer, 2> Timers{TTimer{game::Timer1Interval}, TTimer{game::Timer2Interval}};
    std::int64_t Clock = 0;  // ms
    std::array<game::TColor, 2> Colors{};
    bool ForceEnabled = true;
    std::string ForceText;
    TWinner Winner;
    bool Closed = false;

private:
    void MarkToMove(int player);

    const game::TGameState* State = nullptr;
};

// Delivers the virtual timers' events to the game in time order, Timer1 first at equal times.
class TTimerDriver {
public:
    TTimerDriver(THeadlessWindow& window, game::TGame& game) : Window(window), Game(game) {}

    // The timer whose event comes next, if one is due at or before `until`.
    std::optional<game::TTimerId> Next(std::int64_t until) const;
    // Moves the clock to that timer's event and runs its handler. A picture error from the
    // handler passes on.
    void Fire(game::TTimerId timer);
    // Next and Fire together; false when no event is due by `until`.
    bool FireNext(std::int64_t until);

    // Each due event is handed to `fire`, which fires it (with Fire) and may report it.
    using TFire = std::function<void(game::TTimerId)>;
    // The virtual clock stops short of the 64-bit limit, with room for the timers' intervals,
    // so that no time it holds can overflow: about 146 million years.
    static constexpr std::int64_t ClockLimit = std::numeric_limits<std::int64_t>::max() / 2;

    enum class TWaitEnd { Reached, PastClockLimit, EventLimit };
    // Fires every event due within `ms`, at most `limit` of them, then sets the clock there. A
    // wait that would pass ClockLimit does nothing. Stopped by `limit` with more events due, the
    // clock stays at the last event fired, so that a later wait goes on from there and no
    // timer's next event lies behind the clock.
    TWaitEnd Wait(std::int64_t ms, const TFire& fire,
                  std::int64_t limit = std::numeric_limits<std::int64_t>::max());
    // Fires events until both timers are off, at most `limit` of them and none past
    // ClockLimit; false at a limit.
    bool Run(std::int64_t limit, const TFire& fire);

private:
    THeadlessWindow& Window;
    game::TGame& Game;
};

}  // namespace headless
