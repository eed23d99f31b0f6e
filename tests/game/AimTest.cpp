// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

#include "Fixture.h"
#include "game/Aim.h"

namespace {

using testing_support::TGameTest;

class AimTest : public TGameTest {
protected:
    void SetUp() override {
        Start();
        ClearTable();
        Ball(1).SetPos({400, 260});
    }
    void PointAt(double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        S().Cue.Dir = {std::cos(a), -std::sin(a)};
    }
    // How far the cue's line passes from a ball's centre.
    double Miss(int ball) {
        const double rx = Ball(ball).X() - Ball(1).X(), ry = Ball(ball).Y() - Ball(1).Y();
        return std::abs(rx * S().Cue.DirY() - ry * S().Cue.DirX());
    }
};

TEST_F(AimTest, TheCueNamesTheFirstBallOnItsLineOrTheCushion) {
    struct TPlace {
        int ball;
        double x, y;
    };
    struct TCase {
        const char* what;
        std::vector<TPlace> balls;
        double degrees;
        int seen;
        game::TCushionSide cushion;
    };
    // The radius is 12: centres closer than 24 to the line touch the cue ball on its way.
    const std::vector<TCase> cases = {
        {"nothing: right", {}, 0, 0, game::csRight},
        {"nothing: up", {}, 90, 0, game::csTop},
        {"nothing: left", {}, 180, 0, game::csLeft},
        {"nothing: down", {}, 270, 0, game::csBottom},
        {"straight ahead", {{5, 600, 260}}, 0, 5, {}},
        {"grazed", {{5, 600, 283.5}}, 0, 5, {}},
        {"passed by", {{5, 600, 284.5}}, 0, 0, game::csRight},
        {"behind", {{5, 200, 260}}, 0, 0, game::csRight},
        {"the nearer of two", {{7, 650, 260}, {3, 500, 265}}, 0, 3, {}},
        {"the one met first, not the nearer centre", {{4, 505, 260}, {6, 500, 283}}, 0, 4, {}},
        {"up and to the left", {{9, 300, 160}}, 135, 9, {}},
        {"parked off the table", {{2, 1000, 260}}, 0, 0, game::csRight},
        // Off the axes, the cushion whose line comes first, not the other one met later.
        {"nothing: right, a little up", {}, 10, 0, game::csRight},
        {"nothing: right, a little down", {}, 350, 0, game::csRight},
        {"nothing: up, a little left", {}, 100, 0, game::csTop},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTable();
        for (const TPlace& p : c.balls) Ball(p.ball).SetPos({p.x, p.y});
        PointAt(c.degrees);
        const game::TAimView view = game::LookAlongCue(S());
        EXPECT_EQ(view.Ball, c.seen);
        if (c.seen == 0) {
            EXPECT_EQ(view.Cushion, c.cushion);
        }
        EXPECT_NEAR(view.Degrees, c.degrees, 1e-9);
    }
    // Just below the right: a turn, not a negative angle; a hair below it reads 0, not 360.
    PointAt(-0.5);
    EXPECT_NEAR(game::LookAlongCue(S()).Degrees, 359.5, 1e-9);
    S().Cue.Dir = {1, 1e-17};
    EXPECT_EQ(game::LookAlongCue(S()).Degrees, 0);

    // A cue ball on a cushion's line, pointing out over it: that cushion, not the next one.
    ClearTable();
    for (const auto& [x, y, degrees, cushion] :
         std::vector<std::tuple<double, double, double, game::TCushionSide>>{
             {game::CushionRight, 260, 10, game::csRight},
             {game::CushionLeft, 260, 170, game::csLeft},
             {400, game::CushionTop, 80, game::csTop},
             {400, game::CushionBottom, 280, game::csBottom}}) {
        SCOPED_TRACE(degrees);
        Ball(1).SetPos({x, y});
        PointAt(degrees);
        EXPECT_EQ(game::LookAlongCue(S()).Cushion, cushion);
    }
}

TEST_F(AimTest, ObjectBallsFollowEachOtherByNumberRoundTheTable) {
    for (const int i : {3, 6, 10}) Ball(i).SetPos({100.0 + 50 * i, 300});
    struct TCase {
        int from, step, next;
    };
    for (const TCase& c : std::vector<TCase>{{0, 1, 3},
                                             {0, -1, 10},
                                             {3, 1, 6},
                                             {6, -1, 3},
                                             {10, 1, 3},
                                             {3, -1, 10},
                                             {4, 1, 6},  // from a ball gone from the table
                                             {4, -1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.step);
        EXPECT_EQ(game::ObjectBallAfter(S(), c.from, c.step), c.next);
    }
    // From the lowest number there is, on to the next; back from a cushion to the highest.
    Ball(2).SetPos({200, 400});
    EXPECT_EQ(game::ObjectBallAfter(S(), 2, 1), 3);
    EXPECT_EQ(game::ObjectBallAfter(S(), 3, -1), 2);
    Ball(11).SetPos({700, 400});
    EXPECT_EQ(game::ObjectBallAfter(S(), 0, -1), 11);
    EXPECT_EQ(game::ObjectBallAfter(S(), 11, 1), 2);
    ClearTable();
    Ball(8).SetPos({500, 300});
    EXPECT_EQ(game::ObjectBallAfter(S(), 8, 1), 8);  // the last one left, again
    ClearTable();
    EXPECT_EQ(game::ObjectBallAfter(S(), 0, 1), 0);
}

TEST_F(AimTest, TheAimKeyPointsStraightAtEachBallInTurnEvenPastOneInTheWay) {
    // Ball 3 lies on the way to ball 5; ball 8 straight below the cue ball.
    Ball(3).SetPos({500, 260});
    Ball(5).SetPos({700, 262});
    Ball(8).SetPos({400, 400});
    S().ShotForce = 7;
    PointAt(90);  // at the cushion: the next is the lowest number
    struct TStep {
        int step, aimed, seen;
    };
    for (const TStep& s :
         std::vector<TStep>{{1, 3, 3}, {1, 5, 3}, {1, 8, 8}, {1, 3, 3}, {-1, 8, 8}, {-1, 5, 3}}) {
        SCOPED_TRACE(testing::Message() << "to " << s.aimed);
        Game.AimAtObjectBall(s.step);
        EXPECT_LT(Miss(s.aimed), 1e-3);
        EXPECT_EQ(game::LookAlongCue(S()).Ball, s.seen);
        // Laid back by the force, as after a press on the table.
        const game::TPointD& tip = S().Cue.Points[2];
        const double gap = std::hypot(tip.X - Ball(1).X(), tip.Y - Ball(1).Y());
        EXPECT_NEAR(gap, std::hypot(20 + 7, 1), 1e-3);
    }
    // Turned by hand in between, the next ball follows the one the cue now points at.
    PointAt(0);
    Game.AimAtObjectBall(1);
    EXPECT_LT(Miss(5), 1e-3);

    // Nothing moves while the balls roll.
    S().Phase = game::phRolling;
    const game::TPointD before = S().Cue.Dir;
    Game.AimAtObjectBall(1);
    Game.TurnCueFinely(1);
    EXPECT_EQ(S().Cue.Dir.X, before.X);
    EXPECT_EQ(S().Cue.Dir.Y, before.Y);
}

TEST_F(AimTest, TenFineTurnsMakeOneArrowTurn) {
    Rules.CueReset();
    for (int k = 0; k < 10; ++k) Game.TurnCueFinely(1);
    const game::TPointD fine = S().Cue.Dir;
    Rules.CueReset();
    Game.Command(game::TCommand::TurnRight);
    EXPECT_NEAR(fine.X, S().Cue.Dir.X, 1e-12);
    EXPECT_NEAR(fine.Y, S().Cue.Dir.Y, 1e-12);
    Game.TurnCueFinely(-1);
    EXPECT_NEAR(game::LookAlongCue(S()).Degrees,
                360 - 0.9 * game::TurnStep * 180 / std::numbers::pi, 1e-9);
}

}  // namespace
