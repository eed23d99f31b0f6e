// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <set>

#include "Fixture.h"
#include "game/Random.h"

namespace {

using testing_support::TGameTest;

constexpr double Error = 0.0349066;

class OpponentTest : public TGameTest {
protected:
    void SetUp() override {
        Start();
        ClearTable();
        Game.JournalDraws(&Draws);
    }
    // The computer's turn as the end of a shot starts it.
    void BeginTurn() {
        S().CurrentPlayer = 1;
        S().AiStep = 1;
        Window.SetTimerEnabled(game::TTimerId::Timer2, true);
    }
    void Steps(int n) {
        for (int k = 0; k < n; ++k) Driver.Fire(game::TTimerId::Timer2);
    }
    double Angle() const {
        return std::atan2(Game.GameState().Cue.DirY(), Game.GameState().Cue.DirX());
    }
    // The cue points along `aim` turned by one of the four aim errors: one or two degrees to
    // either side.
    void ExpectAimedAt(double aim) const {
        const double off = std::remainder(Angle() - aim, 2 * std::acos(-1.0)) / Error;
        double nearest = 1e9;
        for (const double k : {-1.0, -0.5, 0.5, 1.0})
            nearest = std::min(nearest, std::fabs(off - k));
        EXPECT_LT(nearest, 1e-9) << off;
    }

    std::vector<std::uint32_t> Draws;
};

TEST_F(OpponentTest, AimsAtTheHighestNumberedObjectBallLeft) {
    Ball(3).SetPos({500, 100});
    Ball(7).SetPos({315, 360});
    BeginTurn();
    Steps(2);
    ExpectAimedAt(std::atan(1.0));
    EXPECT_EQ(S().AiStep, 3);
}

TEST_F(OpponentTest, ABallRestingOffThePictureIsNeverTheTarget) {
    struct Case {
        double x, y;
    };
    // Ball 11 just off each side, and on the picture's edge, while ball 5 lies up and to the
    // right of the cue ball: the cue must point at ball 5, two degrees off at the most.
    for (const Case c : {Case{-5, 300}, {805, 300}, {400, -5}, {400, 525}, {0, 260}}) {
        Game.NewGame();
        ClearTable();
        Ball(5).SetPos({600, 100});
        Ball(11).SetPos({c.x, c.y});
        BeginTurn();
        Steps(2);
        const double tx = 600 - Ball(1).X(), ty = 100 - Ball(1).Y();
        const double cosine =
            (S().Cue.DirX() * tx + S().Cue.DirY() * ty) / std::sqrt(tx * tx + ty * ty);
        EXPECT_GT(cosine, std::cos(Error * 1.01)) << c.x << "," << c.y;
    }
    // With no other object ball, none is a target: the cue stays along +x, not drawn back.
    Game.NewGame();
    ClearTable();
    Ball(11).SetPos({-5, 300});
    BeginTurn();
    Steps(2);
    EXPECT_EQ(S().Cue.DirX(), 1);
    EXPECT_EQ(S().Cue.Points[2].X, 195);
}

TEST_F(OpponentTest, StrikesWithAForceFrom15To24AndAnErrorOfOneOrTwoDegrees) {
    std::set<int> forces;
    std::set<double> errors;
    for (int shot = 0; shot < 200; ++shot) {
        Game.NewGame();
        ClearTable();
        Ball(2).SetPos({400, 260});  // straight to the right
        BeginTurn();
        Draws.clear();
        Steps(3);
        ASSERT_EQ(Draws.size(), 3u);
        forces.insert(S().ShotForce);
        errors.insert(std::round(Angle() / Error * 2) / 2);
        const double speed = std::sqrt(Ball(1).VX() * Ball(1).VX() + Ball(1).VY() * Ball(1).VY());
        EXPECT_NEAR(speed, S().ShotForce, 1e-9);
        EXPECT_EQ(S().Phase, game::phRolling);
        EXPECT_TRUE(Window.Timers[0].Enabled);
        EXPECT_FALSE(Window.Timers[1].Enabled);
        EXPECT_EQ(S().AiStep, 3);
    }
    EXPECT_EQ(*forces.begin(), 15);
    EXPECT_EQ(*forces.rbegin(), 24);
    EXPECT_EQ(forces.size(), 10u);
    EXPECT_EQ(errors, (std::set<double>{-1, -0.5, 0.5, 1}));
    // The track bar and its label keep the person's force.
    EXPECT_EQ(S().Force, 2);
    EXPECT_EQ(Window.ForceText, "2");
    EXPECT_EQ(S().PrevForce, 2);
}

TEST_F(OpponentTest, ATargetToTheLeftAddsTheHalfTurn) {
    Ball(2).SetPos({100, 260});
    BeginTurn();
    Steps(2);
    ExpectAimedAt(3.141592);
}

TEST_F(OpponentTest, ATargetStraightAboveOrNoneLeftStrikesAlongPlusX) {
    for (const double targetX : {215.0, 5000.0}) {  // 5000: parked, so no target at all
        Game.NewGame();
        ClearTable();
        Ball(2).SetPos({targetX, targetX == 215 ? 100.0 : 1000.0});
        BeginTurn();
        Steps(2);
        EXPECT_EQ(S().Cue.Points[2].X, 195) << targetX;  // not turned, not drawn back
        EXPECT_EQ(S().AiStep, 3);
        Steps(1);
        EXPECT_EQ(Ball(1).VY(), 0);
        EXPECT_GE(Ball(1).VX(), 15);
    }
}

TEST_F(OpponentTest, KeepingTheTurnStrikesAgain600msAfterTheBallsStop) {
    S().VsComputer = true;
    Ball(2).SetPos({400, 260});
    BeginTurn();
    Steps(3);
    // Replace the computer's shot by one that pots ball 3 and keeps the cue ball.
    Ball(1).SetSpeed(0.6, 0);
    Ball(3).SetPos({770, 490});
    Ball(3).SetSpeed(1, 0);
    while (Window.Timers[0].Enabled) Driver.Fire(game::TTimerId::Timer1);
    const std::int64_t stopped = Window.Clock;
    EXPECT_EQ(S().CurrentPlayer, 1);
    EXPECT_EQ(S().Score[1], 1);
    ASSERT_TRUE(Window.Timers[1].Enabled);
    std::vector<std::int64_t> steps;
    while (Window.Timers[1].Enabled) {
        Driver.FireNext(stopped + 10000);
        steps.push_back(Window.Clock - stopped);
    }
    EXPECT_EQ(steps, (std::vector<std::int64_t>{200, 400, 600}));
    EXPECT_EQ(S().Phase, game::phRolling);
}

TEST_F(OpponentTest, ANewGameDuringTheTurnStopsIt) {
    S().VsComputer = true;
    BeginTurn();
    Steps(2);
    Game.NewGame();
    EXPECT_FALSE(Window.Timers[1].Enabled);
    EXPECT_EQ(S().AiStep, 3);  // left as it was
    EXPECT_FALSE(S().VsComputer);
    EXPECT_EQ(S().Phase, game::phAiming);
}

TEST_F(OpponentTest, EveryProgramStartDrawsTheSameNumbers) {
    game::TRandom first, second;
    for (int k = 0; k < 100; ++k) EXPECT_EQ(first.Random(10), second.Random(10));
    // Each value equally likely.
    std::array<int, 10> counts{};
    for (int k = 0; k < 100000; ++k) ++counts[first.Random(10)];
    for (const int count : counts) EXPECT_NEAR(count, 10000, 500);
}

}  // namespace
