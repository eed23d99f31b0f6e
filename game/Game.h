// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Events.h"
#include "GameState.h"
#include "Keys.h"
#include "Ports.h"
#include "Random.h"

namespace game {

inline constexpr int Timer1Interval = 25;   // ms, one simulation tick
inline constexpr int Timer2Interval = 200;  // ms, one step of the computer's turn

// The longest a shot may roll: 20 minutes of ticks. From the cue's full force a friction of
// 0.001 or more stops every ball long before; a friction of 0 or less or very near it, or a
// restitution above 1, can keep balls rolling, and there the shot ends here, every ball
// stopped.
inline constexpr std::int32_t MaxShotTicks = 48000;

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
    // Aiming without sight: the cue straight at the next (step +1) or the previous (-1) object
    // ball in the order of their numbers, and the turn by a tenth of an arrow key's.
    void AimAtObjectBall(int step);
    void TurnCueFinely(int direction);

    // The settings of the dialogs; they take effect at once, also while balls roll.
    void ChangeGameC() { State.VsComputer = true; }
    void ChangeGameT() { State.VsComputer = false; }
    void SetFriction(double Friction) { State.Friction = Friction; }
    void SetRestitution(double Restitution) { State.Restitution = Restitution; }
    void SetNames(std::array<std::string, 2> names);

    // The rules' steps.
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

    const TGameState& GameState() const { return State; }
    // The whole state, open for writing: for test fixtures, benchmarks and the trace tool's
    // ball command, which set up positions no shot would reach. The game's windows go through
    // the handlers above instead.
    TGameState& FixtureState() { return State; }
    // Every integer the computer draws is appended there, for traces and tests.
    void JournalDraws(std::vector<std::uint32_t>* journal) { Rng.Journal = journal; }

    // Listeners are told every event, in the order they were added; each stays added until it
    // is removed, and must outlive the game or be removed first.
    void AddListener(IGameListener& listener);
    void RemoveListener(IGameListener& listener);

private:
    // The steps of one tick, in their order.
    void MovingBallsPass();
    void CushionPass();
    void MovementPass();
    void DrawFrame();
    void EndOfShot();
    void StopShot();

    void Strike();
    void SendCueBall();
    void OpponentReset();
    void OpponentAim();
    void OpponentStrike();

    void Report(const TGameEvent& event);
    // Reports the cue's direction when it differs from `before`.
    void ReportAim(const TPointD& before);

    TGameState State;
    TRandom Rng;
    IMainWindow& Window;
    std::vector<IGameListener*> Listeners;
    bool Laid = false;
    // The ball the last AimAtObjectBall chose, and the cue's direction then: while the cue
    // still points so, the next one follows this ball even if another lies in the way.
    int AimedBall = 0;
    TPointD AimedDir{};
};

}  // namespace game
