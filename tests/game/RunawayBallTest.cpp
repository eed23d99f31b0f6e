// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <limits>

#include "Fixture.h"

namespace {

using testing_support::TGameTest;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(BallSpeedTest, EachComponentStaysWithinTenThousandAndNaNBecomesZero) {
    struct Case {
        double vx, vy, keptX, keptY;
    };
    for (const Case c : {Case{25, -17.5, 25, -17.5},
                         {10000, -10000, 10000, -10000},
                         {10000.000000000002, -1e154, 10000, -10000},
                         {1e308, -inf, 10000, -10000},
                         {inf, nan, 10000, 0},
                         {-nan, 1e-320, 0, 1e-320}}) {
        game::TBall ball;
        ball.SetSpeed(c.vx, c.vy);
        EXPECT_EQ(ball.VX(), c.keptX) << c.vx;
        EXPECT_EQ(ball.VY(), c.keptY) << c.vy;
    }
}

class RunawayBallTest : public TGameTest {
protected:
    void SetUp() override {
        Start();
        ClearTable();
    }
};

TEST_F(RunawayBallTest, AMovingObjectBallOnOrBeyondTheEdgeRestsThereAndScoresNothing) {
    // (400, 0) and (400, 520) lie within the middle pockets' radius: the edge comes first.
    for (const auto& [x, y] : {std::pair{0.0, 200.0},
                               {-3.0, 200.0},
                               {800.0, 200.0},
                               {1e300, 1e300},
                               {400.0, 0.0},
                               {400.0, -5.0},
                               {400.0, 520.0}}) {
        Ball(2).SetPos({x, y});
        Ball(2).SetSpeed(10000, -10000);
        Rules.PocketBall(2);
        EXPECT_EQ(Ball(2).X(), x);
        EXPECT_EQ(Ball(2).Y(), y);
        EXPECT_EQ(Ball(2).VX(), 0) << x << "," << y;
        EXPECT_EQ(Ball(2).VY(), 0);
        EXPECT_EQ(S().Score[0], 0) << x << "," << y;
    }
    EXPECT_TRUE(Window.Strips[0].Placements.empty());
    // Just inside the edge the pocket still takes it.
    Ball(2).SetPos({400, 1});
    Ball(2).SetSpeed(1, 0);
    Rules.PocketBall(2);
    EXPECT_EQ(S().Score[0], 1);
}

TEST_F(RunawayBallTest, ABallThrownOffThePictureEndsTheShotAndTheGameCanGoOn) {
    // A restitution this large sends the struck ball off at the velocity limit.
    S().Restitution = 1e308;
    Ball(2).SetPos({300, 260});
    Strike(25);
    const int ticks = RollToEnd(1000);
    EXPECT_LT(ticks, 1000);
    EXPECT_FALSE(game::OnTable(Ball(2)));
    EXPECT_EQ(Ball(2).VX(), 0);
    EXPECT_EQ(S().Phase, game::phGameOver);  // no object ball is left on the table
    for (const game::TBall& b : S().Balls) EXPECT_TRUE(std::isfinite(b.X() + b.Y()));
    for (const game::TPointD& p : S().Cue.Points) EXPECT_TRUE(std::isfinite(p.X + p.Y));
}

}  // namespace

// The bound can fall on the tick that carries the cue ball off the picture, before any pass
// could put it back: the shot's end puts it on its spot, or no shot could follow.
TEST_F(RunawayBallTest, ACueBallOffThePictureAtTheBoundGoesBackToItsSpot) {
    ClearTable();
    Ball(11).SetPos({400, 260});  // a ball left, so the game goes on
    Game.SetFriction(0);
    Strike(2);
    S().ShotTicks = game::MaxShotTicks - 1;
    Ball(1).SetPos({797, 260});
    Ball(1).SetSpeed(5, 0);
    EXPECT_EQ(RollToEnd(10), 1);
    EXPECT_EQ(Ball(1).X(), 215);
    EXPECT_EQ(Ball(1).Y(), 260);
    EXPECT_EQ(Ball(1).VX(), 0);
    EXPECT_EQ(S().CurrentPlayer, 1);  // a lost cue ball passes the turn
}

// Settings under which balls roll for ever: no friction, or a friction that speeds them up,
// or a restitution that gives more than the loss takes. Each shot still ends, at the latest
// at the bound, on a table that can be played on: every ball at rest, the cue ball on it.
TEST_F(RunawayBallTest, ASettingThatNeverStopsTheBallsStillEndsEveryShot) {
    struct Case {
        double friction, restitution;
    };
    for (const Case c : {Case{-0.08, 0.8}, {-0.001, 0.8}, {0, 1}, {1e-9, 1.2}}) {
        SCOPED_TRACE(testing::Message()
                     << "friction " << c.friction << ", restitution " << c.restitution);
        Game.NewGame();
        Game.SetFriction(c.friction);
        Game.SetRestitution(c.restitution);
        int longest = 0;
        for (int shot = 0; shot < 2 && S().Phase != game::phGameOver; ++shot) {
            Strike(25);
            const int ticks = RollToEnd(game::MaxShotTicks + 1);
            longest = std::max(longest, ticks);
            EXPECT_FALSE(Window.Timers[0].Enabled);
            EXPECT_NE(S().Phase, game::phRolling);
            for (const game::TBall& b : S().Balls) EXPECT_TRUE(b.VX() == 0 && b.VY() == 0);
            EXPECT_TRUE(game::OnTable(Ball(1)));
        }
        EXPECT_EQ(longest, game::MaxShotTicks);  // it was the bound that ended a shot
    }
}
