// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tools/headless/HeadlessWindow.h"

namespace trace {

// Runs the real game headless on a virtual clock and answers the trace protocol: one command
// a line in, one JSON object a line out.
class TTraceSession {
public:
    explicit TTraceSession(std::ostream& out);

    // Does what the main window's creation does.
    void Start();
    // Runs one command line; false once the session has ended (escape).
    bool Execute(const std::string& line);

    // The game as the commands have left it, for a script that decides by it.
    const game::TGameState& GameState() const { return Game.GameState(); }

private:
    void Command(const std::string& verb, const std::string& rest);
    void Fire(game::TTimerId timer);
    void PrintTick();
    void PrintEnd();
    void PrintState();
    void PrintError(const std::string& message);
    std::string Balls() const;

    std::ostream& Out;
    headless::THeadlessWindow Window;
    game::TGame Game{Window};
    headless::TTimerDriver Driver{Window, Game};
    std::vector<std::uint32_t> Draws;
    bool Ended = false;
};

}  // namespace trace
