// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"

#include <QList>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {

const QRgb Transparent = qRgba(0, 0, 0, 0);
const QRgb Black = qRgb(0, 0, 0);
const QRgb DarkWood = qRgb(90, 45, 12);
const QRgb Wood = qRgb(150, 80, 30);
const QRgb LightWood = qRgb(200, 135, 75);
const QRgb Cloth = qRgb(20, 140, 50);
const QRgb DarkCloth = qRgb(0, 96, 32);
const QRgb White = qRgb(255, 255, 255);
const QRgb Grey = qRgb(190, 190, 190);
const QRgb Red = qRgb(210, 20, 20);
const QRgb DarkRed = qRgb(128, 0, 0);

void Disc(QPainter& painter, QPointF centre, double radius, QRgb colour) {
    painter.setBrush(QColor::fromRgba(colour));
    painter.drawEllipse(centre, radius, radius);
}

// A ball lit from the upper left: an outline, a shaded body and a lit face.
void Ball(QPainter& painter, QPointF centre, double radius, QRgb shade, QRgb face) {
    Disc(painter, centre, radius + 1, Black);
    Disc(painter, centre, radius, shade);
    Disc(painter, centre - QPointF(0.7, 0.7), radius - 1, face);
}

}  // namespace

QImage AppIconImage(int size) {
    // Window-icon sizes stay crisp in flat colours; larger ones have room for smooth edges.
    const bool smooth = size > 32;
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Transparent);
    {
        QPainter painter(&image);
        // Drawn on a 32-unit grid; without antialiasing every pixel is one of the flat colours.
        painter.setRenderHint(QPainter::Antialiasing, smooth);
        painter.scale(size / 32.0, size / 32.0);
        painter.setPen(Qt::NoPen);

        QPainterPath rail;
        rail.addRoundedRect(QRectF(0, 0, 32, 32), 5, 5);
        painter.fillPath(rail, QColor::fromRgb(DarkWood));
        QPainterPath railFace;
        railFace.addRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
        painter.fillPath(railFace, QColor::fromRgb(Wood));
        painter.fillRect(QRectF(4, 2, 24, 1), QColor::fromRgb(LightWood));  // the lit top edge

        // The cloth, with the shadow of the top and left cushions along its edges.
        painter.fillRect(QRectF(4, 4, 24, 24), QColor::fromRgb(DarkCloth));
        painter.fillRect(QRectF(5, 5, 23, 23), QColor::fromRgb(Cloth));

        for (const QPointF pocket : {QPointF(4.5, 4.5), QPointF(27.5, 4.5), QPointF(4.5, 27.5),
                                     QPointF(27.5, 27.5), QPointF(16, 4), QPointF(16, 28)})
            Disc(painter, pocket, 2.4, Black);

        Ball(painter, QPointF(12, 19), 4.5, Grey, White);
        Ball(painter, QPointF(21.5, 11.5), 3.4, DarkRed, Red);
        Disc(painter, QPointF(20.5, 10.5), 0.9, White);  // the red ball's glint
    }

    if (smooth) return image;
    // Through an indexed image: whatever the painter did at this scale, the icon keeps to
    // its palette of flat colours.
    const QList<QRgb> palette{Transparent, Black, DarkWood, Wood, LightWood, Cloth,
                              DarkCloth,   White, Grey,     Red,  DarkRed};
    return image.convertToFormat(QImage::Format_Indexed8, palette)
        .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace ui
