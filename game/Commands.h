// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace game {

// What a key asks of the game. The windows and the tools map their own keys to these.
enum class TCommand : std::uint8_t {
    None,          // a key the game does not use
    Strike,        // Space: strike at the force set
    TurnLeft,      // Left: the cue a step anticlockwise
    TurnRight,     // Right: a step clockwise
    TurnAround,    // Up or Down: a half turn
    FineLeft,      // Shift+Left: a tenth of a step anticlockwise
    FineRight,     // Shift+Right: a tenth of a step clockwise
    NextBall,      // Page Down: straight at the next object ball by number
    PreviousBall,  // Page Up: straight at the one before
    NextPot,       // Home: the cue and the force set for the next open pot, easiest first
    PreviousPot,   // End: for the one before
    Where,         // Return: where the cue ball and the aimed ball lie, told
    Quit,          // Escape: close the main window, which ends the program
};

}  // namespace game
