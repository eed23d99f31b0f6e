// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontMetrics>
#include <QString>
#include <QWidget>

namespace ui {

// Grows each caption of the window (its labels, check boxes and buttons) to hold its text in
// the font the system gives, keeping its top-left corner, as the windows' auto-sized labels do:
// a fallback face wider than the one the window was laid out for never cuts a caption. A
// caption that already holds its text keeps its size. The window grows too where a caption
// would reach past its edge, but only as far as the screen's available area holds it, and no
// caption grows past that. Name labels are left alone: a long name is shortened instead.
void FitCaptions(QWidget* window);

// The width a caption's line takes: its advance, or its ink where that reaches further on either
// side (a slanted letter's overhang, a descender's left bearing), and two pixels of air.
int LineWidth(const QFontMetrics& metrics, const QString& line);

}  // namespace ui
