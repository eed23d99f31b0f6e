// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Trig.h"

#include <cmath>

namespace game {

namespace {

constexpr double TwoOverPi = 6.36619772367581382433e-01;
// pi / 2 in two parts: the first with few enough bits that n times it is exact for the n
// met here, the second the rest, so the reduced angle keeps its precision near n pi / 2.
constexpr double HalfPiHigh = 1.57079632673412561417e+00;
constexpr double HalfPiLow = 6.07710050650619224932e-11;
// Beyond this the reduction would lose precision; no angle of the game comes near it.
constexpr double ReducibleLimit = 1e6;

constexpr double Factorial(int n) {
    return n <= 1 ? 1.0 : n * Factorial(n - 1);
}

// sin(y) and cos(y) for |y| <= pi / 4 by their Taylor series, which by the 17th and 18th power
// are exact to far below a double's last place.
double SinKernel(double y) {
    const double z = y * y;
    double sum = 1 / Factorial(17);
    for (int n = 15; n >= 3; n -= 2) sum = (n % 4 == 3 ? -1 : 1) / Factorial(n) + z * sum;
    return y + y * z * sum;
}

double CosKernel(double y) {
    const double z = y * y;
    double sum = -1 / Factorial(18);
    for (int n = 16; n >= 2; n -= 2) sum = (n % 4 == 2 ? -1 : 1) / Factorial(n) + z * sum;
    return 1 + z * sum;
}

// An angle as quarter turns and a remainder within pi / 4.
struct TReduced {
    double Rest;
    int Quarter;
};

TReduced Reduce(double x) {
    const double n = std::nearbyint(x * TwoOverPi);
    return {(x - n * HalfPiHigh) - n * HalfPiLow, static_cast<int>(static_cast<long long>(n) & 3)};
}

// t - atan(t) for |t| < 7/16, as t z (1/3 - z/5 + z^2/7 - ...), z = t^2: by the 49th power
// the terms fall far below a double's last place.
double ArcTanTail(double t) {
    const double z = t * t;
    double sum = 1.0 / 49;
    for (int n = 47; n >= 3; n -= 2) sum = 1.0 / n - z * sum;
    return t * z * sum;
}

// Points where the arctangent is known exactly enough, each as a double and its remainder:
// atan(1/2), atan(1), atan(3/2) and pi / 2.
constexpr double ArcTanHigh[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01,
                                 9.82793723247329054082e-01, 1.57079632679489655800e+00};
constexpr double ArcTanLow[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17,
                                1.39033110312309984516e-17, 6.12323399573676603587e-17};

// sin(rest + quarter pi / 2): each quarter turn is a kernel, negated or not.
double SinOfQuarters(TReduced angle) {
    const double y = angle.Rest;
    switch (angle.Quarter & 3) {
        case 0:
            return SinKernel(y);
        case 1:
            return CosKernel(y);
        case 2:
            return -SinKernel(y);
        default:
            return -CosKernel(y);
    }
}

}  // namespace

double Sin(double x) {
    if (!std::isfinite(x)) return x - x;  // NaN
    if (std::fabs(x) > ReducibleLimit) return std::sin(x);
    return SinOfQuarters(Reduce(x));
}

double Cos(double x) {
    if (!std::isfinite(x)) return x - x;
    if (std::fabs(x) > ReducibleLimit) return std::cos(x);
    const TReduced angle = Reduce(x);
    return SinOfQuarters({angle.Rest, angle.Quarter + 1});  // cos(x) = sin(x + pi / 2)
}

double ArcTan(double x) {
    if (std::isnan(x)) return x;
    const double a = std::fabs(x);
    double result;
    if (a < 0.4375) {
        result = a - ArcTanTail(a);
    } else {
        // atan(a) = atan(c) + atan(t) for the nearest known point c, with t small.
        int k;
        double t;
        if (a < 0.6875) {
            k = 0;
            t = (2 * a - 1) / (2 + a);
        } else if (a < 1.1875) {
            k = 1;
            t = (a - 1) / (a + 1);
        } else if (a < 2.4375) {
            k = 2;
            t = (a - 1.5) / (1 + 1.5 * a);
        } else {
            k = 3;
            t = -1 / a;
        }
        result = ArcTanHigh[k] - ((ArcTanTail(t) - ArcTanLow[k]) - t);
    }
    return x < 0 ? -result : result;
}

}  // namespace game
