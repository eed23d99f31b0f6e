// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>

#include "Fixture.h"
#include "WholeGamePlayer.h"
#include "game/Layout.h"

namespace {

using game::OnTable;
using testing_support::TGameTest;

// Two people who aim like players do.
class WholeGameTest : public TGameTest {
protected:
    // The shot number picks both the target and the force, so the same table and number repeat the
    // same shot. PlayerShot takes the number modulo the object balls left, so at least one must
    // still be on the table.
    void AimAndStrike(int shot) {
        const testing_support::TPlayerShot aim = testing_support::PlayerShot(S(), shot);
        Game.AimAt({aim.X, aim.Y});
        Strike(aim.Force);
    }

    // A failed ASSERT leaves only this method: the failure is recorded and the game plays on.
    void ExpectSound() {
        int parked = 0;
        for (int i = 1; i <= game::BallCount; ++i) {
            const game::TBall& b = Ball(i);
            for (const double v : {b.X(), b.Y(), b.VX(), b.VY()}) ASSERT_TRUE(std::isfinite(v));
            if (i > 1 && b.X() >= game::ParkStart && b.Y() >= game::ParkStart) ++parked;
        }
        // Each point scored by either player must match one parked object ball.
        ASSERT_EQ(S().Score[0] + S().Score[1], parked);
        ASSERT_TRUE(OnTable(Ball(1)));
    }
};

TEST_F(WholeGameTest, TwoPlayersPlayFromTheBreakToTheWinnerWindow) {
    Game.SetNames({"Anna", "Boris"});
    Start();
    int shots = 0, ticks = 0;
    Strike(25);
    ticks += RollToEnd();
    ++shots;
    // The cap of 3000 shots turns a game that never finishes into a failure of the ASSERT below.
    while (S().Phase != game::phGameOver && shots < 3000) {
        ExpectSound();
        AimAndStrike(shots);
        ticks += RollToEnd();
        ++shots;
    }
    ASSERT_EQ(S().Phase, game::phGameOver);
    EXPECT_EQ(Window.Winner.Shown, 1);
    EXPECT_EQ(S().Score[0] + S().Score[1], 10);
    const bool draw = S().Score[0] == S().Score[1];
    EXPECT_EQ(Window.Winner.Name, draw ? "" : S().Score[0] > S().Score[1] ? "Anna" : "Boris");
    EXPECT_EQ(Window.Winner.Draw, draw);

    // The whole game, pinned: any change of the physics or the rules shows here.
    EXPECT_EQ(shots, 57);
    EXPECT_EQ(ticks, 8776);
    EXPECT_EQ(S().Score, (std::array<std::uint8_t, 2>{2, 8}));
    EXPECT_EQ(Window.Winner.Name, "Boris");
    // Hexadecimal literals give the exact doubles, about 219.505 and 172.661, and EXPECT_EQ allows
    // no tolerance.
    EXPECT_EQ(Ball(1).X(), 0x1.b702ab50a5b22p+7);
    EXPECT_EQ(Ball(1).Y(), 0x1.595279955797cp+7);
}

}  // namespace
