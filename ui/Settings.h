// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QWidget>

#include "Button.h"
#include "StaticLabel.h"

namespace ui {

// The game parameters dialog: the friction and the restitution, typed as the locale writes
// numbers. Its texts are kept between openings and are not refreshed from the game.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    TStaticLabel* Label1;
    TStaticLabel* Label2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    TButton* Button1;

    // Hands both texts to the game; a refused text stops it with the dialog still open.
    void Button1Click();
};

extern TForm2* Form2;

}  // namespace ui
