// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "game/Trig.h"

namespace {

// How many doubles lie between a and b.
std::int64_t UlpDistance(double a, double b) {
    if (a == b) return 0;
    // Maps the bits to integers that rise with the value. Negative doubles have bit patterns that
    // grow with their magnitude, so they are mirrored below zero: the smallest negative double
    // gives -1, both zeros give 0 and the smallest positive gives 1.
    const auto ordered = [](double v) {
        std::int64_t i;
        std::memcpy(&i, &v, sizeof i);
        return i < 0 ? std::numeric_limits<std::int64_t>::min() - i : i;
    };
    const std::int64_t d = ordered(a) - ordered(b);
    return d < 0 ? -d : d;
}

TEST(TrigTest, AgreesWithTheSystemLibraryToAUnitOrTwoInTheLastPlace) {
    std::mt19937_64 random(7);
    for (int k = 0; k < 200000; ++k) {
        // The shift keeps 53 random bits, as many as a double holds exactly, so the fraction lies
        // in [0, 1) and the angle runs from -12 up to 12, nearly two turns each way.
        const double angle = -12 + 24 * static_cast<double>(random() >> 11) * 0x1.0p-53;
        ASSERT_LE(UlpDistance(game::Sin(angle), std::sin(angle)), 1) << angle;
        ASSERT_LE(UlpDistance(game::Cos(angle), std::cos(angle)), 1) << angle;
        // A fraction in [-0.5, 0.5) times a power of two from -40 to 39, so that slopes both close
        // to zero and up to 2^38 in size are tried.
        const double slope = std::ldexp(static_cast<double>(random() >> 11) * 0x1.0p-53 - 0.5,
                                        static_cast<int>(random() % 80) - 40);
        ASSERT_LE(UlpDistance(game::ArcTan(slope), std::atan(slope)), 1) << slope;
    }
}

TEST(TrigTest, TheGamesOwnAnglesAndTheEdgesOfTheRange) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(game::Sin(0), 0);
    EXPECT_EQ(game::Cos(0), 1);
    EXPECT_EQ(game::ArcTan(0), 0);
    EXPECT_EQ(game::ArcTan(inf), 1.57079632679489655800e+00);
    EXPECT_EQ(game::ArcTan(-inf), -1.57079632679489655800e+00);
    EXPECT_TRUE(std::isnan(game::Sin(inf)) && std::isnan(game::Cos(-inf)));
    EXPECT_TRUE(std::isnan(game::ArcTan(std::nan(""))));
    // An angle this large is right only if the whole turns are taken off with far more digits of
    // pi than a double has.
    EXPECT_NEAR(game::Sin(1e300), std::sin(1e300), 1e-15);

    // The bits every machine must give for the game's own angles: a half turn, a key's turn,
    // a computer's aim, and pi / 4.
    struct Pinned {
        double angle, sin, cos, atan;
    };
    for (const Pinned p : {Pinned{0x1.921fafc8b007ap+1, 0x1.5ee4b2791a46fp-21,
                                  -0x1.ffffffffff87cp-1, 0x1.433b892fec2b3p+0},
                           Pinned{0x1.1df4722d4405fp-5, 0x1.1de594a6574f8p-5, 0x1.ffb027877439fp-1,
                                  0x1.1dd6bc3804b18p-5},
                           Pinned{0x1.945b98ad0a8fbp+1, -0x1.1dedfd125f81p-6, -0x1.ffec09e037125p-1,
                                  0x1.43a43d1a3c177p+0},
                           Pinned{0x1.921fb54442d18p-1, 0x1.6a09e667f3bccp-1, 0x1.6a09e667f3bcdp-1,
                                  0x1.54e04c05d06ap-1}}) {
        // Compared for equality, not nearness: hexadecimal literals name each double exactly, so a
        // difference in the last bit fails.
        EXPECT_EQ(game::Sin(p.angle), p.sin) << p.angle;
        EXPECT_EQ(game::Cos(p.angle), p.cos) << p.angle;
        EXPECT_EQ(game::ArcTan(p.angle), p.atan) << p.angle;
    }
}

}  // namespace
