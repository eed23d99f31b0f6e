// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "Fixture.h"

namespace {

using testing_support::TGameTest;

// Feeds key commands, presses and force changes to a freshly started game and checks the cue, the
// cue ball and the timers. The cue ball starts at (215, 260) with the cue pointing right, its tip
// at x 195; y grows downwards, so a positive DirY points down. Most checks read the state straight
// after the input, with no tick run; only the last test rolls a shot to its end.
class ShotInputTest : public TGameTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(ShotInputTest, SpaceStrikesAlongTheCueWithTheForce) {
    // Stale values, as if left by an earlier shot; the strike must replace both.
    S().ScoreAtShot = 9;
    S().CueBallLost[0] = true;
    Strike(2);
    EXPECT_EQ(Ball(1).VX(), 2);
    EXPECT_EQ(Ball(1).VY(), 0);
    EXPECT_EQ(S().Phase, game::phRolling);
    EXPECT_EQ(S().ScoreAtShot, 0);
    EXPECT_FALSE(S().CueBallLost[0]);
    EXPECT_TRUE(Window.Timers[0].Enabled);
    EXPECT_EQ(S().PrevForce, 2);
    EXPECT_DOUBLE_EQ(S().Cue.Points[2].X, 195 + 2);  // pushed forward by the force
}

// The half turn is 3.141592, about 6.5e-7 short of pi, so at force 25 the ball gets 25 · 6.5e-7 =
// 1.63e-5 downwards.
TEST_F(ShotInputTest, AHalfTurnedCueAtForce25StrikesAlmostStraightLeft) {
    Game.Command(game::TCommand::TurnAround);
    Strike(25);
    EXPECT_NEAR(Ball(1).VX(), -25, 1e-9);
    EXPECT_GT(Ball(1).VY(), 1.5e-5);
    EXPECT_LT(Ball(1).VY(), 1.7e-5);
}

TEST_F(ShotInputTest, KeysTurnAndStrikeOnlyWhileAiming) {
    struct Case {
        game::TCommand key;
        double dirY;  // after the key, while aiming
    };
    for (const Case c : {Case{game::TCommand::TurnLeft, std::sin(-0.0349066)},
                         {game::TCommand::TurnRight, std::sin(0.0349066)},
                         {game::TCommand::TurnAround, std::sin(3.141592)},
                         {game::TCommand::TurnAround, std::sin(3.141592)},
                         {game::TCommand::None, 0}}) {
        for (const game::TGamePhase phase : {game::phAiming, game::phRolling, game::phGameOver}) {
            // Lays the cue back to the right, so each key starts from DirY 0 and turns don't add
            // up between cases.
            Rules.CueReset();
            S().Phase = phase;
            Game.Command(c.key);
            EXPECT_NEAR(S().Cue.DirY(), phase == game::phAiming ? c.dirY : 0, 1e-12)
                << int(c.key) << " in phase " << int(phase);
        }
    }
    for (const game::TGamePhase phase : {game::phRolling, game::phGameOver}) {
        S().Phase = phase;
        Game.Command(game::TCommand::Strike);
        EXPECT_EQ(Ball(1).VX(), 0);
        EXPECT_FALSE(Window.Timers[0].Enabled);
    }
    EXPECT_FALSE(Window.Closed);
    S().Phase = game::phRolling;
    Game.Command(game::TCommand::Quit);
    EXPECT_TRUE(Window.Closed);
}

// Two half turns make 6.283184, about 1.3e-6 short of a full turn. The cosine differs from 1 by
// less than 1e-12, but the sine is not zero.
TEST_F(ShotInputTest, UpTwiceIsCloseToButNotAFullTurn) {
    Game.Command(game::TCommand::TurnAround);
    Game.Command(game::TCommand::TurnAround);
    EXPECT_NEAR(S().Cue.DirX(), 1, 1e-12);
    EXPECT_NE(S().Cue.DirY(), 0);
}

TEST_F(ShotInputTest, APressAimsTheCueFromTheBallAtThePressedPoint) {
    Game.SetForce(6);
    Game.AimAt({315, 360});  // down-right at 45 degrees
    EXPECT_NEAR(S().Cue.DirX(), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(S().Cue.DirY(), std::sqrt(0.5), 1e-12);
    // Point 6 stays 20 behind the ball's centre whatever the force; the tip, midway between points
    // 2 and 3, also moves back by the force, to 20 + 6 = 26.
    EXPECT_NEAR(S().Cue.Points[6].X, 215 - 20 * std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(S().Cue.Points[2].X - S().CueRest[2].X, 0, 0);
    // Drawn back by the force behind the ball.
    const double tipX = (S().Cue.Points[2].X + S().Cue.Points[3].X) / 2;
    EXPECT_NEAR(tipX, 215 - 26 * std::sqrt(0.5), 1e-9);

    Game.AimAt({100, 260});  // to the left: the half turn of 3.141592
    EXPECT_NEAR(S().Cue.DirX(), std::cos(3.141592), 1e-15);

    Game.AimAt({216, 0});  // far above, a pixel right: pointing up, below the ball
    EXPECT_LT(S().Cue.DirY(), -0.9999);
    EXPECT_GT(S().Cue.Points[6].Y, 260);
}

TEST_F(ShotInputTest, APressStraightAboveTheBallLaysTheCueBackWithoutRepainting) {
    // Turns the cue away first, so that laying it back is a visible change.
    Game.AimAt({300, 200});
    const int covers = Window.Table.Covers;
    // The press has the same x as the ball, so the horizontal offset is 0, a case handled apart
    // from other aims.
    Game.AimAt({215, 100});
    EXPECT_EQ(S().Cue.DirX(), 1);
    EXPECT_EQ(S().Cue.Points[2].X, 195);
    EXPECT_EQ(Window.Table.Covers, covers);
}

TEST_F(ShotInputTest, TheForceDrawsTheCueBackByItsChange) {
    Game.SetForce(25);
    EXPECT_EQ(Window.ForceText, "25");
    EXPECT_EQ(S().ShotForce, 25);
    EXPECT_EQ(S().PrevForce, 25);
    // The starting force is 2, so only the change, 25 - 2 = 23, is added; setting 2 again takes it
    // all back.
    EXPECT_DOUBLE_EQ(S().Cue.Points[0].X, -65 - 23);
    Game.SetForce(2);
    EXPECT_DOUBLE_EQ(S().Cue.Points[0].X, -65);
}

TEST_F(ShotInputTest, TheForceChangedDuringARollDrawsTheNextCueBack) {
    ClearTable();
    Strike(10);
    // The force is changed after the strike, so the cue laid down at the end must use 4 and not
    // the 10 that was struck.
    Game.SetForce(4);
    RollToEnd();
    EXPECT_EQ(S().ShotForce, 4);
    EXPECT_DOUBLE_EQ(S().Cue.Points[2].X, Ball(1).X() - 20 - 4);
}

}  // namespace
