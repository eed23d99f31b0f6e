// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>

#include "ForceBar.h"
#include "MenuBar.h"
#include "NameLabel.h"
#include "StaticLabel.h"
#include "game/Game.h"
#include "game/Ports.h"
#include "view/ImageView.h"

namespace ui {

// The main window: the table, the scoreboards, the players' labels, the force control, the
// menu and the two timers. It runs the game in its events and is the game's window.
class TForm1 : public QMainWindow, public game::IMainWindow {
    Q_OBJECT
public:
    TForm1();

    view::TImageView* table;
    QTimer* Timer1;
    view::TImageView* base1;
    view::TImageView* base2;
    TNameLabel* P1;
    TNameLabel* P2;
    TForceBar* Force;
    TStaticLabel* Label6;
    TStaticLabel* Msg_F;
    TMenuBar* MainMenu1;
    QMenu* N1;
    QAction* N2;
    QAction* N3;
    QAction* N4;
    QAction* N5;
    QAction* N6;
    QTimer* Timer2;

    void FormCreate();
    void Timer1Timer();
    void FormKeyDown(int Key);
    void ForceKeyDown(int Key);
    void tableClick();
    void FormClick();
    void tableMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void ForceChange();
    // Friction, then restitution, from the game parameters dialog; a text that is not a
    // number stops it there with the conversion error.
    void Change_coef_f();
    // The players' names from the player settings dialog.
    void Change_names();
    void ChangeGameT();
    void ChangeGameC();
    void Start_State();
    void N4Click();
    void N2Click();
    void N3Click();
    void N5Click();
    void N6Click();
    void Timer2Timer();

    game::TGame Game{*this};

    // The game's window.
    std::unique_ptr<game::IPicture> NewPicture() override;
    game::ICanvas& TableCanvas() override { return table->Canvas(); }
    game::ICanvas& StripCanvas(int player) override;
    void SetTimerEnabled(game::TTimerId timer, bool enabled) override;
    bool TimerEnabled(game::TTimerId timer) const override;
    std::string PlayerName(int player) const override;
    void SetPlayerColor(int player, game::TColor color) override;
    int ForcePosition() const override { return Force->value(); }
    void SetForceEnabled(bool enabled) override { Force->setEnabled(enabled); }
    void SetForceText(const std::string& text) override;
    void ShowWinner(const std::string& text, bool headings) override;
    void Close() override { close(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    void BuildMenu();
    // A new game or a picture error shows the next frames whole, not only what changed.
    void RepaintAll();
    // Tells a screen reader whose turn it is and the score, after whatever may have changed them.
    void Announce();

    bool FreeAreaPressed = false;
};

extern TForm1* Form1;

// Shows a window not modally, or brings it to the front when it is already shown.
void ShowWindow(QWidget* window);

}  // namespace ui
