// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "Fixture.h"

namespace {

using testing_support::TGameTest;

// Checks when a cushion segment turns a ball back and with what velocity. Each case places ball 1,
// gives it a speed and calls the reflection directly, with no tick run, so only the velocity is
// compared. The ball's centre, not its edge, has to meet the segment.
class CushionTest : public TGameTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(CushionTest, MirrorsTheVelocityWhenThisTicksStepMeetsTheSegment) {
    struct Case {
        const char* what;
        double x, y, vx, vy;
        int X, Y, DX, DY;
        double vx2, vy2;
    };
    // A cushion is a start point and an extent, so the first one runs from x 90 to 365, its far
    // end included. In the first case the line is 10 away and the step 15, hence u = 2/3; u = 0
    // and u = 1 still count as meeting.
    const Case cases[] = {
        {"crossing at u 2/3", 100, 70, 0, -15, 90, 60, 275, 0, 0, 15},
        {"line beyond the step", 100, 70, 0, -5, 90, 60, 275, 0, 0, -5},
        {"centre on the line", 100, 60, 0, -5, 90, 60, 275, 0, 0, 5},
        {"end of the step on the line", 100, 65, 0, -5, 90, 60, 275, 0, 0, 5},
        {"at the segment's end", 365, 70, 0, -15, 90, 60, 275, 0, 0, 15},
        {"just beyond the end", 365.01, 70, 0, -15, 90, 60, 275, 0, 0, -15},
        {"just before the start", 89.99, 70, 0, -15, 90, 60, 275, 0, 0, -15},
        {"parallel", 100, 60, 10, 0, 90, 60, 275, 0, 10, 0},
        {"at rest", 100, 60, 0, 0, 90, 60, 275, 0, 0, 0},
        {"segment of length zero", 100, 60, 0, -5, 100, 60, 0, 0, 0, -5},
        {"diagonal jaw", 80, 48, -10, 0, 90, 60, -50, -40, -90.0 / 41, -400.0 / 41},
        {"jaw reversed", 80, 48, -10, 0, 40, 20, 50, 40, -90.0 / 41, -400.0 / 41},
    };
    for (const Case& c : cases) {
        Ball(1).SetPos({c.x, c.y});
        Ball(1).SetSpeed(c.vx, c.vy);
        game::ReflectCushion(Ball(1), game::TCushion({c.X, c.Y, c.DX, c.DY}));
        EXPECT_NEAR(Ball(1).VX(), c.vx2, 1e-12) << c.what;
        EXPECT_NEAR(Ball(1).VY(), c.vy2, 1e-12) << c.what;
    }
}

TEST_F(CushionTest, AReflectionKeepsTheSpeed) {
    Ball(1).SetPos({80, 48});
    Ball(1).SetSpeed(-10, 0);
    game::ReflectCushion(Ball(1), game::TCushion({90, 60, -50, -40}));
    // The squares add up to (90 * 90 + 400 * 400) / (41 * 41) = 100.
    EXPECT_NEAR(std::sqrt(Ball(1).VX() * Ball(1).VX() + Ball(1).VY() * Ball(1).VY()), 10, 1e-12);
}

}  // namespace
