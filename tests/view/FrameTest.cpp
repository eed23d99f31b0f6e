// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole frames of the game on the table surface: what it shows after repainting only what
// changed must be what painting each frame whole shows, at every ratio of device pixels.
#include <gtest/gtest.h>

#include <string>

#include "Frames.h"
#include "tools/headless/PaintingWindow.h"

namespace {

using testing_support::Area;
using testing_support::FreshFrame;
using testing_support::PlainFrame;

class FrameTest : public ::testing::TestWithParam<double> {
protected:
    static void SetUpTestSuite() { testing_support::StartOffscreenInPictures(BILLIARDS_PICTURES_DIR); }

    FrameTest() : Window(GetParam()), Game(Window) {
        Game.FixtureState().Force = 25;
        Game.Open();
    }

    // The surface's picture against the frame painted whole: at one to one the plain
    // painting of old, pixel for pixel, and at every ratio a fresh surface.
    void ExpectWholeFrame(const std::string& when) {
        const QImage& shown = Window.Painted.Image();
        if (GetParam() == 1) {
            ASSERT_EQ(shown, PlainFrame(Game)) << when;
        }
        ASSERT_EQ(shown, FreshFrame(Game, GetParam())) << when;
    }

    headless::TPaintingWindow Window;
    game::TGame Game;
};

TEST_P(FrameTest, EveryFrameOfABreakIsTheFramePaintedWhole) {
    ExpectWholeFrame("start");
    const std::int64_t whole = Area(Window.Painted.TakeChanged());
    Game.Command(game::TCommand::Strike);
    headless::TTimerDriver driver(Window, Game);
    int ticks = 0;
    std::int64_t changed = 0;
    ASSERT_TRUE(driver.Run(10000, [&](game::TTimerId timer) {
        driver.Fire(timer);
        ExpectWholeFrame("tick " + std::to_string(++ticks));
        changed += Area(Window.Painted.TakeChanged());
    }));
    EXPECT_GT(ticks, 50);
    EXPECT_EQ(Game.GameState().Phase, game::phAiming);  // the last frame has the cue again
    // Rolling balls change a small part of the table each tick.
    EXPECT_LT(changed, whole * ticks / 10);
    EXPECT_GT(changed, 0);
}

TEST_P(FrameTest, AnotherRatioDrawsTheFrameAgainAtIt) {
    Game.Command(game::TCommand::Strike);
    headless::TTimerDriver driver(Window, Game);
    driver.Wait(500, [&](game::TTimerId timer) { driver.Fire(timer); });
    for (const double ratio : {2.0, 1.25, 3.0, GetParam()}) {
        Window.Painted.SetRatio(ratio);
        const QImage& shown = Window.Painted.Image();
        ASSERT_EQ(shown.size(), QSize(qRound(800 * ratio), qRound(520 * ratio)));
        ASSERT_EQ(shown, FreshFrame(Game, ratio)) << ratio;
    }
    ExpectWholeFrame("back at the first ratio");
}

INSTANTIATE_TEST_SUITE_P(Ratios, FrameTest, ::testing::Values(1.0, 1.1, 1.25, 1.5, 1.75, 2.0));

}  // namespace
