// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

namespace ui {

// A push button of the dialogs: while it holds the focus, Enter and the keypad's Enter press it
// as Space does.
class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
