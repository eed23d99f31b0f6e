// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <array>
#include <cstdio>
#include <vector>

#include "Fixture.h"
#include "KeyPlayer.h"

namespace {

using testing_support::TGameTest;

// Each side's shots and pots, from the game's events, and what each of player 1's shots potted.
class TTally : public game::IGameListener {
public:
    void OnGameEvent(const game::TGameEvent& event) override {
        if (const auto* shot = std::get_if<game::TShotStruck>(&event)) {
            ++Shots[shot->Player];
            if (shot->Player == 0) PlayerShotPots.push_back(0);
        }
        if (const auto* pot = std::get_if<game::TBallPotted>(&event)) {
            ++Pots[pot->Player];
            if (pot->Player == 0) ++PlayerShotPots.back();
        }
    }
    std::array<int, 2> Shots{};
    std::array<int, 2> Pots{};
    std::vector<int> PlayerShotPots;
};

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

// The pot key against the computer, game after game: Home and Space while a pot is open, the
// fine aim of the test above when Home says none is. Its rate is the pot key's in play, with
// the balls as the computer and the player's own shots leave them; the same games played with
// the fine aim alone pot less.
TEST_F(KeyGameTest, WholeGamesAgainstTheComputerWithThePotKey) {
    struct TPlayed {
        TTally Tally;
        int Presses = 0;
        int PotKeyShots = 0;  // Home found an open pot
        int PotKeyPots = 0;   // the shot that followed dropped its ball, or more
        double PerShot(int player) const {
            return static_cast<double>(Tally.Pots[player]) / Tally.Shots[player];
        }
    };
    constexpr int Games = 20;
    const auto play = [&](bool potKey) {
        TPlayed played;
        Game.AddListener(played.Tally);
        Game.NewGame();
        for (int g = 0; g < Games; ++g) {
            if (g > 0) Game.NewGame();
            const testing_support::TKeyGame game =
                testing_support::PlayKeyGame(Window, Game, Driver, true, 400, potKey);
            EXPECT_EQ(S().Phase, game::phGameOver);
            played.Presses += game.Presses;
            for (std::size_t k = 0; k < game.Shots.size(); ++k) {
                const std::size_t shot = played.Tally.PlayerShotPots.size() - game.Shots.size() + k;
                if (potKey && game.Shots[k].size() == 2) {
                    ++played.PotKeyShots;
                    played.PotKeyPots += played.Tally.PlayerShotPots[shot] > 0;
                }
            }
        }
        Game.RemoveListener(played.Tally);
        std::printf(
            "%s: %d pots in %d shots (%.3f a shot), %.2f presses a shot; the computer %d "
            "pots in %d shots (%.3f a shot)",
            potKey ? "the pot key" : "the fine aim", played.Tally.Pots[0], played.Tally.Shots[0],
            played.PerShot(0), static_cast<double>(played.Presses) / played.Tally.Shots[0],
            played.Tally.Pots[1], played.Tally.Shots[1], played.PerShot(1));
        if (potKey)
            std::printf("; %d shots with a pot open, %d of them potted", played.PotKeyShots,
                        played.PotKeyPots);
        std::printf("\n");
        return played;
    };
    Start();
    const TPlayed pots = play(true);
    const TPlayed fine = play(false);
    EXPECT_EQ(pots.Tally.Pots[0] + pots.Tally.Pots[1], 10 * Games);
    // The level reached: any change of the physics, the aim or the computer shows here.
    EXPECT_EQ(pots.Tally.Shots[0], 233);
    EXPECT_EQ(pots.Tally.Pots[0], 183);
    EXPECT_GE(pots.PotKeyPots * 100, pots.PotKeyShots * 95);
    EXPECT_GT(pots.PerShot(0), fine.PerShot(0));
    EXPECT_GT(pots.PerShot(0), 3 * pots.PerShot(1));
}

}  // namespace
