// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The program's one pseudo-random generator (PCG32). It starts from the same state at every
// program start and is never seeded from the clock, so a run can be replayed exactly.
class TRandom {
public:
    // A uniform integer from 0 to n - 1; n must be at least 1.
    std::uint32_t Random(std::uint32_t n);

    // When set, every drawn integer is appended, for traces and tests.
    std::vector<std::uint32_t>* Journal = nullptr;

private:
    std::uint32_t Next();

    std::uint64_t State = 0x853c49e6748fea9bULL;
    static constexpr std::uint64_t Increment = 0xda3e39cb94b95bdbULL;
};

}  // namespace game
