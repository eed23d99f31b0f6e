// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ValueNoise.h"

#include <cmath>

namespace art {

// Turns coordinates into repeatable noise: Lattice hashes a whole-number point with the seed into
// 0..1, At blends the four points around a position, and Fractal adds up At at doubling
// frequencies.
double TValueNoise::Lattice(std::int64_t x, std::int64_t y) const {
    std::uint32_t h = Seed ^ (static_cast<std::uint32_t>(x) * 0x27D4EB2Du) ^
                      (static_cast<std::uint32_t>(y) * 0x165667B1u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h / 4294967295.0;
}

double TValueNoise::At(double x, double y) const {
    // Rounding down rather than toward zero keeps the fraction in 0..1 for negative input: -0.25
    // gives cell -1 and fraction 0.75.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const auto ix = static_cast<std::int64_t>(fx);
    const auto iy = static_cast<std::int64_t>(fy);
    const auto fade = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = fade(x - fx);
    const double ty = fade(y - fy);
    const double top = Lattice(ix, iy) * (1 - tx) + Lattice(ix + 1, iy) * tx;
    const double bottom = Lattice(ix, iy + 1) * (1 - tx) + Lattice(ix + 1, iy + 1) * tx;
    return top * (1 - ty) + bottom * ty;
}

double TValueNoise::Fractal(double x, double y, int octaves) const {
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Offsetting each octave keeps their lattice points from lining up.
        sum += At(x + i * 17.3, y + i * 31.7) * weight;
        total += weight;
        x *= 2;
        y *= 2;
        weight /= 2;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing by that keeps the result in 0..1. At
    // least one octave is needed, or this is 0 / 0.
    return sum / total;
}

}  // namespace art
