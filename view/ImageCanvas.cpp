// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageCanvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <cstdint>

#include "QtPicture.h"

namespace view {

QColor ToQColor(game::TColor color) {
    if (color == game::clWindowText) return QGuiApplication::palette().color(QPalette::WindowText);
    const auto bgr = static_cast<std::uint32_t>(color);
    return QColor(bgr & 0xff, (bgr >> 8) & 0xff, (bgr >> 16) & 0xff);
}

TImageCanvas::TImageCanvas(int width, int height) : Surface(width, height, QImage::Format_RGB32) {
    Surface.fill(Qt::white);
}

void TImageCanvas::Draw(int x, int y, const game::IPicture& picture) {
    const QImage& image = static_cast<const view::TQtPicture&>(picture).Picture();
    if (image.isNull()) return;
    // Far off the surface (a parked ball) there is nothing to paint; skipping it also keeps
    // huge coordinates away from the painter.
    if (x >= Surface.width() || y >= Surface.height() ||
        static_cast<std::int64_t>(x) + image.width() <= 0 ||
        static_cast<std::int64_t>(y) + image.height() <= 0)
        return;
    QPainter painter(&Surface);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(x, y, image);
    Notify();
}

void TImageCanvas::Polygon(std::span<const game::TPoint> points) {
    QPolygon polygon;
    for (const game::TPoint& p : points) polygon << QPoint(p.X, p.Y);
    QPainter painter(&Surface);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Pen, 0));  // one pixel wide
    painter.setBrush(Brush);
    painter.drawPolygon(polygon);
    Notify();
}

void TImageCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) return;
    QPainter painter(&Surface);
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), Brush);
    painter.setPen(QPen(Pen, 0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
    Notify();
}

void TImageCanvas::Notify() {
    if (Changed) Changed();
}

}  // namespace view
