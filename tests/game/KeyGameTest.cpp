// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fixture.h"
#include "KeyPlayer.h"

namespace {

using testing_support::TGameTest;

class KeyGameTest : public TGameTest {};

// A player who aims from the keys alone, at a ball with Page Down and onto the pocket's line
// with the fine turn, plays a whole game against the computer and pots as a mouse player does.
TEST_F(KeyGameTest, AWholeGameAgainstTheComputerFromTheKeysAlone) {
    Start();
    const testing_support::TKeyGame game =
        testing_support::PlayKeyGame(Window, Game, Driver, /*fineKeys=*/true);
    ASSERT_EQ(S().Phase, game::phGameOver);
    EXPECT_EQ(S().Score[0] + S().Score[1], 10);
    EXPECT_EQ(Window.Winner.Shown, 1);
    // Most of the player's shots pot: a fine aim lands on the pocket's line.
    EXPECT_GE(S().Score[0], 5);
    EXPECT_LT(game.Shots.size(), 30u);
}

}  // namespace
