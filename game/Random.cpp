// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Random.h"

namespace game {

std::uint32_t TRandom::Next() {
    const std::uint64_t old = State;
    State = old * 6364136223846793005ULL + Increment;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t TRandom::Random(std::uint32_t n) {
    // Rejection of the short last block keeps every value exactly equally likely.
    const std::uint32_t limit = (0u - n) % n;
    std::uint32_t r = Next();
    while (r < limit) r = Next();
    const std::uint32_t value = r % n;
    if (Journal) Journal->push_back(value);
    return value;
}

}  // namespace game
