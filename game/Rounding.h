// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace game {

// Nearest integer, an exact half to the even neighbour (100.5 -> 100, 101.5 -> 102).
// Defined for every double: values beyond the int range saturate and NaN gives 0, so a
// ball flung far off the table by extreme settings can never cause undefined behaviour.
std::int32_t RoundHalfEven(double value);

}  // namespace game
