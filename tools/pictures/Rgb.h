// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace art {

// A colour being mixed, channels 0..255 but allowed to stray until it is stored.
struct TRgb {
    double R = 0;
    double G = 0;
    double B = 0;
};

inline TRgb operator+(TRgb a, TRgb b) {
    return {a.R + b.R, a.G + b.G, a.B + b.B};
}
inline TRgb operator*(TRgb c, double k) {
    return {c.R * k, c.G * k, c.B * k};
}

// t = 0 gives a, t = 1 gives b.
inline TRgb Mix(TRgb a, TRgb b, double t) {
    return a * (1 - t) + b * t;
}

inline std::uint32_t ToPixel(TRgb c) {
    const auto channel = [](double v) {
        return static_cast<std::uint32_t>(std::floor(std::clamp(v, 0.0, 255.0) + 0.5));
    };
    return (channel(c.R) << 16) | (channel(c.G) << 8) | channel(c.B);
}

inline double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

inline double SmoothStep(double edge0, double edge1, double v) {
    const double t = Clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

}  // namespace art
