// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

#include "Commands.h"
#include "Events.h"
#include "Frame.h"
#include "GameState.h"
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
// opponent. The window calls the verbs below from its events and timers, handing in what the
// player set; the rules reach the window only through IMainWindow, the frame painter its
// surfaces through ISurfaces, and the game tells what happens to its listeners. Each verb is
// one step: its rules change the state and say what the frame needs, and the frame is painted
// once, from the state, when the step is over.
class TGame {
public:
    TGame(IMainWindow& window, ISurfaces& surfaces) : Window(window), Painter(surfaces) {}
    // A window that is both.
    template <typename TWindow>
    requires std::derived_from<TWindow, IMainWindow> && std::derived_from<TWindow, ISurfaces>
    explicit TGame(TWindow& window)
        : TGame(static_cast<IMainWindow&>(window), static_cast<ISurfaces&>(window)) {}

    // As the main window opens: the default friction, then a new game.
    void Open();
    // The new game. A picture that cannot be read stops it there with TPictureError.
    void ResetGame();
    // "Заново": a new game with the cue drawn back by the force.
    void NewGame();

    void Tick();          // one simulation tick
    void ComputerStep();  // one step of the computer's turn

    // A key's command; the game's keys act only while a player aims.
    void Command(TCommand command);
    // A player's strike at the force set, while aiming on a table laid out whole.
    void Strike();
    // Turns the cue about the cue ball while aiming; a positive angle turns it clockwise.
    void TurnCue(double angle);
    // Lays the cue behind the cue ball pointing at a point of the table, drawn back by the force.
    void AimAt(TPoint point);
    // The force bar's new position: the next strike's force, and how far the cue is drawn back.
    void SetForce(std::int32_t force);
    // Aiming without sight: the cue straight at the next (step +1) or the previous (-1) object
    // ball in the order of their numbers, and the turn by a tenth of an arrow key's.
    void AimAtObjectBall(int step);
    void TurnCueFinely(int direction);
    // Choosing a shot by ear: the cue and the force set for the next (step +1) or the previous
    // (-1) open pot, easiest first (game/Pots.h); and where the cue ball and the aimed ball lie.
    void AimAtPot(int step);
    void TellWhere();

    // The settings of the dialogs; they take effect at once, also while balls roll.
    void SetComputerOpponent(bool on) { State.VsComputer = on; }
    void SetFriction(double Friction) { State.Friction = Friction; }
    void SetRestitution(double Restitution) { State.Restitution = Restitution; }
    void SetNames(std::array<std::string, 2> names);

    // The rules' steps.
    void PocketBall(int i);
    void SwitchPlayer();
    void EndShot();

    // The cue operations, each with the frame it needs.
    void CueReset();
    void CueRotate(double Angle);
    void CueShift(std::int32_t Distance);
    void CueDraw();

    // The table and the balls painted now, as they are.
    void DrawTable() { Painter.DrawTable(); }
    void DrawBalls() { Painter.DrawBalls(State); }
    const TFramePainter& Pictures() const { return Painter; }
    TFramePainter& FixturePictures() { return Painter; }

    // False from the start of a new game until it has laid out the whole table. A new game
    // stopped by a picture that cannot be read leaves the table half laid, and no shot may be
    // struck on it; a complete new game (the mended picture and "Заново") allows them again.
    bool TableLaid() const { return Laid; }

    const TGameState& GameState() const { return State; }
    // The whole state, open for writing: for test fixtures, benchmarks and the trace tool's
    // ball command, which set up positions no shot would reach. The game's windows go through
    // the verbs above instead.
    TGameState& FixtureState() { return State; }
    // Every integer the computer draws is appended there, for traces and tests.
    void JournalDraws(std::vector<std::uint32_t>* journal) { Rng.Journal = journal; }

    // Listeners are told every event, in the order they were added; each stays added until it
    // is removed, and must outlive the game or be removed first.
    void AddListener(IGameListener& listener);
    void RemoveListener(IGameListener& listener);

private:
    // Marks a verb as a step: the outermost one paints the frame its rules asked for when it
    // ends, also when a picture error ends it, as far as it got.
    class TStep {
    public:
        explicit TStep(TGame& game) : Game(game) { ++Game.Depth; }
        ~TStep();
        TStep(const TStep&) = delete;
        TStep& operator=(const TStep&) = delete;

    private:
        TGame& Game;
    };
    void Want(TFrame frame) { Frame = Then(Frame, frame); }

    // The steps of one tick, in their order.
    void MovingBallsPass();
    void CushionPass();
    void MovementPass();
    void EndOfShot();
    void StopShot();

    void StrikeCueBall();
    void SendCueBall();
    void OpponentReset();
    void OpponentAim();
    void OpponentStrike();

    void Report(const TGameEvent& event);
    // Reports the cue's direction when it differs from `before`, and the ball a key aimed at.
    void ReportAim(const TPointD& before, int ball = 0);

    TGameState State;
    TRandom Rng;
    IMainWindow& Window;
    TFramePainter Painter;
    std::vector<IGameListener*> Listeners;
    TFrame Frame = TFrame::Unchanged;
    int Depth = 0;
    bool Laid = false;
    // The ball the last AimAtObjectBall chose, and the cue's direction then: while the cue
    // still points so, the next one follows this ball even if another lies in the way.
    int AimedBall = 0;
    TPointD AimedDir{};
    // The pocket of the pot the pot key chose last, -1 when Page Down or Up aimed.
    int AimedPocket = -1;
};

}  // namespace game
