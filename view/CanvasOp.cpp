// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CanvasOp.h"

#include <QPolygon>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/Rounding.h"

namespace view {

namespace {

// A device pixel rectangle cut at the surface, worked out wide so that a corner far off the
// surface cannot overflow.
QRect Cut(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
          const QRect& surface) {
    // The edges come in with right and bottom excluded, while QRect's right() and bottom() are the
    // last pixels inside, hence the + 1 here and the - 1 on return. From -5 to 10 on a wide
    // surface gives pixels 0 to 9.
    left = std::max<std::int64_t>(left, surface.left());
    top = std::max<std::int64_t>(top, surface.top());
    right = std::min<std::int64_t>(right, surface.right() + 1);
    bottom = std::min<std::int64_t>(bottom, surface.bottom() + 1);
    if (left >= right || top >= bottom) return {};
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right - 1), static_cast<int>(bottom - 1)));
}

// A table coordinate in device pixels, kept within reach of the painter.
double ToDevice(double v, double ratio) {
    // Clamping keeps later conversions to whole numbers in range. NaN is caught apart, because
    // std::clamp would hand it straight back.
    constexpr double Reach = 1e6;
    const double d = v * ratio;
    return std::isnan(d) ? 0 : std::clamp(d, -Reach, Reach);
}

}  // namespace

// Compares only the fields its kind draws with, never Bounds or the other layout results, so an op
// already laid out can equal a freshly recorded one. Pictures match by pointer, not by pixels.
bool TCanvasOp::operator==(const TCanvasOp& other) const {
    if (Kind != other.Kind) return false;
    switch (Kind) {
        case TKind::Picture:
            return Picture == other.Picture && X == other.X && Y == other.Y;
        case TKind::Polygon:
            // The sizes go first: std::equal is given no end for the other list and would read
            // past a shorter one.
            return Points.size() == other.Points.size() &&
                   std::equal(Points.begin(), Points.end(), other.Points.begin(),
                              [](const game::TPointD& a, const game::TPointD& b) {
                                  return a.X == b.X && a.Y == b.Y;
                              }) &&
                   Pen == other.Pen && Brush == other.Brush;
        case TKind::Rectangle:
            return Area == other.Area && Pen == other.Pen && Brush == other.Brush;
    }
    return false;
}

// Has to run before Paint, which reads the ratio, image and rectangles stored here. Opaque is
// cleared first because a polygon's layout never sets it.
void TCanvasOp::Layout(double ratio, const QRect& surface) {
    Ratio = ratio;
    Opaque = false;
    switch (Kind) {
        case TKind::Picture:
            LayoutPicture(ratio, surface);
            break;
        case TKind::Polygon:
            LayoutPolygon(ratio, surface);
            break;
        case TKind::Rectangle:
            LayoutRectangle(ratio, surface);
            break;
    }
}

void TCanvasOp::LayoutPicture(double ratio, const QRect& surface) {
    // Without a picture the image is null and has no size, so Bounds comes out empty and Paint
    // does nothing.
    Image = Picture ? Picture->ForRatio(ratio) : QImage();
    const std::int64_t x = game::RoundHalfEven(X * ratio);
    const std::int64_t y = game::RoundHalfEven(Y * ratio);
    Bounds = Cut(x, y, x + Image.width(), y + Image.height(), surface);
    // Non-empty Bounds prove that x and y lie near the surface, so narrowing them to int loses
    // nothing.
    if (!Bounds.isEmpty()) Position = QPoint(static_cast<int>(x), static_cast<int>(y));
    Opaque = !Image.hasAlphaChannel();
}

void TCanvasOp::LayoutPolygon(double ratio, const QRect& surface) {
    if (Points.empty()) {
        Bounds = QRect();
        return;
    }
    // The outline reaches a pixel beyond the corners when aliased; antialiased, the half-pixel
    // shift, half the pen, a mitred corner and the blend around it.
    const double margin = ratio == 1 ? 2 : 2 * std::ceil(ratio) + 2;
    double left = ToDevice(Points[0].X, ratio), right = left;
    double top = ToDevice(Points[0].Y, ratio), bottom = top;
    for (const game::TPointD& point : Points) {
        const double x = ToDevice(point.X, ratio), y = ToDevice(point.Y, ratio);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // Rounded outwards, since PaintPolygon clips to Bounds and would lose the outline's rim. At
    // ratio 1.5 the margin is 6, so corners from 15 to 30 give pixels 9 to 35.
    Bounds = Cut(std::floor(left - margin), std::floor(top - margin), std::ceil(right + margin),
                 std::ceil(bottom + margin), surface);
}

void TCanvasOp::LayoutRectangle(double ratio, const QRect& surface) {
    const auto at = [ratio](int v) -> std::int64_t {
        return game::RoundHalfEven(static_cast<double>(v) * ratio);
    };
    // Each edge is scaled by itself, not the width, so neighbours meet without a gap: at ratio
    // 1.5, edges 10 and 14 become 15 and 21, and a rectangle starting at 14 also starts at 21.
    const std::int64_t left = at(Area.left()), top = at(Area.top());
    const std::int64_t right = at(Area.right() + 1), bottom = at(Area.bottom() + 1);
    Bounds = Cut(left, top, right, bottom, surface);
    // Device ignores the surface so that the outline stays on the true edges; the huge limit only
    // keeps its coordinates and size within int.
    if (!Bounds.isEmpty())
        Device = Cut(left, top, right, bottom,
                     QRect(QPoint(-(1 << 28), -(1 << 28)), QPoint(1 << 28, 1 << 28)));
    Opaque = Pen.alpha() == 255 && Brush.alpha() == 255;
}

void TCanvasOp::Paint(QPainter& painter, const QRect& clip) const {
    const QRect part = Bounds & clip;
    if (part.isEmpty()) return;
    switch (Kind) {
        case TKind::Picture:
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // Shifting by -Position turns surface pixels into image pixels: with the image at 100,
            // a part starting at 110 reads from column 10.
            painter.drawImage(part.topLeft(), Image, part.translated(-Position));
            break;
        case TKind::Polygon:
            PaintPolygon(painter, part);
            break;
        case TKind::Rectangle:
            PaintRectangle(painter, part);
            break;
    }
}

void TCanvasOp::PaintPolygon(QPainter& painter, const QRect& clip) const {
    // The clip, brush, pen and render hint set below must not leak into the ops painted next.
    painter.save();
    painter.setClipRect(clip);
    painter.setBrush(Brush);
    if (Ratio == 1) {
        // One pixel for one table pixel: aliased, exactly as the game has always drawn it.
        QPolygon polygon;
        for (const game::TPointD& p : Points)
            polygon << QPoint(game::RoundHalfEven(p.X), game::RoundHalfEven(p.Y));
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Pen, 0));  // one pixel wide
        painter.drawPolygon(polygon);
    } else {
        // A table pixel's corner is at its centre, half a pixel in from its edges.
        QPolygonF polygon;
        // At ratio 2 a corner at 10 lands on 21, and the pen, 2 wide, covers 20 to 22, just that
        // table pixel.
        for (const game::TPointD& p : Points)
            polygon << QPointF(ToDevice(p.X + 0.5, Ratio), ToDevice(p.Y + 0.5, Ratio));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(Pen, Ratio, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPolygon(polygon);
    }
    painter.restore();
}

void TCanvasOp::PaintRectangle(QPainter& painter, const QRect& clip) const {
    // The fill takes in the border too, and the outline then goes over it.
    painter.fillRect(Device & clip, Brush);
    // The outline: the outermost table pixel all round, in device pixels.
    const int w = std::max(1, static_cast<int>(std::lround(Ratio)));
    const QRect& d = Device;
    // Edges are placed from the whole rectangle and clipped afterwards, so a side outside the clip
    // is not drawn along the clip's border. As bottom() is inclusive, a bottom of 20 with w of 2
    // starts the strip at 19.
    for (const QRect& edge :
         {QRect(d.left(), d.top(), d.width(), w), QRect(d.left(), d.bottom() - w + 1, d.width(), w),
          QRect(d.left(), d.top(), w, d.height()),
          QRect(d.right() - w + 1, d.top(), w, d.height())})
        painter.fillRect(edge & clip, Pen);
}

}  // namespace view
