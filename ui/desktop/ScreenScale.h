// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <memory>
#include <optional>

namespace ui {

// Why the game window cannot be shown at `ratio` device pixels to a pixel (set by
// QT_SCALE_FACTOR, the screen's or the font's dots per inch) on any screen: a ratio that is not a
// positive number, or one at which the table would not fill a device pixel. Empty when it can be.
// Asked before the screen's geometry, which at such a ratio holds sizes that overflow an int.
QString RatioProblem(double ratio);

// Why it cannot be shown at `ratio` on a screen of that many pixels at that ratio: RatioProblem's
// reasons, or a ratio at which the screen has not a whole pixel (where Qt's sizes overflow and it
// shows no window). Empty when it can be.
QString ScaleProblem(double ratio, QSize screen);

// Why the game window cannot be shown on the primary screen, of `screen` pixels and `physical`
// millimetres, whatever the ratio: where the desktop has no screen (a compositor without outputs)
// Qt stands in one of no size in either measure. Empty when there is a screen.
QString ScreenProblem(QSize screen, QSizeF physical);

// Why a window of `window` pixels cannot be shown at `ratio`: Qt paints it into a buffer of its
// size in device pixels, and past MaxBufferSide of them on a side that buffer costs gigabytes,
// and past two of them Qt's painting fails and crashes. Empty when it can.
inline constexpr int MaxBufferSide = 16384;
QString BufferProblem(double ratio, QSize window);

// The QT_SCALE_FACTOR to open the window system anew at, for the game to be shown at one to one
// where the primary screen's ratio is `ratio` and QT_SCALE_FACTOR was `set` (1 when not set):
// none at a ratio of one or more.
std::optional<double> FactorForOneToOne(double ratio, double set);

// Checks the primary screen's ratio: prints one line and returns false for one that cannot show
// the window; for one below one, opens the window system anew at one to one.
bool FitScreenScale(std::unique_ptr<QApplication>& application, int& argc, char** argv);

// Checks that the windows, as built, can be shown at the primary screen's ratio: prints one line
// and returns false when one cannot.
bool FitWindowBuffers(std::initializer_list<const QWidget*> windows);

}  // namespace ui
