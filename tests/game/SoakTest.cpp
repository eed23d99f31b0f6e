// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <cstdio>
#include <random>

#include "Fixture.h"

namespace {

using game::OnTable;
using testing_support::TGameTest;

bool Parked(const game::TBall& b) {
    // Where a pot puts a ball: a parking step times a count past the start, on each axis, at
    // rest.
    const double kx = (b.X() - game::ParkStart) / game::ParkStep,
                 ky = (b.Y() - game::ParkStart) / game::ParkStep;
    return kx >= 0 && ky >= 0 && kx == std::floor(kx) && ky == std::floor(ky) && b.VX() == 0 &&
           b.VY() == 0;
}

// Thousands of shots with random aims, forces and settings, every one of them checked.
class SoakTest : public TGameTest {
protected:
    double Uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(Random() >> 11) * 0x1.0p-53;
    }
    int Integer(int lo, int hi) { return lo + static_cast<int>(Random() % (hi - lo + 1)); }

    void NewGame() {
        Game.NewGame();
        if (Extreme) {
            // Any finite restitution the dialog takes, of either sign, and friction in (0.001, 1].
            S().Restitution = (Integer(0, 1) ? 1 : -1) * std::pow(10.0, Uniform(-300, 300));
            S().Friction = std::pow(10.0, -Uniform(0, 3));
        } else {
            S().Friction = Uniform(0.02, 0.3);
            S().Restitution = Uniform(0, 1);
        }
        if (Integer(0, 1)) Game.SetComputerOpponent(true);
        ShotsThisGame = 0;
    }

    // A person's shot: a press somewhere on the table or a few turns of the cue, a force, Space.
    void PersonShoots() {
        if (Integer(0, 1))
            Game.AimAt({Integer(1, 799), Integer(1, 519)});
        else
            for (int k = Integer(0, 40); k > 0; --k) Game.Command(game::TCommand::TurnRight);
        Game.SetForce(Integer(2, 25));
        Game.Command(game::TCommand::Strike);
    }

    void ExpectSound(const char* when) {
        const auto finite = [](double v) { return std::isfinite(v); };
        int parked = 0;
        for (int i = 1; i <= game::BallCount; ++i) {
            const game::TBall& b = Ball(i);
            ASSERT_TRUE(finite(b.X()) && finite(b.Y()) && finite(b.VX()) && finite(b.VY()))
                << when << " ball " << i;
            if (i == 1) {
                ASSERT_TRUE(OnTable(b)) << when;
                continue;
            }
            if (Parked(b))
                ++parked;
            else if (!OnTable(b))
                ++Escaped;  // off the picture without a pot: it only stops counting as on the table
            if (OnTable(b) && (b.X() < 60 || b.X() > 740 || b.Y() < 60 || b.Y() > 460))
                ++OutsideCushions;
        }
        for (const game::TPointD& p : S().Cue.Points) ASSERT_TRUE(finite(p.X) && finite(p.Y));
        ASSERT_EQ(S().Score[0] + S().Score[1], parked) << when;
        const bool rolling = S().Phase == game::phRolling;
        ASSERT_EQ(Window.Timers[0].Enabled, rolling) << when;
        if (Window.Timers[1].Enabled) {
            ASSERT_TRUE(S().VsComputer && S().CurrentPlayer == 1 && !rolling) << when;
        }
    }

    // Plays that many shots, checking the game after each; every shot must end.
    void Soak(int shotCount);

    std::mt19937_64 Random{20261222};
    bool Extreme = false;
    int ShotsThisGame = 0;
    long Escaped = 0, OutsideCushions = 0;
};

void SoakTest::Soak(int shotCount) {
    Start();
    NewGame();
    int shots = 0, gamesEnded = 0, gamesAbandoned = 0, longestShot = 0, ticksThisShot = 0;
    while (shots < shotCount) {
        if (!Window.Timers[0].Enabled && !Window.Timers[1].Enabled) {
            if (S().Phase == game::phGameOver) {
                ++gamesEnded;
                NewGame();
            } else if (ShotsThisGame >= 400) {
                ++gamesAbandoned;
                NewGame();
            }
            PersonShoots();
        }
        const int stops = Window.Timers[0].Stops;
        const auto timer = Driver.Next(INT64_MAX);
        ASSERT_TRUE(timer);
        Driver.Fire(*timer);
        ticksThisShot += *timer == game::TTimerId::Timer1;
        // Far beyond the longest shot the slowest friction allows at the cue's speeds.
        ASSERT_LT(ticksThisShot, 1000000) << "shot " << shots + 1 << " does not end";
        if (Window.Timers[0].Stops == stops) continue;
        // A shot has just ended.
        ++shots;
        ++ShotsThisGame;
        longestShot = std::max(longestShot, ticksThisShot);
        ticksThisShot = 0;
        ASSERT_NO_FATAL_FAILURE(ExpectSound(("shot " + std::to_string(shots)).c_str()));
    }
    std::printf(
        "%d shots: %d games ended, %d ran past 400 shots, longest shot %d ticks, "
        "%ld ball-shots at rest outside the cushions, %ld off the picture unpotted\n",
        shots, gamesEnded, gamesAbandoned, longestShot, OutsideCushions, Escaped);
    EXPECT_GT(gamesEnded, 0);
}

TEST_F(SoakTest, TwentyThousandRandomShotsKeepTheGameSound) {
    Soak(20000);
}

// Restitutions from 1e-300 to 1e300 and their negatives throw balls about at the velocity
// limit; every value must stay finite and every shot end.
TEST_F(SoakTest, TwentyThousandShotsWithExtremeSettingsKeepTheGameSound) {
    Extreme = true;
    Soak(20000);
}

}  // namespace
