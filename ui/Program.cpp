// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include "ui/accessibility/Accessibility.h"
#include "ui/desktop/ScreenFit.h"

namespace ui {

// The other four windows are owned by the main window, so they stay in front of it; they are
// destroyed before it, so it never deletes them itself.
TProgram::TProgram() {
    InstallAccessibleRoles();  // before the windows, whose building a screen reader may see
    MainWindow = std::make_unique<TForm1>();
    Form1 = MainWindow.get();
    Parameters = std::make_unique<TForm2>(Form1);
    Form2 = Parameters.get();
    Players = std::make_unique<TForm3>(Form1);
    Form3 = Players.get();
    About = std::make_unique<TForm4>(Form1);
    Form4 = About.get();
    Winner = std::make_unique<TForm5>(Form1);
    Form5 = Winner.get();
    MakeAccessible(*Form1, {Form2, Form3, Form4}, *Form5);
    for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5})
        KeepOnScreen(window);
}

TProgram::~TProgram() {
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

}  // namespace ui
