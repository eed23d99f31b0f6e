// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <memory>
#include <vector>

#include "PictureVariants.h"
#include "game/Types.h"

namespace view {

// One thing drawn on a surface, kept in table pixels so that it can be painted again at any
// ratio of device pixels to table pixels, and compared with what the frame before drew.
struct TCanvasOp {
    enum class TKind { Picture, Polygon, Rectangle };

    TKind Kind = TKind::Picture;
    std::shared_ptr<const TPictureVariants> Picture;
    double X = 0, Y = 0;                // a picture's top-left corner
    std::vector<game::TPointD> Points;  // a polygon's corners
    QRect Area;                         // a rectangle, right and bottom edges excluded
    QColor Pen, Brush;
    QRect Bounds;  // the device pixels it may touch, at the ratio it was laid out for

    bool operator==(const TCanvasOp& other) const;

    // Lays it out for the ratio on a surface of that many device pixels: its copy of the
    // picture and the part of the surface it touches, Bounds, empty when none.
    void Layout(double ratio, const QRect& surface);
    // Paints the part of it that falls in clip, a part of Bounds.
    void Paint(QPainter& painter, const QRect& clip) const;
    // Paints every pixel of the surface over, opaque.
    bool Covers(const QRect& surface) const { return Opaque && Bounds == surface; }

private:
    void LayoutPicture(double ratio, const QRect& surface);
    void LayoutPolygon(double ratio, const QRect& surface);
    void LayoutRectangle(double ratio, const QRect& surface);
    void PaintPolygon(QPainter& painter, const QRect& clip) const;
    void PaintRectangle(QPainter& painter, const QRect& clip) const;

    // From the layout:
    double Ratio = 1;
    QImage Image;     // the picture's copy for the ratio
    QPoint Position;  // of that copy, or of the rectangle, in device pixels
    QRect Device;     // the rectangle in device pixels, before cutting at the surface
    bool Opaque = false;
};

}  // namespace view
