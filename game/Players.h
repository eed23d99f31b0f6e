// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace game {

// The players' names until they are set: the game's, its windows' and the tools'.
inline constexpr std::array<const char*, 2> DefaultNames{"Player 1", "Player 2"};

}  // namespace game
