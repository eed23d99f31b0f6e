// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <string>

#include "Fixture.h"
#include "picture/PictureSet.h"

namespace {

using game::phAiming;
using game::phGameOver;
using game::phRolling;
using testing_support::TGameTest;

class NewGameTest : public TGameTest {};

TEST_F(NewGameTest, LaysOutTheTableAndPlayer1ToShoot) {
    Start();
    EXPECT_EQ(S().Phase, phAiming);
    EXPECT_EQ(S().CurrentPlayer, 0);
    EXPECT_EQ(S().Score, (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_EQ(S().BallRadius, 12);
    EXPECT_DOUBLE_EQ(S().Friction, 0.08);
    EXPECT_DOUBLE_EQ(S().Restitution, 0.8);

    EXPECT_EQ(Ball(1).X(), 215);
    EXPECT_EQ(Ball(1).Y(), 260);
    EXPECT_EQ(Ball(1).VX(), 0);
    EXPECT_EQ(Ball(1).VY(), 0);
    EXPECT_EQ(File(1), "b1.bmp");
    EXPECT_EQ(Ball(11).X(), 545);
    EXPECT_EQ(Ball(11).Y(), 200);
    EXPECT_EQ(File(11), "b5.bmp");
    EXPECT_EQ(File(6), "b6.bmp");
    for (int i = 1; i <= game::BallCount; ++i) {
        EXPECT_TRUE(static_cast<const testing_support::TFakePicture&>(*Game.Pictures().Ball(i))
                        .Transparent);
    }

    // Each ball holds a picture of its own, also where balls share a file.
    EXPECT_NE(Game.Pictures().Ball(7), Game.Pictures().Ball(2));

    const game::TCushion& jaw = S().Cushions[6];
    EXPECT_EQ(jaw.X() + jaw.DX(), 40);
    EXPECT_EQ(jaw.Y() + jaw.DY(), 20);

    // The window: black strips, player 1 red, no timer, the force control off and shown.
    EXPECT_EQ(Window.Colors[0], game::clRed);
    EXPECT_EQ(Window.Colors[1], game::clWindowText);
    EXPECT_FALSE(Window.Timers[0].Enabled);
    EXPECT_FALSE(Window.Timers[1].Enabled);
    EXPECT_FALSE(Window.ForceEnabled);
    EXPECT_EQ(Window.ForceText, "2");
    for (const auto& strip : Window.Strips) {
        EXPECT_EQ(strip.Covers, 1);
        EXPECT_EQ(strip.FillColor, game::clBlack);
    }
    // A frame: table, eleven balls, the cue at rest.
    EXPECT_EQ(Window.Table.Placements.size(), 12u);
    EXPECT_EQ(Window.Table.Polygons, 1);
}

TEST_F(NewGameTest, BallRadiusIsHalfTheCueBallPictureRoundedDown) {
    for (const auto& [width, radius] : {std::pair{30, 15}, {25, 12}, {1, 0}, {33, 16}}) {
        Widths["b1.bmp"] = width;
        Start();
        EXPECT_EQ(S().BallRadius, radius) << "width " << width;
    }
}

TEST_F(NewGameTest, RestartDuringARollPutsEverythingBackAndStopsTheTimers) {
    Start();
    Strike(25);
    for (int t = 0; t < 30; ++t) Driver.Fire(game::TTimerId::Timer1);
    S().Score = {3, 1};
    S().CurrentPlayer = 1;
    S().Friction = 0.05;
    S().Restitution = 1;
    S().VsComputer = true;
    S().ScoreAtShot = 7;
    S().CueBallLost = {true, true};
    S().AiStep = 2;
    S().Force = 10;

    Game.NewGame();
    EXPECT_EQ(S().Phase, phAiming);
    for (int i = 1; i <= game::BallCount; ++i) {
        EXPECT_EQ(Ball(i).VX(), 0);
        EXPECT_EQ(Ball(i).VY(), 0);
    }
    EXPECT_EQ(Ball(2).X(), 500);
    EXPECT_EQ(S().CurrentPlayer, 0);
    EXPECT_EQ(S().Score, (std::array<std::uint8_t, 2>{0, 0}));
    EXPECT_DOUBLE_EQ(S().Friction, 0.08);
    EXPECT_DOUBLE_EQ(S().Restitution, 0.8);
    EXPECT_FALSE(S().VsComputer);
    EXPECT_FALSE(Window.Timers[0].Enabled);
    // What a new game leaves alone.
    EXPECT_EQ(S().ScoreAtShot, 7);
    EXPECT_EQ(S().CueBallLost, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(S().AiStep, 2);
    // The restart draws the cue back by the force: the tip 10 pixels further from the ball.
    EXPECT_EQ(S().ShotForce, 10);
    EXPECT_DOUBLE_EQ(S().Cue.Points[2].X, 215 - 20 - 10);
    EXPECT_EQ(Window.ForceText, "10");
}

TEST_F(NewGameTest, APictureThatCannotBeReadStopsTheNewGameThere) {
    Start();
    Ball(1).SetPos({300, 300});
    S().Restitution = 1;
    Failing = {"table.bmp"};
    EXPECT_THROW(Game.NewGame(), game::TPictureError);
    // The steps before the table took effect, the balls kept what they held.
    EXPECT_DOUBLE_EQ(S().Restitution, 0.8);
    EXPECT_EQ(Ball(1).X(), 300);
    EXPECT_EQ(Game.Pictures().Table()->Width(), 0);

    Failing = {"b3.bmp"};
    Widths["b1.bmp"] = 30;
    EXPECT_THROW(Game.NewGame(), game::TPictureError);
    // Balls 1 and 2 are laid out again; ball 3 got its spot and an empty picture; ball 4 and the
    // radius were not reached.
    EXPECT_EQ(Ball(1).X(), 215);
    EXPECT_EQ(Ball(3).X(), 535);
    EXPECT_EQ(Game.Pictures().Ball(3)->Width(), 0);
    EXPECT_EQ(S().BallRadius, 12);
    // No shot on a half-laid table; the cue still turns.
    Game.Command(game::TCommand::Strike);
    EXPECT_FALSE(Window.Timers[0].Enabled);
    EXPECT_EQ(S().Phase, game::phAiming);
    EXPECT_FALSE(Game.TableLaid());

    // Once the picture is mended a restart gives a complete game.
    Failing.clear();
    Game.NewGame();
    EXPECT_EQ(S().BallRadius, 15);
    Game.Command(game::TCommand::Strike);
    EXPECT_TRUE(Window.Timers[0].Enabled);
}

TEST_F(NewGameTest, StartPositionsTouchOnlyWithBallsOfRadius17OrMore) {
    for (const auto& [width, touching] : {std::pair{33, false}, {35, true}}) {
        Widths["b1.bmp"] = width;
        Start();
        bool anyContact = false;
        for (int i = 1; i <= game::BallCount; ++i)
            for (int j = i + 1; j <= game::BallCount; ++j) {
                const double dx = Ball(j).X() - Ball(i).X(), dy = Ball(j).Y() - Ball(i).Y();
                anyContact = anyContact || std::sqrt(dx * dx + dy * dy) < 2 * S().BallRadius;
            }
        EXPECT_EQ(anyContact, touching) << "width " << width;
    }
}

// The game names its pictures itself; the build paints and installs the set it declares. A
// name the set lacks would be a picture no installed game can read.
TEST_F(NewGameTest, EveryPictureTheGameReadsIsOneTheBuildPaintsAndInstalls) {
    Start();
    const auto inSet = [](const std::string& file) {
        return std::any_of(picture::PictureNames.begin(), picture::PictureNames.end(),
                           [&](std::string_view name) {
                               return file == std::string(name) +
                                                 std::string(picture::PictureExtension);
                           });
    };
    EXPECT_TRUE(
        inSet(static_cast<const testing_support::TFakePicture&>(*Game.Pictures().Table()).File));
    for (int i = 1; i <= game::BallCount; ++i) EXPECT_TRUE(inSet(File(i))) << File(i);
}

}  // namespace

namespace {

// Before the first new game has read a picture, a frame has nothing to place: it paints
// nothing, and nothing is read from a picture that is not there.
TEST_F(NewGameTest, AFrameBeforeAnyPictureIsReadPaintsNothing) {
    Rules.DrawTable();
    Rules.DrawBalls();
    Game.Tick();  // every ball at rest: the end of a shot, the table painted with the cue
    EXPECT_EQ(Window.Table.Placements.size(), 0u);
}

}  // namespace
