// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <limits>

#include "Fixture.h"
#include "game/Rounding.h"

namespace {

using testing_support::TGameTest;

// Each point sits just inside or just outside the limit. From a corner pocket centred on (30, 30),
// (51, 51) is 21·√2 = 29.7 away and in, while (52, 52) is 31.1 away and out. The two extreme
// points need care in the distance itself, since taking the differences and squares in int would
// overflow.
TEST(InPocketTest, ADistanceBelowThirtyIsInAndThirtyIsOut) {
    struct Case {
        int x, y;
        bool in;
    };
    for (const Case c : {Case{30, 59, true},
                         {30, 60, false},
                         {51, 51, true},
                         {52, 52, false},
                         {400, 49, true},
                         {400, 50, false},
                         {770, 490, true},
                         {400, 260, false},
                         {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), false},
                         {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), false}})
        EXPECT_EQ(game::InPocket({c.x, c.y}), c.in) << c.x << "," << c.y;
}

// Converting a double beyond the int range, or a NaN, to an integer is undefined in C++. So the
// expected results pin those inputs too: too large or infinite values stop at the nearest int32
// limit and NaN gives 0.
TEST(RoundingTest, HalvesGoToTheEvenNeighbourAndEveryDoubleIsDefined) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr auto lo = std::numeric_limits<std::int32_t>::min();
    constexpr auto hi = std::numeric_limits<std::int32_t>::max();
    struct Case {
        double value;
        std::int32_t rounded;
    };
    for (const Case c : {Case{100.5, 100},
                         {101.5, 102},
                         {2.5, 2},
                         {3.5, 4},
                         {-2.5, -2},
                         {54.5, 54},
                         {30.5, 30},
                         {55.5, 56},
                         {31.5, 32},
                         {239.4999, 239},
                         {1e300, hi},
                         {-1e300, lo},
                         {inf, hi},
                         {-inf, lo},
                         {std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(game::RoundHalfEven(c.value), c.rounded) << c.value;
}

// Tests either call Rules.PocketBall on a ball placed by hand, which checks one decision without a
// roll, or play a whole shot through Shot, which also runs the end-of-shot rules: turn, cue,
// computer and winner.
class RulesTest : public TGameTest {
protected:
    void SetUp() override {
        Start();
        ClearTable();
    }
    // A shot that ends in the next tick, with `object` balls and the cue ball (if `cueBall`)
    // dropping into pockets in it.
    void Shot(int objectBalls, bool cueBall, bool ballLeft = true) {
        // The strike comes first because it gives the cue ball its own speed along the cue. The
        // speeds and places set after it replace that, so the outcome doesn't depend on the aim or
        // the force.
        S().Force = 2;
        Game.Command(game::TCommand::Strike);
        Ball(1).SetSpeed(cueBall ? 1 : 0, 0);
        if (cueBall) Ball(1).SetPos({30, 30});
        // Object balls are taken from number 2 upwards, so up to nine of them leave ball 11 free
        // for the line below.
        for (int k = 0; k < objectBalls; ++k) {
            Ball(2 + k).SetPos({770, 490});
            Ball(2 + k).SetSpeed(1, 0);
        }
        // Ball 11 rests in the middle, clear of the pockets. Without it no object ball would be
        // left and the shot would end the game as well.
        if (ballLeft) Ball(11).SetPos({400, 260});
        RollToEnd();
    }
};

// The parking place counts the scores before the pot, 30 a ball from 1000: player 1's on x, player
// 2's on y. With 3:0 the first ball goes to (1090, 1000); with 3:1 the next goes to (1090, 1030).
// The strip is spaced by 30 as well, from 0.
TEST_F(RulesTest, PottedObjectBallIsParkedAndShownOnTheShootersStrip) {
    S().Score = {3, 0};
    // Players are numbered from 0, so this is player 2, and the pot must count in Score[1] and
    // show on Strips[1].
    S().CurrentPlayer = 1;
    Ball(5).SetPos({400, 49});
    Ball(5).SetSpeed(3, 0);
    Rules.PocketBall(5);
    EXPECT_EQ(Ball(5).X(), 1090);
    EXPECT_EQ(Ball(5).Y(), 1000);
    EXPECT_EQ(Ball(5).VX(), 0);
    EXPECT_EQ(S().Score, (std::array<std::uint8_t, 2>{3, 1}));
    ASSERT_EQ(Window.Strips[1].Placements.size(), 1u);
    EXPECT_EQ(Window.Strips[1].Placements[0].X, 0);
    EXPECT_EQ(Window.Strips[1].Placements[0].Picture, Game.Pictures().Ball(5));
    EXPECT_TRUE(Window.Strips[0].Placements.empty());

    Ball(6).SetPos({30, 30});
    Rules.PocketBall(6);
    EXPECT_EQ(Window.Strips[1].Placements.back().X, 30);
    EXPECT_EQ(Ball(6).X(), 1090);
    EXPECT_EQ(Ball(6).Y(), 1030);
}

TEST_F(RulesTest, TheCentreIsRoundedHalfToEvenBeforeThePocketTest) {
    // (54.5, 30.5) is tested as (54, 30), 24 from the top-left pocket; (55.5, 31.5) as (56, 32).
    Ball(2).SetPos({54.5, 30.5});
    Rules.PocketBall(2);
    EXPECT_EQ(S().Score[0], 1);
    // Unrounded, the centre is about 29.5 from the pocket and would be in, and cutting off the
    // fraction would give 59, also in. Only rounding first leaves this ball on the table.
    Ball(3).SetPos({59.5, 30.5});  // (60, 30): exactly 30 away
    Rules.PocketBall(3);
    EXPECT_EQ(S().Score[0], 1);
    EXPECT_EQ(Ball(3).X(), 59.5);
}

// A lost cue ball scores nothing for anyone. It only sets the shooter's CueBallLost flag, which
// the end of the shot uses to pass the turn.
TEST_F(RulesTest, PottedCueBallGoesBackToItsSpotWithANewPicture) {
    Ball(1).SetPos({770, 30});
    Ball(1).SetSpeed(5, 5);
    Ball(2).SetPos({215, 260});  // the spot is taken even when a ball lies on it
    Rules.PocketBall(1);
    EXPECT_EQ(Ball(1).X(), 215);
    EXPECT_EQ(Ball(1).Y(), 260);
    EXPECT_EQ(Ball(1).VX(), 0);
    EXPECT_EQ(File(1), "b1.bmp");
    EXPECT_TRUE(S().CueBallLost[0]);
    EXPECT_EQ(S().Score[0], 0);
}

TEST_F(RulesTest, CueBallOffThePictureCountsAsPotted) {
    // The picture is 800 by 520, and a centre exactly on its edge already counts as off it.
    for (const auto& [x, y] :
         {std::pair{-3.0, 200.0}, {0.0, 200.0}, {800.0, 200.0}, {400.0, 520.0}, {400.0, -1e300}}) {
        // Cleared on each pass, or the flag left by the previous position would satisfy the check
        // below.
        S().CueBallLost[0] = false;
        Ball(1).SetPos({x, y});
        Rules.PocketBall(1);
        EXPECT_EQ(Ball(1).X(), 215) << x << "," << y;
        EXPECT_TRUE(S().CueBallLost[0]);
    }
    // An object ball off the picture is not potted; it simply no longer counts as on the table.
    Ball(2).SetPos({-3, 200});
    Rules.PocketBall(2);
    EXPECT_EQ(Ball(2).X(), -3);
    EXPECT_EQ(S().Score[0], 0);
}

TEST_F(RulesTest, TheTurnPassesUnlessTheShooterPotsAndKeepsTheCueBall) {
    struct Case {
        int objectBalls;
        bool cueBall;
        int nextPlayer;
        int shooterScore;
    };
    // In the last case the pot still scores although the lost cue ball passes the turn.
    for (const Case c : {Case{0, false, 1, 0},
                         {0, true, 1, 0},
                         {1, false, 0, 1},
                         {2, false, 0, 2},
                         {1, true, 1, 1}}) {
        // Each case needs a fresh game, since the shot before it may have changed the score and
        // the player.
        Game.NewGame();
        ClearTable();
        Shot(c.objectBalls, c.cueBall);
        EXPECT_EQ(S().CurrentPlayer, c.nextPlayer) << c.objectBalls << " " << c.cueBall;
        EXPECT_EQ(S().Score[0], c.shooterScore);
        // The red label marks the player to shoot next; the other one must go back to the normal
        // text colour.
        EXPECT_EQ(Window.Colors[c.nextPlayer], game::clRed);
        EXPECT_EQ(Window.Colors[1 - c.nextPlayer], game::clWindowText);
        EXPECT_EQ(S().Phase, game::phAiming);
    }
}

// The cue is measured from where the ball stopped: 20 behind its centre, then further back by the
// force.
TEST_F(RulesTest, TheEndOfAShotLaysTheCueBackDrawnBackByTheForce) {
    Shot(0, false);
    EXPECT_DOUBLE_EQ(S().Cue.Points[2].X, Ball(1).X() - 20 - S().ShotForce);
    EXPECT_EQ(Window.Table.Polygons, 1);  // painted once, in the frame of the shot's last tick
}

TEST_F(RulesTest, TheComputerTakesPlayer2sTurnsOnly) {
    S().VsComputer = true;
    Shot(0, false);  // player 1 misses: the computer's turn begins
    EXPECT_EQ(S().CurrentPlayer, 1);
    EXPECT_EQ(S().AiStep, 1);
    // Timer 0 drives the rolling balls and timer 1 the computer's turn, so one must have stopped
    // when the other starts.
    EXPECT_TRUE(Window.Timers[1].Enabled);
    EXPECT_FALSE(Window.Timers[0].Enabled);

    // A person's turn for player 2 when the computer is off.
    Game.NewGame();
    ClearTable();
    Shot(0, false);
    EXPECT_FALSE(Window.Timers[1].Enabled);
}

TEST_F(RulesTest, TheGameEndsWhenNoObjectBallIsLeftOnTheTable) {
    struct Case {
        std::uint8_t score0, score1;
        const char* name;  // "" for a draw
        bool draw;
    };
    // Set once, before the loop, so the names must outlast each NewGame for Boris to be announced
    // in the last case.
    Game.SetNames({"Anna", "Boris"});
    S().VsComputer = true;
    // 6:4, then a draw, then a win by player 2 after the draw.
    for (const Case c : {Case{6, 4, "Anna", false}, {5, 5, "", true}, {3, 7, "Boris", false}}) {
        ClearTable();
        Ball(2).SetPos({0, 260});  // on the edge of the picture: off the table
        // The shot pots nothing, so the winner is decided by exactly these scores.
        S().Score = {c.score0, c.score1};
        S().CurrentPlayer = 0;
        // The last argument keeps ball 11 off the table; with it there the game would go on.
        Shot(0, false, false);
        EXPECT_EQ(S().Phase, game::phGameOver);
        EXPECT_EQ(Window.Winner.Name, c.name);
        EXPECT_EQ(Window.Winner.Draw, c.draw);
        // The turn rule still runs; the computer does not start.
        EXPECT_EQ(S().CurrentPlayer, 1);
        EXPECT_FALSE(Window.Timers[1].Enabled);
        EXPECT_EQ(Window.Table.Polygons, 1);
        // No shot in a game that is over.
        Game.Command(game::TCommand::Strike);
        EXPECT_FALSE(Window.Timers[0].Enabled);
        Game.NewGame();
        // NewGame turns the computer opponent off, so it is set again for the next case. Otherwise
        // the check that the computer does not start would prove nothing.
        S().VsComputer = true;
    }
    // The count runs over all three games: the result is shown once for each, and the refused
    // strikes add none.
    EXPECT_EQ(Window.Winner.Shown, 3);
}

}  // namespace
