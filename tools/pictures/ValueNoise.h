// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace art {

// Smooth pseudo-random texture from a fixed seed, so every run paints the same bytes.
class TValueNoise {
public:
    explicit TValueNoise(std::uint32_t seed) : Seed(seed) {}

    // 0..1, varying smoothly over about one unit.
    double At(double x, double y) const;
    // Octaves of At, each twice as fine and half as strong; 0..1.
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(std::int64_t x, std::int64_t y) const;

    std::uint32_t Seed;
};

}  // namespace art
