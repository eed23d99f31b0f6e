// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

// Nearest integer, an exact half to the even neighbour (100.5 -> 100, 101.5 -> 102).
// Defined for every double: values beyond the int range saturate and NaN gives 0, so a
// ball flung far off the table by extreme settings can never cause undefined behaviour.
// Here in the header because the ports' canvases round with it and the ports link nothing.
inline std::int32_t RoundHalfEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (value <= lowest) return std::numeric_limits<std::int32_t>::min();
    if (value >= highest) return std::numeric_limits<std::int32_t>::max();
    // nearbyint rounds in the current mode, which the program never changes from
    // round-to-nearest-even.
    return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace game
