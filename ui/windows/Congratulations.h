// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "ui/widgets/Button.h"
#include "ui/widgets/NameLabel.h"
#include "ui/widgets/StaticLabel.h"

namespace ui {

// The winner window, borderless: the headings around the winner's name, or the draw alone.
// It fills its labels from what it is told; OK hides it.
class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    void Announce(const QString& winner);
    void AnnounceDraw();

    void Button1Click();

private:
    void Fill(const QString& line, bool headings);

    // Found by these names in tests, as the window names them.
    TStaticLabel* Label1;  // the heading above the name
    TNameLabel* Label3;    // the winner's name, or the draw
    TStaticLabel* Label2;  // the congratulation below it
    TButton* Button1;      // OK

    // The window as laid out for a name of one line, which a longer name grows.
    static constexpr int FrameAllowance = 40;  // the title bar and the borders, about
    QSize BaseSize;
    QRect NameBox;
    QPoint Label2Place;
    QPoint ButtonPlace;
};

extern TForm5* Form5;

}  // namespace ui
