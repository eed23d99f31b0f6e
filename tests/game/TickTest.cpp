// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "Fixture.h"

namespace {

using testing_support::TGameTest;

class TickTest : public TGameTest {
protected:
    void SetUp() override {
        Start();
        ClearTable();
    }
    void Tick() { Driver.Fire(game::TTimerId::Timer1); }
    void Roll(int i, double x, double y, double vx, double vy) {
        Ball(i).SetPos({x, y});
        Ball(i).SetSpeed(vx, vy);
        Window.SetTimerEnabled(game::TTimerId::Timer1, true);
        S().Phase = game::phRolling;
    }
};

TEST_F(TickTest, LoneBallRollsNineteenTicksAndTheTwentiethEndsTheShot) {
    Ball(2).SetPos({600, 400});  // one object ball left keeps the game going
    Roll(1, 215, 260, 2, 0);
    for (int tick = 1; tick <= 19; ++tick) {
        const double before = Ball(1).X();
        Tick();
        EXPECT_GT(Ball(1).X(), before) << "tick " << tick;
        EXPECT_TRUE(Window.Timers[0].Enabled);
    }
    Tick();
    EXPECT_FALSE(Window.Timers[0].Enabled);
    EXPECT_EQ(S().Phase, game::phAiming);
    EXPECT_NEAR(Ball(1).X(), 239.32, 1e-9);
    EXPECT_EQ(Ball(1).Y(), 260);
    EXPECT_EQ(Ball(1).VX(), 0);
}

TEST_F(TickTest, SlowBallMovesOnceMoreAndStopsWithoutMoving) {
    Roll(1, 300, 260, 0.6, 0);
    Tick();
    EXPECT_NEAR(Ball(1).X(), 300.6, 1e-12);
    EXPECT_NEAR(Ball(1).VX(), 0.52, 1e-12);
    Tick();
    EXPECT_NEAR(Ball(1).X(), 301.12, 1e-12);
    Tick();  // 0.44 is below the stop speed: set to rest before it moves
    EXPECT_NEAR(Ball(1).X(), 301.12, 1e-12);
    EXPECT_EQ(Ball(1).VX(), 0);
    EXPECT_FALSE(Window.Timers[0].Enabled);
}

TEST_F(TickTest, ASpeedOfExactlyHalfAPixelCountsAsStopped) {
    Roll(1, 300, 260, 0.3, 0.4);
    Tick();
    EXPECT_EQ(Ball(1).X(), 300);
    EXPECT_EQ(Ball(1).VX(), 0);
    EXPECT_FALSE(Window.Timers[0].Enabled);
}

TEST_F(TickTest, OnlyBallsOutsideTheFreeZoneMeetTheCushions) {
    // The zone's edges are inside it; a hair outside, a ball heading into the right cushion
    // within the same tick would turn back.
    struct Case {
        double x, y, vx;
        bool reflected;
    };
    for (const Case c : {Case{700, 300, 60, false}, Case{700.01, 300, 60, true},
                         Case{150, 300, -100, false}, Case{149.99, 300, -100, true}}) {
        Roll(1, c.x, c.y, c.vx, 0);
        Tick();
        const bool turnedBack = (Ball(1).VX() > 0) != (c.vx > 0);
        EXPECT_EQ(turnedBack, c.reflected) << "x " << c.x;
        Window.SetTimerEnabled(game::TTimerId::Timer1, false);
    }
}

TEST_F(TickTest, BallThatStopsOverAPocketStaysThere) {
    Roll(2, 30, 40, 0.4, 0);
    Tick();
    EXPECT_EQ(Ball(2).X(), 30);
    EXPECT_EQ(S().Score[0], 0);
}

TEST_F(TickTest, TouchingBallsAtRestPartSoALaterShotCanMeetThemAgain) {
    Ball(2).SetPos({400, 260});
    Ball(3).SetPos({410, 260});
    Roll(4, 400, 300, 0.1, 0);  // nothing moves: the shot ends at once
    S().SetContact(2, 3, true);
    Tick();
    EXPECT_FALSE(S().Contact(2, 3));
}

TEST_F(TickTest, BallSlowedByAContactAfterItsTurnStillMovesOnce) {
    // Ball 3 rolls slowly into ball 2 and is slowed to 0.2 in its own turn of pass 1: it still
    // moves by that in pass 3, and rests without moving in the next tick.
    Roll(2, 400, 260, 0, 0);
    Roll(3, 423, 260, -0.8, 0);
    S().Restitution = 0.5;
    Tick();
    EXPECT_NEAR(Ball(2).VX(), -0.52, 1e-12);
    EXPECT_NEAR(Ball(2).X(), 399.4, 1e-12);
    EXPECT_NEAR(Ball(3).VX(), -0.2, 1e-12);
    EXPECT_NEAR(Ball(3).X(), 422.8, 1e-12);
    Tick();
    EXPECT_EQ(Ball(3).VX(), 0);  // met as stopped in pass 1: rests without moving
    EXPECT_NEAR(Ball(3).X(), 422.8, 1e-12);
}

TEST_F(TickTest, FrictionAboveOneStillEndsTheShot) {
    S().Friction = 1.5;
    Roll(1, 300, 260, 0.8, 0);  // would otherwise swap between 0.8 and -0.7 for ever
    EXPECT_LT(RollToEnd(1000), 1000);
    EXPECT_EQ(Ball(1).VX(), 0);
    EXPECT_FALSE(Window.Timers[0].Enabled);
}

TEST(FrictionTest, AFrictionAboveOneStopsABallNoFasterThanItAndSlowsAFasterOne) {
    const double equal = std::sqrt(0.1 * 0.1 + 1.3 * 1.3);  // where v - v F / s is not exactly 0
    struct Case {
        const char* what;
        double vx, vy, friction, vx2, vy2;
    };
    for (const Case c : {Case{"slower", 0.6, 0.8, 1.5, 0, 0},
                         {"exactly as fast", 0.1, 1.3, equal, 0, 0},
                         {"faster", 3, 4, 1.5, 2.1, 2.8}}) {
        game::TBall ball;
        ball.SetSpeed(c.vx, c.vy);
        game::ApplyFriction(ball, c.friction);
        EXPECT_EQ(ball.VX(), c.vx2) << c.what;
        EXPECT_NEAR(ball.VY(), c.vy2, 1e-15) << c.what;
    }
}

TEST_F(TickTest, FrictionOfZeroOrBelowNeverSlowsABallAndHarmsNothing) {
    struct Case {
        double friction, speedAfter10;
    };
    for (const Case c : {Case{0, 5}, {-0.5, 10}, {-1e300, -1}}) {
        Game.NewGame();
        ClearTable();
        S().Friction = c.friction;
        Roll(1, 300, 260, 3, 4);
        for (int t = 0; t < 10; ++t) Tick();
        if (c.speedAfter10 > 0) {
            EXPECT_NEAR(std::sqrt(Ball(1).VX() * Ball(1).VX() + Ball(1).VY() * Ball(1).VY()),
                        c.speedAfter10, 1e-9);
        }
        // Rolling on for ever, or flung off the picture and put back: never NaN.
        for (int t = 0; t < 5000; ++t) Tick();
        for (const double v : {Ball(1).X(), Ball(1).Y(), Ball(1).VX(), Ball(1).VY()})
            EXPECT_FALSE(std::isnan(v)) << c.friction;
    }
}

TEST_F(TickTest, EveryTickPaintsAWholeFrameWithoutTheCue) {
    Roll(1, 300, 260, 5, 0);
    const int covers = Window.Table.Covers;
    Tick();
    EXPECT_EQ(Window.Table.Covers, covers + 1);
    EXPECT_EQ(Window.Table.Polygons, 0);
    EXPECT_EQ(Window.Table.Placements.size(), 12u);
}

}  // namespace
