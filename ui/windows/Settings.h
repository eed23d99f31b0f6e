// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QWidget>

#include "ui/widgets/Button.h"
#include "ui/widgets/StaticLabel.h"

namespace ui {

// The game parameters dialog: the friction and the restitution, typed as the locale writes
// numbers. Its texts are kept between openings and are not refreshed from the game.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Hands both texts on; the program's wiring hides the dialog once the game took them, and
    // leaves it open when a text is refused.
    void Button1Click();

signals:
    void Confirmed(const QString& friction, const QString& restitution);

private:
    // Found by these names in tests, as the window names them.
    TStaticLabel* Label1;  // the friction's heading
    TStaticLabel* Label2;  // the restitution's heading
    QLineEdit* Edit1;      // the friction
    QLineEdit* Edit2;      // the restitution
    TButton* Button1;      // confirms
};

extern TForm2* Form2;

}  // namespace ui
