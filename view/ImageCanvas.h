// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <functional>

#include "game/Ports.h"

namespace view {

// A colour of the game's form (0x00BBGGRR, or a system colour) as Qt shows it.
QColor ToQColor(game::TColor color);

// An off-screen drawing surface of a fixed size. Whoever shows it is told after each change,
// so that it repaints once the event that painted is over.
class TImageCanvas final : public game::ICanvas {
public:
    TImageCanvas(int width, int height);

    void Draw(int x, int y, const game::IPicture& picture) override;
    void SetPenColor(game::TColor color) override { Pen = ToQColor(color); }
    void SetBrushColor(game::TColor color) override { Brush = ToQColor(color); }
    void Polygon(std::span<const game::TPoint> points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;

    const QImage& Image() const { return Surface; }
    std::function<void()> Changed;

private:
    void Notify();

    QImage Surface;
    QColor Pen = Qt::black;
    QColor Brush = Qt::white;
};

}  // namespace view
