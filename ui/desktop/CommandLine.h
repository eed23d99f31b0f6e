// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace ui {

// Reads the command line before any window exists, so --help and --version work without a
// display. Returns the exit status when the program is to stop at once (after the usage or
// the version was printed), nothing when the game is to start.
std::optional<int> ReadCommandLine(int argc, char** argv);

}  // namespace ui
