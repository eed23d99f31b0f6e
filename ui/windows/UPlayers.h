// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>

#include "ui/widgets/Button.h"
#include "ui/widgets/StaticLabel.h"

namespace ui {

// The player settings dialog: the two names and whether the computer plays the second player.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Hands the names and the opponent on, then hides the dialog.
    void BitBtn1Click();

signals:
    void Confirmed(const QString& name1, const QString& name2, bool vsComputer);

private:
    // Found by these names in tests, as the window names them.
    TStaticLabel* Label1;  // player 1's heading
    TStaticLabel* Label2;  // player 2's heading
    QLineEdit* Edit1;      // player 1's name
    QLineEdit* Edit2;      // player 2's name
    QCheckBox* CompGame;   // the computer plays player 2
    TButton* BitBtn1;      // confirms
};

extern TForm3* Form3;

}  // namespace ui
