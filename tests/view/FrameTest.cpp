// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole frames of the game on the table surface: what it shows after repainting only what
// changed must be what painting each frame whole shows, at every ratio of device pixels.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <filesystem>
#include <string>

#include "game/Rounding.h"
#include "tools/headless/PaintingWindow.h"
#include "view/QtPicture.h"

namespace {

const QImage& PictureOf(const game::IPicture& picture) {
    return static_cast<const view::TQtPicture&>(picture).Picture();
}

// The frame painted plainly and whole, as the table has always been painted at one device
// pixel to a table pixel: the table picture, the balls at their rounded places, the cue
// aliased with a one-pixel outline.
QImage PlainFrame(const game::TGame& game) {
    const game::TGameState& s = game.State;
    QImage frame(game::TableWidth, game::TableHeight, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    painter.drawImage(0, 0, PictureOf(*s.TableBitmap));
    for (const game::TBall& ball : s.Balls)
        painter.drawImage(game::RoundHalfEven(ball.X() - s.BallRadius),
                          game::RoundHalfEven(ball.Y() - s.BallRadius), PictureOf(*ball.Sprite));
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
QImage FreshFrame(game::TGame& game, double ratio) {
    view::TImageCanvas canvas(game::TableWidth, game::TableHeight, ratio);
    canvas.Draw(0, 0, *game.State.TableBitmap);
    for (const game::TBall& ball : game.State.Balls) ball.Draw(canvas, game.State.BallRadius);
    if (game.State.Phase != game::phRolling) game.State.Cue.Draw(canvas);
    return canvas.Image();
}

std::int64_t Area(const QRegion& region) {
    std::int64_t area = 0;
    for (const QRect& r : region) area += std::int64_t{r.width()} * r.height();
    return area;
}

class FrameTest : public ::testing::TestWithParam<double> {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "view_tests";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
        std::filesystem::current_path(BILLIARDS_PICTURES_DIR);
    }

    FrameTest() : Window(GetParam()), Game(Window) {
        Window.Force = 25;
        Game.FormCreate();
    }

    // The surface's picture against the frame painted whole: at one to one the plain
    // painting of old, pixel for pixel, and at every ratio a fresh surface.
    void ExpectWholeFrame(const std::string& when) {
        const QImage& shown = Window.Painted.Image();
        if (GetParam() == 1) {
            ASSERT_EQ(shown, PlainFrame(Game)) << when;
        }
        ASSERT_EQ(shown, FreshFrame(Game, GetParam())) << when;
    }

    headless::TPaintingWindow Window;
    game::TGame Game;
};

TEST_P(FrameTest, EveryFrameOfABreakIsTheFramePaintedWhole) {
    ExpectWholeFrame("start");
    const std::int64_t whole = Area(Window.Painted.TakeChanged());
    Game.FormKeyDown(game::VK_SPACE);
    headless::TTimerDriver driver(Window, Game);
    int ticks = 0;
    std::int64_t changed = 0;
    ASSERT_TRUE(driver.Run(10000, [&](game::TTimerId timer) {
        driver.Fire(timer);
        ExpectWholeFrame("tick " + std::to_string(++ticks));
        changed += Area(Window.Painted.TakeChanged());
    }));
    EXPECT_GT(ticks, 50);
    EXPECT_EQ(Game.State.Phase, game::phAiming);  // the last frame has the cue again
    // Rolling balls change a small part of the table each tick.
    EXPECT_LT(changed, whole * ticks / 10);
    EXPECT_GT(changed, 0);
}

TEST_P(FrameTest, AnotherRatioDrawsTheFrameAgainAtIt) {
    Game.FormKeyDown(game::VK_SPACE);
    headless::TTimerDriver driver(Window, Game);
    driver.Wait(500, [&](game::TTimerId timer) { driver.Fire(timer); });
    for (const double ratio : {2.0, 1.25, 3.0, GetParam()}) {
        Window.Painted.SetRatio(ratio);
        const QImage& shown = Window.Painted.Image();
        ASSERT_EQ(shown.size(), QSize(qRound(800 * ratio), qRound(520 * ratio)));
        ASSERT_EQ(shown, FreshFrame(Game, ratio)) << ratio;
    }
    ExpectWholeFrame("back at the first ratio");
}

INSTANTIATE_TEST_SUITE_P(Ratios, FrameTest, ::testing::Values(1.0, 1.5, 2.0));

}  // namespace
