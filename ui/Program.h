// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "ui/windows/Congratulations.h"
#include "ui/windows/Settings.h"
#include "ui/windows/UAbout.h"
#include "ui/windows/UPlayers.h"
#include "ui/windows/UPool1.h"

namespace ui {

// The program's five windows, created in the program's order (the main window first, its
// creation starting the first game) and reachable through Form1 to Form5 while they live.
class TProgram {
public:
    TProgram();
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

private:
    void Connect();

    std::unique_ptr<TForm1> MainWindow;
    std::unique_ptr<TForm2> Parameters;
    std::unique_ptr<TForm3> Players;
    std::unique_ptr<TForm4> About;
    std::unique_ptr<TForm5> Winner;
};

}  // namespace ui
