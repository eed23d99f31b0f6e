// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Commands.h"
#include "ComputerPlayer.h"
#include "Events.h"
#include "GameState.h"
#include "Ports.h"

namespace game {

inline constexpr int Timer1Interval = 25;   // ms, one simulation tick
inline constexpr int Timer2Interval = 200;  // ms, one step of the computer's turn

// The longest a shot may roll: 20 minutes of ticks. From the cue's full force a friction of
// 0.001 or more stops every ball long before; a friction of 0 or less or very near it, or a
// restitution above 1, can keep balls rolling, and there the shot ends here, every ball
// stopped.
inline constexpr std::int32_t MaxShotTicks = 48000;

// What a new game and the parameters dialog start from.
inline constexpr double DefaultFriction = 0.08;
inline constexpr double DefaultRestitution = 0.8;

class TFramePainter;
enum class TFrame : std::uint8_t;
class TTestSeam;

// The game behind the main window: the rules, the simulation tick, the cue and the computer
// opponent. The window calls the verbs below from its events and timers, handing in what the
// player set; the rules reach the window only through IMainWindow for what only it can do, the
// frame painter its surfaces through ISurfaces, and everything else the game has to tell it
// tells its listeners, once, as an event. Each verb is one step: its rules change the state and
// say what the frame needs, and the frame is painted once, from the state, when the step is
// over.
class TGame {
public:
    TGame(IMainWindow& window, ISurfaces& surfaces);
    // A window that is both.
    template <typename TWindow>
    requires std::derived_from<TWindow, IMainWindow> && std::derived_from<TWindow, ISurfaces>
    explicit TGame(TWindow& window)
        : TGame(static_cast<IMainWindow&>(window), static_cast<ISurfaces&>(window)) {}
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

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

    // The settings of the dialogs; they take effect at once, also while balls roll. The
    // computer plays player 2 from the next turn that begins.
    void SetComputerOpponent(bool on);
    void SetFriction(double friction);
    void SetRestitution(double restitution);
    void SetNames(std::array<std::string, 2> names);
    // Who plays player 2's turns against a person; the steady computer unless another is set.
    void SetComputerPlayer(std::unique_ptr<IComputerPlayer> player);

    // The pictures the game holds, as read so far.
    const TFramePainter& Pictures() const { return *Painter; }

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
    void JournalDraws(std::vector<std::uint32_t>* journal);

    // Listeners are told every event, in the order they were added; each stays added until it
    // is removed, and must outlive the game or be removed first.
    void AddListener(IGameListener& listener);
    void RemoveListener(IGameListener& listener);

private:
    friend class TTestSeam;

    // Marks a verb as a step: the outermost one paints the frame its rules asked for when it
    // ends, also when a picture error ends it, as far as it got. A verb called by a listener
    // while the game reports is refused: `if (!step) return;`.
    class TStep {
    public:
        TStep(TGame& game, const char* verb);
        ~TStep();
        TStep(const TStep&) = delete;
        TStep& operator=(const TStep&) = delete;
        explicit operator bool() const { return Open; }

    private:
        TGame& Game;
        bool Open;
    };
    // Whether a verb may run now; see IGameListener.
    bool Unlocked(const char* verb) const;
    void Want(TFrame frame);

    // The rules' steps.
    void PocketBall(int i);
    void SwitchPlayer();
    void EndShot();

    // The cue operations, each with the frame it needs.
    void CueReset();
    void CueRotate(double angle);
    void CueShift(std::int32_t distance);
    void CueDraw();

    // The steps of one tick, in their order.
    void MovingBallsPass();
    void CushionPass();
    void MovementPass();
    void EndOfShot();
    void StopShot();

    void StrikeCueBall();
    void SendCueBall();

    // The computer's hands: its steps carried out by the rules.
    class THands final : public IComputerHands {
    public:
        explicit THands(TGame& game) : Game(game) {}
        void LayCue() override;
        void TurnCue(double angle) override;
        void Strike(std::int32_t force) override;

    private:
        TGame& Game;
    };

    void Report(const TGameEvent& event);
    // Reports the cue's direction when it differs from `before`, and the ball a key aimed at.
    void ReportAim(const TPointD& before, int ball = 0);

    TGameState State;
    IMainWindow& Window;
    std::unique_ptr<TFramePainter> Painter;
    std::unique_ptr<IComputerPlayer> Computer;
    THands Hands{*this};
    // Null where a listener was removed while the game reported.
    std::vector<IGameListener*> Listeners;
    TFrame Frame;
    int Depth = 0;
    int Reporting = 0;
    bool Laid = false;
    // The ball the last AimAtObjectBall chose, and the cue's direction then: while the cue
    // still points so, the next one follows this ball even if another lies in the way.
    int AimedBall = 0;
    TPointD AimedDir{};
    // The pocket of the pot the pot key chose last, -1 when Page Down or Up aimed.
    int AimedPocket = -1;
};

}  // namespace game
