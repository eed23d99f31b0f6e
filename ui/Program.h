// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "sound/Player.h"
#include "sound/TableSound.h"
#include "ui/windows/Congratulations.h"
#include "ui/windows/Settings.h"
#include "ui/windows/UAbout.h"
#include "ui/windows/UPlayers.h"
#include "ui/windows/UPool1.h"

namespace ui {

class TGameDescription;
class TNarrator;

// The program: the game, its five windows, created in the program's order (the main window
// first, its creation starting the first game) and reachable through Form1 to Form5 while they
// live, and everyone who listens to the game.
class TProgram {
public:
    TProgram();
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

private:
    // Everyone the game tells what happens, in the order they hear it.
    void AttachListeners();
    // A listener the program keeps for as long as the game lives.
    template <typename TListener, typename... TArgs>
    TListener& Listen(TArgs&&... args) {
        auto listener = std::make_unique<TListener>(std::forward<TArgs>(args)...);
        TListener& added = *listener;
        Game->AddListener(added);
        Listeners.push_back(std::move(listener));
        return added;
    }
    void Connect();

    // Gone last, after the table's sound that plays on it.
    std::unique_ptr<sound::TPlayer> Speaker;
    std::unique_ptr<TForm1> MainWindow;
    // Told before the game goes, and gone after it.
    std::vector<std::unique_ptr<game::IGameListener>> Listeners;
    std::unique_ptr<game::TGame> Game;
    TGameDescription* Description = nullptr;
    TNarrator* Narrator = nullptr;
    sound::TTableSound* TableSound = nullptr;
    std::unique_ptr<TForm2> Parameters;
    std::unique_ptr<TForm3> Players;
    std::unique_ptr<TForm4> About;
    std::unique_ptr<TForm5> Winner;
};

}  // namespace ui
