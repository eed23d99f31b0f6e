// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "game/Ports.h"

namespace headless {

// A drawing surface that paints nothing and remembers what the current picture on it would
// show: the pictures placed since it was last covered whole, and the last polygon.
class TRecordingCanvas final : public game::ICanvas {
public:
    struct TPlacement {
        int X, Y;
        const game::IPicture* Picture;
    };

    TRecordingCanvas(int width, int height) : Width(width), Height(height) {}

    void Draw(int x, int y, const game::IPicture& picture) override;
    void SetPenColor(game::TColor color) override { PenColor = color; }
    void SetBrushColor(game::TColor color) override { BrushColor = color; }
    void Polygon(std::span<const game::TPoint> points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;

    const int Width, Height;
    game::TColor PenColor = game::clBlack;
    game::TColor BrushColor = game::clBlack;
    std::vector<TPlacement> Placements;  // since the surface was last covered whole
    std::vector<game::TPoint> LastPolygon;
    int Covers = 0;                          // times the whole surface was painted over
    int Polygons = 0;                        // polygons painted since the last cover
    game::TColor FillColor = game::clBlack;  // of the last whole cover by a rectangle

private:
    void Cover();
};

}  // namespace headless
