// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Frame.h"

#include "Layout.h"

namespace game {

// Holds the pictures of the table and balls and draws them, with the cue, on the window's
// canvases. A picture not yet read is skipped when drawing. Paint goes from table to balls to cue,
// each covering what came before, while the strips are drawn apart from it, as reset and pot
// events arrive.
void PlaceBall(ICanvas& canvas, const IPicture& picture, TPointD centre, int radius) {
    canvas.DrawAt(centre.X - radius, centre.Y - radius, picture);
}

void TFramePainter::ForgetPictures() {
    TablePicture.reset();
    for (auto& picture : BallPictures) picture.reset();
}

void TFramePainter::ReadTable() {
    TablePicture = Window.NewPicture();
    TablePicture->LoadFromFile("table.bmp");
}

void TFramePainter::ReadBall(int ball, const std::string& file) {
    auto& picture = BallPictures[ball - 1];
    // The slot is filled before the load, so a load that throws still leaves a non-null picture
    // here.
    picture = Window.NewPicture();
    picture->SetTransparent(true);
    picture->LoadFromFile(file);
}

void TFramePainter::OnGameEvent(const TGameEvent& event) {
    if (std::holds_alternative<TGameReset>(event)) ClearStrips();
    if (const auto* pot = std::get_if<TBallPotted>(&event)) ShowPotted(*pot);
}

void TFramePainter::ClearStrips() {
    for (int player = 0; player < 2; ++player) {
        ICanvas& strip = Window.StripCanvas(player);
        strip.SetBrushColor(clBlack);
        strip.Rectangle(0, 0, StripWidth, StripHeight);
    }
}

void TFramePainter::ShowPotted(const TBallPotted& pot) {
    const IPicture* picture = Ball(pot.Ball);
    if (pot.Player > 1 || !picture) return;
    // Count already includes this ball: the first pot lands at 0, the third at twice StripSlot.
    Window.StripCanvas(pot.Player).Draw(StripSlot * (pot.Count - 1), 0, *picture);
}

void TFramePainter::Paint(const TGameState& state, TFrame frame) {
    if (frame == TFrame::Balls || frame == TFrame::BallsAndCue) {
        DrawTable();
        DrawBalls(state);
    }
    if (frame == TFrame::Cue || frame == TFrame::BallsAndCue) state.Cue.Draw(Window.TableCanvas());
}

void TFramePainter::DrawTable() {
    if (TablePicture) Window.TableCanvas().Draw(0, 0, *TablePicture);
}

void TFramePainter::DrawBalls(const TGameState& state) {
    ICanvas& canvas = Window.TableCanvas();
    // Potted balls are drawn as well, but they are parked outside the picture, so they need no
    // test.
    for (int i = 1; i <= BallCount; ++i)
        if (const IPicture* picture = Ball(i))
            PlaceBall(canvas, *picture, {state.Ball(i).X(), state.Ball(i).Y()}, state.BallRadius);
}

}  // namespace game
