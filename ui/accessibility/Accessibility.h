// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string>

#include "game/Events.h"
#include "game/GameState.h"

namespace ui {

// The roles of the program's own kinds of window and picture, for every one made afterwards.
void InstallAccessibleRoles();

// What keyboard players and screen readers need of the program's windows: the dialogs and the
// winner window (an alert, raised as one when it shows) told apart by their roles, their focused
// control marked from the moment they open, Escape closing them as their close box does, and
// the menu bar's item letting go of its highlight once the keys are in another window.
void MakeAccessible(QWidget& mainWindow, std::initializer_list<QWidget*> dialogs, QWidget& alert);

// The game as a screen reader finds it: the table named, each strip its player's count, with
// the names the game holds (whose turn it is and the score are the news bar's name, and what
// happens is said as it happens, see Narrator.h). A change raises the accessibility event.
struct TGameWidgets {
    QWidget* Table;
    QWidget* Strip1;
    QWidget* Strip2;
};
void DescribeGame(const TGameWidgets& widgets, const game::TGameState& state);

// Keeps those texts up to date from the game's events: only what can change the turn, the
// score or the names makes them anew, so a tick or a turn of the cue costs nothing, however
// long the names.
// Whether the event changes the turn, the phase, the score or the names: what the screen
// reader's texts of the situation are made of.
bool ChangesSituation(const game::TGameEvent& event);

class TGameDescription : public game::IGameListener {
public:
    TGameDescription(const TGameWidgets& widgets, const game::TGameState& state)
        : Widgets(widgets), State(state) {}
    void OnGameEvent(const game::TGameEvent& event) override;
    // Every text from the state as it is, for the start and after a step a picture broke off.
    void Refresh() { DescribeGame(Widgets, State); }

private:
    TGameWidgets Widgets;
    const game::TGameState& State;
};

// A player's name as a screen reader is told it: whole up to the letters a name label
// measures (1024), and a longer one cut there, before a whole letter, with an ellipsis, so that
// no text it is given grows with the name and no one has to listen to a name past what a label
// could ever show.
QString SpokenName(const std::string& name);

// The words a screen reader gets; the situation (whose turn, the score) is the news bar's name.
QString TableDescription(const game::TGameState& state, const QString& name1,
                         const QString& name2);
QString StripName(const QString& name, int count);

}  // namespace ui
