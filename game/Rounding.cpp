// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rounding.h"

#include <cmath>
#include <limits>

namespace game {

std::int32_t RoundHalfEven(double value) {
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
