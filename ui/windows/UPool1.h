// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include "game/Game.h"
#include "game/Ports.h"
#include "ui/widgets/ForceBar.h"
#include "ui/widgets/MenuBar.h"
#include "ui/widgets/NameLabel.h"
#include "ui/widgets/StaticLabel.h"
#include "view/ImageView.h"

namespace ui {

// The main window: the table, the scoreboards, the players' labels, the force control, the
// menu and the two timers. It hands its events and timers to the game as verbs, is the game's
// window, and, as one of its listeners, shows whose turn it is, the force and the winner.
class TForm1 : public QMainWindow,
               public game::IMainWindow,
               public game::ISurfaces,
               public game::IGameListener {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // The game this window plays, from now on: its creation handler runs.
    void Play(game::TGame& game);
    // The controls that describe the game to a screen reader.
    view::TImageView* Table() const { return table; }
    view::TImageView* Strip(int player) const { return player == 0 ? base1 : base2; }

    // The client area, and the whole window with its menu bar (of the windows' font, about).
    static constexpr int ClientWidth = 909;
    static constexpr int ClientHeight = 638;
    static constexpr QSize FullSize{ClientWidth, ClientHeight + 24};

    void FormCreate();
    void Timer1Timer();
    // Qt's key codes.
    void FormKeyDown(int Key);
    void ForceKeyDown(int Key);
    void tableClick();
    void FormClick();
    void tableMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ForceChange();
    // Friction, then restitution, as the game parameters dialog's texts; a text that is not a
    // number stops it there with the conversion error.
    void Change_coef_f(const QString& friction, const QString& restitution);
    // The players' names as the player settings dialog's texts.
    void Change_names(const QString& name1, const QString& name2);
    void ChangeGameT();
    void ChangeGameC();
    void Start_State();
    void N4Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void N6Click();
    void N7Click();  // the sound on or off, as its item is checked
    void Timer2Timer();

    // The game open for writing, as TGame::FixtureState is: for test fixtures that set up what
    // no play would reach. The windows reach the game through the handlers above.
    game::TGame& FixtureGame() { return *Game; }

    void OnGameEvent(const game::TGameEvent& event) override;

    // The game's window.
    std::unique_ptr<game::IPicture> NewPicture() override;
    game::ICanvas& TableCanvas() override { return table->Canvas(); }
    game::ICanvas& StripCanvas(int player) override;
    void SetTimerEnabled(game::TTimerId timer, bool enabled) override;
    // The caption of label P1 (player 0) or P2 (player 1).
    std::string PlayerName(int player) const;
    void SetForceEnabled(bool enabled) override { Force->setEnabled(enabled); }
    void Close() override { close(); }

signals:
    // What the other windows are wanted for; the program connects them.
    void ParametersWanted();
    void PlayersWanted();
    void AboutWanted();
    void WinnerFound(const QString& name);
    void DrawFound();
    // The table's sounds switched on or off.
    void SoundSwitched(bool on);
    // What a screen reader is to be told beyond the game's events: the game's texts afresh
    // from the state (at the start, and after a picture broke a step off), the keys back at
    // the table, where the cue points when a key asked, and each key of the table before the
    // game takes it.
    void DescriptionWanted();
    void KeysBackAtTable();
    void AimAsked();
    void KeyPressed(game::TCommand command);
    // Escape closed the game menu, the keys left on the menu bar.
    void MenuClosedByEscape();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Found by these names in tests, as the windows name them.
    view::TImageView* table;
    QTimer* Timer1;           // the simulation tick
    view::TImageView* base1;  // player 1's scoreboard strip
    view::TImageView* base2;  // player 2's scoreboard strip
    TNameLabel* P1;           // player 1's name
    TNameLabel* P2;           // player 2's name
    TForceBar* Force;
    TStaticLabel* Label6;  // the force's heading
    TStaticLabel* Msg_F;   // the force as a number
    TMenuBar* MainMenu1;
    QMenu* N1;       // the game menu
    QAction* N2;     // the game parameters
    QAction* N3;     // the player settings
    QAction* N4;     // a new game
    QAction* N5;     // the end of the program
    QAction* N6;     // the about window
    QAction* N7;     // the sound, checked while on
    QTimer* Timer2;  // the computer's steps

    void BuildControls();
    void BuildMenu();
    // A new game or a picture error shows the next frames whole, not only what changed.
    void RepaintAll();
    // Red and underlined: the player to move.
    void MarkToMove(int player);

    // The keys from the force bar back to the table, which says so.
    void KeysToTable();

    game::TGame* Game = nullptr;
    bool FreeAreaPressed = false;
    quint64 EscapeReleased = 0;  // the window system's time of Escape's last release
};

extern TForm1* Form1;

// Shows a window not modally, or brings it to the front when it is already shown.
void ShowWindow(QWidget* window);

}  // namespace ui
