// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingCanvas.h"

namespace headless {

// Forgets the placements and the polygon count once something hides the whole surface, so the
// record holds what came after; LastPolygon stays.
void TRecordingCanvas::Cover() {
    Placements.clear();
    Polygons = 0;
    ++Covers;
}

void TRecordingCanvas::Draw(int x, int y, const game::IPicture& picture) {
    if (picture.Width() == 0 || picture.Height() == 0) return;  // an empty picture is nothing
    // Cover comes before the placement is added, so a picture that fills the surface becomes the
    // first entry of the new list.
    if (x <= 0 && y <= 0 && x + picture.Width() >= Width && y + picture.Height() >= Height) Cover();
    Placements.push_back({x, y, &picture});
}

void TRecordingCanvas::Polygon(std::span<const game::TPoint> points) {
    LastPolygon.assign(points.begin(), points.end());
    ++Polygons;
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x1 <= 0 && y1 <= 0 && x2 >= Width && y2 >= Height) {
        Cover();
        FillColor = BrushColor;
    }
}

}  // namespace headless
