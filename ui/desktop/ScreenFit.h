// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

namespace ui {

// Where a window's frame goes to lie inside the screen's available area: moved just enough,
// and, when it is larger than the area, with its top-left corner (the title and the menu) in.
QPoint FitInside(const QRect& frame, const QRect& available);

// Keeps a window's fixed place where the screen can show it all: at each showing, and once the
// window manager has put its frame round it. On a screen large enough it never moves.
void KeepOnScreen(QWidget* window);

}  // namespace ui
