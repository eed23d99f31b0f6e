// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Events.h"
#include "GameState.h"
#include "Ports.h"

namespace game {

// What a step of the game leaves to paint on the table: nothing new, the cue alone over the
// last frame, the table with its balls, or those with the cue on top.
enum class TFrame : std::uint8_t { Unchanged, Cue, Balls, BallsAndCue };

// Adds what one more part of a step asks for to what the step asked before: the table and its
// balls cover everything painted before them, the cue goes on top of whatever is there.
constexpr TFrame Then(TFrame before, TFrame next) {
    if (next != TFrame::Cue) return next == TFrame::Unchanged ? before : next;
    return before == TFrame::Balls || before == TFrame::BallsAndCue ? TFrame::BallsAndCue
                                                                    : TFrame::Cue;
}

// Places a ball's picture so that its point (radius, radius) lies on the rounded centre.
void PlaceBall(ICanvas& canvas, const IPicture& picture, TPointD centre, int radius);

// The drawing side of the game: it holds the game's pictures, reads them when the rules say
// (each new game, the cue ball's again when it comes back), and paints the table, the balls and
// the cue as the state has them; as a listener, the first the game tells, it clears the players'
// strips for a new game and shows each potted ball there as it drops.
class TFramePainter final : public IGameListener {
public:
    explicit TFramePainter(ISurfaces& surfaces) : Window(surfaces) {}

    void OnGameEvent(const TGameEvent& event) override;

    // The last game's pictures go before a new game's are read, so the two are never held at
    // once.
    void ForgetPictures();
    // Throw TPictureError; a picture whose reading failed is kept empty.
    void ReadTable();
    void ReadBall(int ball, const std::string& file);

    // Both strips black, as at the start of a game.
    void ClearStrips();
    // The potted ball's picture in the shooter's slot for it: the count-th, from 1.
    void ShowPotted(const TBallPotted& pot);

    void Paint(const TGameState& state, TFrame frame);
    void DrawTable();
    void DrawBalls(const TGameState& state);

    // Null until read.
    const IPicture* Table() const { return TablePicture.get(); }
    const IPicture* Ball(int i) const { return BallPictures[i - 1].get(); }
    // For benchmarks that swap the table's picture.
    std::unique_ptr<IPicture>& FixtureTable() { return TablePicture; }

private:
    ISurfaces& Window;
    std::unique_ptr<IPicture> TablePicture;
    std::array<std::unique_ptr<IPicture>, BallCount> BallPictures;
};

}  // namespace game
