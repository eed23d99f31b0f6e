// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <cstdint>
#include <functional>
#include <vector>

#include "CanvasOp.h"
#include "game/Ports.h"

namespace view {

// A game colour (0x00BBGGRR, or a system colour) as Qt shows it.
QColor ToQColor(game::TColor color);

// An off-screen drawing surface of a fixed size in table pixels, held in device pixels:
// Ratio() of them to a table pixel. It keeps what was drawn since it was last painted over
// whole, and brings its picture up to date only where that differs from what it held, so a
// frame that moves two balls repaints two small patches. Whoever shows it is told after each
// change, so that it shows the picture once the event that drew has finished.
class TImageCanvas final : public game::ICanvas {
public:
    TImageCanvas(int width, int height, double ratio = 1);
    ~TImageCanvas() override;
    TImageCanvas(const TImageCanvas&) = delete;
    TImageCanvas& operator=(const TImageCanvas&) = delete;

    // Every surface puts the pictures it was given into its own pixels and lets go of them,
    // before pictures are read anew: a new game's are never held beside the last one's.
    static void LetGoOfPictures();

    void Draw(int x, int y, const game::IPicture& picture) override;
    void DrawAt(double x, double y, const game::IPicture& picture) override;
    void SetPenColor(game::TColor color) override { Pen = ToQColor(color); }
    void SetBrushColor(game::TColor color) override { Brush = ToQColor(color); }
    void Polygon(std::span<const game::TPoint> points) override;
    void PolygonAt(std::span<const game::TPointD> points) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;

    double Ratio() const { return DeviceRatio; }
    // Draws everything again at another ratio, for a screen of other pixels.
    void SetRatio(double ratio);

    // The picture with everything drawn so far, in device pixels.
    const QImage& Image() const;
    // The picture as it was last brought up to date, without what was drawn since.
    const QImage& Shown() const { return Surface; }
    // The table pixels whose picture changed since the last call: a rectangle at least.
    QRegion TakeChanged();

    std::function<void()> Changed;

private:
    void Record(TCanvasOp op);
    // Puts what was drawn into the picture under it, when a surface never painted over whole
    // would keep a growing list.
    void Flatten();
    void Update() const;
    void PaintFrame(QPainter& painter, const QRect& clip) const;
    QRect Whole() const { return QRect(QPoint(0, 0), Surface.size()); }
    QImage Blank() const;

    int Width, Height;
    double DeviceRatio;
    QColor Pen = Qt::black;
    QColor Brush = Qt::white;

    std::vector<TCanvasOp> Ops;  // since the surface was last painted over whole
    QImage Under;                // what lies under them; none when the first covers it all
    std::uint64_t UnderSerial = 0;

    mutable QImage Surface;
    mutable std::vector<TCanvasOp> Painted;  // the ops the picture shows
    mutable std::uint64_t PaintedUnder = ~std::uint64_t{0};
    mutable QRegion Changes;  // device pixels
    mutable bool Pending = true;
};

}  // namespace view
