// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <memory>

namespace ui {

// The application object on the desktop's window system (Wayland or X, as Qt chooses), named
// as the desktop entry names the game. When no window can be opened it prints one line naming
// the problem and returns nothing (no display at all), or ends the program with status 1
// (a display that cannot be reached or refuses, a platform with no screen): never Qt's abort.
std::unique_ptr<QApplication> OpenWindowSystem(int& argc, char** argv);

}  // namespace ui
