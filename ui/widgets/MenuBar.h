// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenuBar>
#include <QPointer>

namespace ui {

// The main window's menu bar. A tap on Alt puts it into keyboard mode, in which the arrows and
// Space go to the menu; so the mode shows plainly, its current title highlighted, and a mouse
// press anywhere in the window leaves it as Alt and Escape do, handing the keys back.
class TMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit TMenuBar(QWidget* parent);

    // Whether the keys go to the menu bar.
    bool KeyboardMode() const { return hasFocus(); }
    // F10, as on other desktops: the first menu open, its items to the arrows and Escape.
    void OpenFirstMenu();

signals:
    // Escape closed an open menu, leaving the keys on the bar: a second Escape gives them back,
    // and a third reaches the window. A screen reader hears nothing of the first by itself.
    void MenuClosedByEscape();

protected:
    void actionEvent(QActionEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MousePressed(QObject* watched);
    void LeaveKeyboardMode();

    QPointer<QWidget> PreviousFocus;  // where the keys went before the mode began
    QObject* EscapedMenu = nullptr;   // the menu that has an Escape, until it hides
};

}  // namespace ui
