// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdint>
#include <filesystem>

#include "game/Frame.h"
#include "game/Game.h"
#include "game/Layout.h"
#include "game/Rounding.h"
#include "view/ImageCanvas.h"
#include "view/QtPicture.h"

namespace testing_support {

// An offscreen application for the view's own tests, run in the pictures' folder as the game
// is.
inline void StartOffscreenInPictures(const char* picturesDir) {
    static int argc = 1;
    static char name[] = "view_tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    std::filesystem::current_path(picturesDir);
}

inline const QImage& PictureOf(const game::IPicture& picture) {
    return view::QtPictureOf(picture).Picture();
}

// The game's frame painted plainly and whole, as the table has always been painted at one
// device pixel to a table pixel: the table picture, the balls at their rounded places, and
// unless balls roll the cue, aliased with a one-pixel outline.
inline QImage PlainFrame(const game::TGame& game) {
    const game::TGameState& s = game.GameState();
    QImage frame(game::TableWidth, game::TableHeight, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.drawImage(0, 0, PictureOf(*game.Pictures().Table()));
    for (int i = 1; i <= game::BallCount; ++i) {
        const game::TBall& ball = s.Ball(i);
        painter.drawImage(game::RoundHalfEven(ball.X() - s.BallRadius),
                          game::RoundHalfEven(ball.Y() - s.BallRadius),
                          PictureOf(*game.Pictures().Ball(i)));
    }
    if (s.Phase != game::phRolling) {
        QPolygon cue;
        for (int i = 0; i < 5; ++i)
            cue << QPoint(game::RoundHalfEven(s.Cue.Points[i].X),
                          game::RoundHalfEven(s.Cue.Points[i].Y));
        painter.setPen(QPen(QColor(128, 0, 0), 0));
        painter.setBrush(QColor(128, 0, 0));
        painter.drawPolygon(cue);
    }
    return frame;
}

// The same frame drawn afresh on a surface of its own at that ratio.
inline QImage FreshFrame(game::TGame& game, double ratio) {
    view::TImageCanvas canvas(game::TableWidth, game::TableHeight, ratio);
    canvas.Draw(0, 0, *game.Pictures().Table());
    for (int i = 1; i <= game::BallCount; ++i) {
        const game::TBall& ball = game.GameState().Ball(i);
        game::PlaceBall(canvas, *game.Pictures().Ball(i), {ball.X(), ball.Y()},
                        game.GameState().BallRadius);
    }
    if (game.GameState().Phase != game::phRolling) game.GameState().Cue.Draw(canvas);
    return canvas.Image();
}

inline std::int64_t Area(const QRegion& region) {
    std::int64_t area = 0;
    for (const QRect& r : region) area += std::int64_t{r.width()} * r.height();
    return area;
}

}  // namespace testing_support
