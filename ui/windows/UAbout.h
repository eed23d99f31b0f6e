// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>
#include <QWidget>

#include "ui/widgets/Button.h"
#include "ui/widgets/StaticLabel.h"

namespace ui {

// The about window. Its title bar has no buttons, so OK (or Escape) is the way to close it.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    void BitBtn1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Found by these names in tests, as the window names them.
    TStaticLabel* Label1;  // the program's name
    TStaticLabel* Label4;  // the version's heading
    TStaticLabel* Label5;  // the version number
    TStaticLabel* Label2;  // what the game is
    TStaticLabel* Label3;  // the year
    TButton* BitBtn1;      // closes the window
};

extern TForm4* Form4;

}  // namespace ui
