// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>
#include <QWidget>

#include "Button.h"
#include "StaticLabel.h"

namespace ui {

// The about window. Its title bar has no buttons, so OK (or Escape) is the way to close it.
class TForm4 : public QWidget {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    TStaticLabel* Label1;
    TStaticLabel* Label4;
    TStaticLabel* Label5;
    TStaticLabel* Label2;
    TStaticLabel* Label3;
    TButton* BitBtn1;

    void BitBtn1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

extern TForm4* Form4;

}  // namespace ui
