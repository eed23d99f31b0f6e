// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "Fixture.h"

namespace {

using testing_support::TGameTest;

class CollisionTest : public TGameTest {
protected:
    void SetUp() override { Start(); }  // BallRadius 12: contact below 24
    // Ball i at (xi, 260) moving (vxi, vyi) against ball j at (xj, yj) moving (vxj, vyj).
    void Collide(double xi, double yi, double vxi, double vyi, double xj, double yj, double vxj,
                 double vyj) {
        Ball(1).SetPos({xi, yi});
        Ball(1).SetSpeed(vxi, vyi);
        Ball(2).SetPos({xj, yj});
        Ball(2).SetSpeed(vxj, vyj);
        game::CollideBalls(S(), {.Mover = 1, .Other = 2});
    }
};

TEST_F(CollisionTest, ExchangesTheNormalComponentsWithTheRestitutionsLoss) {
    struct Case {
        double e, vyi, vxi2, vyi2, vxj2;
    };
    // Head-on for three restitutions, then glancing: the tangential part stays with ball i.
    for (const Case c : {Case{0.8, 0, 1, 0, 9}, Case{0.5, 0, 2.5, 0, 7.5}, Case{1, 0, 0, 0, 10},
                         Case{0.8, 4, 1, 4, 9}}) {
        S().Restitution = c.e;
        S().SetContact(1, 2, false);
        Collide(100, 260, 10, c.vyi, 123.9, 260, 0, 0);
        EXPECT_NEAR(Ball(1).VX(), c.vxi2, 1e-12) << "e " << c.e;
        EXPECT_NEAR(Ball(1).VY(), c.vyi2, 1e-12);
        EXPECT_NEAR(Ball(2).VX(), c.vxj2, 1e-12);
        EXPECT_NEAR(Ball(2).VY(), 0, 1e-12);
        EXPECT_TRUE(S().Contact(1, 2) && S().Contact(2, 1));
    }
}

TEST_F(CollisionTest, CentresExactlyTwoRadiiApartAreNoContact) {
    S().SetContact(1, 2, true);
    Collide(100, 260, 10, 0, 124, 260, 0, 0);
    EXPECT_FALSE(S().Contact(1, 2) || S().Contact(2, 1));
    EXPECT_EQ(Ball(1).VX(), 10);
}

TEST_F(CollisionTest, AResolvedContactIsLeftAloneWhileTheBallsOverlap) {
    S().SetContact(1, 2, true);
    Collide(100, 260, 10, 0, 110, 260, -3, 0);
    EXPECT_EQ(Ball(1).VX(), 10);
    EXPECT_EQ(Ball(2).VX(), -3);
    EXPECT_TRUE(S().Contact(1, 2));
}

TEST_F(CollisionTest, ABallMovingAwayFromARestingOneExchangesNothing) {
    Collide(100, 260, -10, 2, 110, 260, 0, 0);
    EXPECT_EQ(Ball(1).VX(), -10);
    EXPECT_NEAR(Ball(1).VY(), 2, 1e-15);
    EXPECT_EQ(Ball(2).VX(), 0);
    EXPECT_EQ(Ball(2).VY(), 0);
    EXPECT_TRUE(S().Contact(1, 2));
    // And the other way round: the resting ball is i, the leaving ball j.
    S().SetContact(1, 2, false);
    Collide(100, 260, 0, 0, 110, 260, 10, 0);
    EXPECT_EQ(Ball(1).VX(), 0);
    EXPECT_EQ(Ball(2).VX(), 10);
}

TEST_F(CollisionTest, CoincidentCentresNeverGiveNaN) {
    struct Case {
        double vxi, vyi, vxj, vyj, vxi2, vxj2;
    };
    // Along ball i's motion, else against ball j's; two resting balls stay at rest.
    for (const Case c : {Case{10, 0, 0, 0, 1, 9}, Case{0, 0, -10, 0, -9, -1},
                         Case{0, 0, 0, 0, 0, 0}, Case{1e-320, 0, 0, 0, 0, 0}}) {
        S().SetContact(1, 2, false);
        Collide(300, 260, c.vxi, c.vyi, 300, 260, c.vxj, c.vyj);
        for (const double v : {Ball(1).VX(), Ball(1).VY(), Ball(2).VX(), Ball(2).VY()})
            EXPECT_FALSE(std::isnan(v)) << c.vxi << " " << c.vxj;
        EXPECT_NEAR(Ball(1).VX(), c.vxi2, 1e-12);
        EXPECT_NEAR(Ball(2).VX(), c.vxj2, 1e-12);
        EXPECT_TRUE(S().Contact(1, 2));
    }
}

TEST_F(CollisionTest, ABreakPassesTheSpeedOnAndKeepsEveryBallFinite) {
    Strike(25);
    RollToEnd();
    for (int i = 1; i <= game::BallCount; ++i) {
        EXPECT_TRUE(std::isfinite(Ball(i).X()) && std::isfinite(Ball(i).Y())) << i;
    }
    EXPECT_NE(Ball(2).X(), 500);  // the tip of the arrowhead was struck away
}

}  // namespace
