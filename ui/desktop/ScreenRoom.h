// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QSize>
#include <memory>
#include <optional>

namespace ui {

// The largest ratio of device pixels to a pixel, at most `ratio` and not below one, at which a
// window of `window` pixels (its menu bar included) and a frame of `frame` device pixels fits
// `available` device pixels. Below one Qt would cut the window off rather than shrink it, so
// a screen too small even at one to one gets one.
double RatioToFit(double ratio, QSize window, QSize frame, QSize available);

// The QT_SCALE_FACTOR to open the window system anew at, for the main window of `window` pixels
// and a window manager's frame to fit `available` device pixels at the largest ratio they fit,
// where the screen's ratio is `ratio` and QT_SCALE_FACTOR was `set` (1 when not set); none
// where they fit at the screen's ratio already.
std::optional<double> FactorToFit(double ratio, double set, QSize window, QSize available);

// Opens the window system anew at the ratio at which the main window, of `window` pixels, fits
// the primary screen's available area, when the desktop's own is too large for it.
bool FitWindowToScreen(std::unique_ptr<QApplication>& application, int& argc, char** argv,
                       QSize window);

}  // namespace ui
