// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>

#include "game/Aim.h"
#include "game/Commands.h"
#include "game/Events.h"
#include "game/GameState.h"

namespace ui {

// One piece of news as a screen reader meets it: a notification of its own, which a screen
// reader reads out wherever the keys are when it shows. A screen reader drops a showing event
// of an object when another of the same object follows soon, and reads the name when it comes
// to the event: so each piece of news is a new object, its words its own.
class TNews final : public QWidget {
    Q_OBJECT
public:
    explicit TNews(QWidget* parent);
};

// Where the news shows: each piece in the next of a few TNews inside it, in turn. A status
// bar to a screen reader, which reads a notification inside one without the word
// "notification" before it, and reads the bar itself, named with whose turn it is and the
// score, on request. It takes no room on the screen (the table shows what it says).
class TNotice final : public QWidget {
    Q_OBJECT
public:
    explicit TNotice(QWidget* parent);
    // Said at once, or, until the window has been active a moment, then.
    void Say(const QString& text);
    // Whether news is said at once.
    bool IsReady() const { return Ready; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show();

    QString Words;
    bool Waiting = false;
    bool Settling = false;
    bool Ready = false;
    QList<TNews*> Ring;
    qsizetype Next = 0;
};

// Tells a screen reader what happens, as it happens. Qt raises no announcement, and a screen
// reader is sent a changed name or description without its text and says nothing; what it
// does read out is a notification that shows. What one step of the game told is gathered and
// said at once when the step is over, so that one sentence does not cut off the one before.
// Each event is told once, in few words: a player who waits for the news before the next key
// hears it within a moment.
class TNarrator final : public game::IGameListener {
public:
    TNarrator(const game::TGameState& state, QWidget& window);

    void OnGameEvent(const game::TGameEvent& event) override;
    // Where the cue points, said also when a key left it where it was.
    void TellAim();
    // A key of the table, told before the game takes it: a key while the balls roll says they
    // roll (once a roll), and one after the end how to start another game.
    void TellKey(game::TCommand command);
    // The keys of the table, or of the force bar when it has them.
    void TellKeys();
    // A sentence of the window's own, said with the step's news.
    void Add(const QString& sentence);
    // Says what was gathered since the last time, if anything; done by itself once the step
    // that told it is over.
    void Flush();

private:
    QString Name(int player) const;
    QString Score(const char* pattern, const QString& first = {}) const;
    bool ComputerToMove() const;
    void TellTurn(bool kept);
    void Situation();
    void TellOpponent();
    void TellLost();
    void Schedule();

    const game::TGameState& State;
    TNotice* Notice;  // owned by the window
    QStringList Pending;
    bool AimPending = false;
    bool Scheduled = false;
    // The computer plays this turn: switched on in player 2's own turn, it plays from the next.
    bool ComputerTurn = false;
    bool VsComputer = false;
    bool RollingTold = false;
    bool ForceKeysTold = false;
    bool FirstGame = true;
    bool LostHeld = false;                    // the cue ball lost, not told yet
    bool ComputerKept = false;                // the computer's turn goes on after a pot
    std::array<std::uint8_t, 2> ScoreSaid{};  // the score as last said
    int Picked = 0;  // the ball a key aimed at, while the cue points so
};

// The words, apart from the listener so that each can be checked.
QString AimText(const game::TAimView& view);
QString DegreesText(double degrees);
// Where the cue points after a key picked ball `picked` (0 for none): that ball, and the one
// the cue ball meets first when it is another.
QString PickedAimText(const game::TGameState& state, int picked);
QString PotText(const game::TPotOffered& offer);
// Where the cue ball and ball `ball` (0: the cue ball alone) lie, and the way between them.
QString WhereText(const game::TGameState& state, int ball);

}  // namespace ui
