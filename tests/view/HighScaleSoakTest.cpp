// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Hundreds of shots and a few new games on the table surface at two and three device pixels to a
// table pixel, repainting only what changed: the memory stays flat and the last frame is the
// frame painted whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "Frames.h"
#include "tools/headless/PaintingWindow.h"

namespace {

// The process's resident memory in MB.
double ResidentMb() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;  // freed memory is held back in quarantine
#else
constexpr bool Sanitized = false;
#endif

class HighScaleSoakTest : public ::testing::TestWithParam<double> {
protected:
    static void SetUpTestSuite() { testing_support::StartOffscreenInPictures(BILLIARDS_PICTURES_DIR); }

    HighScaleSoakTest() : Window(GetParam()), Game(Window) { Game.Open(); }

    // That many shots at random aims and forces, a new game every 25; each tick's frame is
    // brought up to date and its change taken, as the window does.
    void Play(int shots) {
        for (int shot = 0; shot < shots; ++shot) {
            if (Played++ % 25 == 24 || Game.GameState().Phase == game::phGameOver) Game.NewGame();
            Game.AimAt({std::uniform_int_distribution(1, 799)(Random),
                        std::uniform_int_distribution(1, 519)(Random)});
            Game.SetForce(std::uniform_int_distribution(2, 25)(Random));
            Game.Command(game::TCommand::Strike);
            ASSERT_TRUE(Driver.Run(100000, [&](game::TTimerId timer) {
                Driver.Fire(timer);
                ++Ticks;
                Window.Painted.Image();
                Window.Painted.TakeChanged();
            }));
        }
    }

    headless::TPaintingWindow Window;
    game::TGame Game;
    headless::TTimerDriver Driver{Window, Game};
    std::mt19937 Random{20261225};
    int Played = 0;
    long Ticks = 0;
};

TEST_P(HighScaleSoakTest, HundredsOfShotsKeepTheMemoryFlatAndTheFrameWhole) {
    ASSERT_NO_FATAL_FAILURE(Play(50));  // the heap settles over two new games
    const double settled = ResidentMb();
    ASSERT_NO_FATAL_FAILURE(Play(150));
    const double grown = ResidentMb() - settled;
    std::printf("ratio %g: %.1f MB after 50 shots, %+.1f MB after 150 more (%ld ticks)\n",
                GetParam(), settled, grown, Ticks);
    if (!Sanitized) {
        EXPECT_LT(grown, 8) << "a surface at this ratio is "
                            << 800 * 520 * 4 * GetParam() * GetParam() / 1e6 << " MB";
    }
    EXPECT_EQ(Window.Painted.Image(), testing_support::FreshFrame(Game, GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Ratios, HighScaleSoakTest, ::testing::Values(2.0, 3.0));

}  // namespace
