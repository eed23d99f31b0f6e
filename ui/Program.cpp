// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

namespace ui {

TProgram::TProgram() {
    MainWindow = std::make_unique<TForm1>();
    Form1 = MainWindow.get();
    Parameters = std::make_unique<TForm2>();
    Form2 = Parameters.get();
    Players = std::make_unique<TForm3>();
    Form3 = Players.get();
    About = std::make_unique<TForm4>();
    Form4 = About.get();
    Winner = std::make_unique<TForm5>();
    Form5 = Winner.get();
}

TProgram::~TProgram() {
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

}  // namespace ui
