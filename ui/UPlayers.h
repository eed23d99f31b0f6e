// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include "Button.h"
#include "StaticLabel.h"

namespace ui {

// The player settings dialog: the two names and whether the computer plays the second player.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    TStaticLabel* Label1;
    TStaticLabel* Label2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QCheckBox* CompGame;
    TButton* BitBtn1;

    // Hands the names and the opponent to the game, then hides the dialog.
    void BitBtn1Click();
};

extern TForm3* Form3;

}  // namespace ui
