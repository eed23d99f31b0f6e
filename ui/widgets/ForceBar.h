// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSlider>

namespace ui {

// The force track bar, vertical with the smallest force at the top. Its own keys move it as a
// track bar's do: Left and Up lower the force by one, Right and Down raise it, Page Up and Page
// Down by the page step, Home and End to the ends. No key it receives goes on to the window.
// It is drawn greyed while disabled, in colour while enabled, with a dotted frame while it holds
// the keyboard focus, so the player sees where the arrows and Space go.
class TForceBar : public QSlider {
    Q_OBJECT
public:
    explicit TForceBar(QWidget* parent);

signals:
    // Return or Enter, which the bar does not use itself (Qt's key code).
    void KeyDown(int key);
    // A press on the greyed bar: the window may switch it on, and then the press acts on it.
    void PressedWhileOff();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the thumb lies at that position, as the style places it for the mouse.
    QRect ThumbRect(int position) const;
};

}  // namespace ui
