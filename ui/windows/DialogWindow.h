// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ui/desktop/Fonts.h"

namespace ui {

// The frame a dialog's title bar has: the close box, or no button at all. A dialog, so that the
// window manager keeps it over the main window that owns it.
inline constexpr Qt::WindowFlags ClosableDialog = Qt::Dialog | Qt::CustomizeWindowHint |
                                                  Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                  Qt::WindowSystemMenuHint;
inline constexpr Qt::WindowFlags ButtonlessDialog =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// A window of the program besides the main one: fixed in size and place, in the windows'
// font, hidden rather than destroyed when closed.
inline void SetUpDialog(QWidget* window, const QString& title, QSize clientSize, QPoint position) {
    window->setWindowTitle(title);
    window->setFont(MakeFont(SansSerif, 11));
    window->setFixedSize(clientSize);
    window->move(position);
    // The main window's closing alone ends the program, whatever dialog is still shown.
    window->setAttribute(Qt::WA_QuitOnClose, false);
}

}  // namespace ui
