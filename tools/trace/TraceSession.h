// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/headless/HeadlessWindow.h"

namespace trace {

// The longest command line taken, in bytes before its newline: room for the longest name the
// players' dialog takes (a million characters, at most three bytes each in UTF-8).
constexpr std::size_t MaxLineBytes = 4 * 1024 * 1024;
// The most timer events one `run` or `wait` delivers.
constexpr std::int64_t EventLimit = 1'000'000;

enum class TLineRead { Read, TooLong, End };
// Reads one line, without its newline, into `line`. Of a line longer than MaxLineBytes only
// the first MaxLineBytes are kept and the rest is read and dropped, so that no line costs more
// than twice that (the string grows by doubling).
TLineRead ReadLine(std::istream& in, std::string& line);

// Runs the real game headless on a virtual clock and answers the trace protocol: one command
// a line in, one JSON object a line out.
class TTraceSession : private game::IGameListener {
public:
    explicit TTraceSession(std::ostream& out, std::int64_t eventLimit = EventLimit);

    // Does what the main window's creation does.
    void Start();
    // Runs one command line; false once the session has ended (escape).
    bool Execute(const std::string& line);
    // Reads the next line and runs it, or refuses it when it is too long; false at the end of
    // the input or of the session.
    bool ExecuteNext(std::istream& in);

    // The game as the commands have left it, for a script that decides by it.
    const game::TGameState& GameState() const { return Game.GameState(); }

private:
    // The end of a shot and its outcome, as the game reports them; told after the tick's line.
    void OnGameEvent(const game::TGameEvent& event) override;
    struct TShotEnd {
        game::TShotEnded Shot;
        std::optional<game::TGameOver> Over;
    };

    void Command(const std::string& verb, const std::string& rest);
    void Fire(game::TTimerId timer);
    void PrintTick();
    void PrintEnd(const TShotEnd& end);
    void PrintState();
    void PrintLimit();
    void PrintError(const std::string& message);
    std::string Balls() const;

    std::ostream& Out;
    std::int64_t Limit;
    std::string Line;
    headless::THeadlessWindow Window;
    game::TGame Game{Window};
    headless::TTimerDriver Driver{Window, Game};
    std::vector<std::uint32_t> Draws;
    std::optional<game::TGameOver> Over;
    std::optional<TShotEnd> End;
    bool Ended = false;
};

}  // namespace trace
