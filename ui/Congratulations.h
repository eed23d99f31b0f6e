// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "Button.h"
#include "NameLabel.h"
#include "StaticLabel.h"

namespace ui {

// The winner window, borderless: the headings around the winner's name, or the name alone
// for a draw. The main window fills it; OK hides it.
class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    TStaticLabel* Label1;
    TNameLabel* Label3;
    TStaticLabel* Label2;
    TButton* Button1;

    void Button1Click();
};

extern TForm5* Form5;

}  // namespace ui
