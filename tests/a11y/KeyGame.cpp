// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a whole game against the computer from the keys alone on the headless window and
// prints the player's keys, one shot a line, for the screen reader's test to press on the real
// program: the game and the computer's shots are the same bits there. The last line, a
// comment, counts the presses. With --arrows the player has only the old keys (the arrows),
// for comparison; with --pots the player takes the pot key (Home) whenever it finds a pot open.
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

#include "../game/Fixture.h"
#include "../game/KeyPlayer.h"

int main(int argc, char** argv) {
    const bool arrows = argc > 1 && std::strcmp(argv[1], "--arrows") == 0;
    const bool pots = argc > 1 && std::strcmp(argv[1], "--pots") == 0;
    std::map<std::string, int> widths;
    std::set<std::string> failing;
    headless::THeadlessWindow window;
    window.PictureFactory = [&] {
        return std::make_unique<testing_support::TFakePicture>(widths, failing);
    };
    game::TGame game(window);
    headless::TTimerDriver driver(window, game);
    game.Open();
    const testing_support::TKeyGame played =
        testing_support::PlayKeyGame(window, game, driver, !arrows, 400, pots);
    for (const auto& shot : played.Shots) {
        const char* gap = "";
        for (const testing_support::TKey key : shot) {
            std::printf("%s%s", gap, testing_support::KeyName(key));
            gap = " ";
        }
        std::printf("\n");
    }
    const game::TGameState& s = game.GameState();
    std::printf("# presses %d, shots %zu, score %d:%d%s\n", played.Presses, played.Shots.size(),
                s.Score[0], s.Score[1], s.Phase == game::phGameOver ? "" : ", unfinished");
    return s.Phase == game::phGameOver ? 0 : 1;
}
