// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "GameState.h"
#include "Ports.h"
#include "Random.h"

namespace game {

// Virtual-key codes the main window passes to FormKeyDown.
inline constexpr std::uint16_t VK_RETURN = 13;
inline constexpr std::uint16_t VK_ESCAPE = 27;
inline constexpr std::uint16_t VK_SPACE = 32;
inline constexpr std::uint16_t VK_LEFT = 37;
inline constexpr std::uint16_t VK_UP = 38;
inline constexpr std::uint16_t VK_RIGHT = 39;
inline constexpr std::uint16_t VK_DOWN = 40;

inline constexpr int Timer1Interval = 25;   // ms, one simulation tick
inline constexpr int Timer2Interval = 200;  // ms, one step of the computer's turn

// The game behind the main window: the rules, the simulation tick, the cue and the computer
// opponent. The window calls the handlers below from its events and timers; the game reaches
// the window only through IMainWindow.
class TGame {
public:
    explicit TGame(IMainWindow& window) : Window(window) {}

    // Main window creation: the default friction, then a new game.
    void FormCreate();
    // The new game. A picture that cannot be read stops it there with TPictureError.
    void Start_State();
    // "Заново": a new game with the cue drawn back by the force.
    void N4Click();

    void Timer1Timer();  // one simulation tick
    void Timer2Timer();  // one step of the computer's turn

    // The game side of the main window's input.
    void FormKeyDown(std::uint16_t Key);
    void tableMouseDown(int X, int Y);
    void ForceChange();

    void ChangeGameC() { State.VsComputer = true; }
    void ChangeGameT() { State.VsComputer = false; }

    // The rules.
    void PocketBall(int i);
    void SwitchPlayer();
    void EndShot();

    // The cue operations with their repaints.
    void CueReset();
    void CueRotate(double Angle);
    void CueShift(std::int32_t Distance);
    void CueDraw();

    // Painting of the table.
    void DrawTable();
    void DrawBalls();

    // False from the start of a new game until it has laid out the whole table. A new game
    // stopped by a picture that cannot be read leaves the table half laid, and no shot may be
    // struck on it; a complete new game (the mended picture and "Заново") allows them again.
    bool TableLaid() const { return Laid; }

    TGameState State;
    TRandom Rng;

private:
    void Strike();
    void SendCueBall();
    void OpponentReset();
    void OpponentAim();
    void OpponentStrike();
    void ApplyFriction(TBall& ball);

    IMainWindow& Window;
    bool Laid = false;
};

}  // namespace game
