// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a screen with more device pixels than table pixels: the table, the balls
// and the cue are drawn in the screen's own pixels, not blown up from the table's.
#include <cmath>
#include <limits>

#include "MainWindowFixture.h"
#include "game/TestSeam.h"
#include "tests/view/Frames.h"

namespace {

using testing_support::Control;
using testing_support::TMainWindowTest;
using testing_support::TPictureFolder;

class HighDensityTest : public TMainWindowTest {
protected:
    double Ratio() { return F().devicePixelRatioF(); }
    // The program on the screen, its first frame shown.
    void StartAndShow() {
        StartProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&F()));
        QTest::qWait(50);
    }
    // The table control as the screen gets it.
    QImage Grabbed() {
        return Control<view::TImageView>(&F(), "table")
            ->grab()
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Where ball i's picture fits the table best, within a few device pixels of where its
    // position puts it: the top-left corner in device pixels.
    QPoint BestFit(const QImage& table, int i) {
        const game::TBall& ball = S().Ball(i);
        const QImage sprite =
            view::QtPictureOf(*F().FixtureGame().Pictures().Ball(i)).Variants()->ForRatio(Ratio());
        const QPoint expected(game::RoundHalfEven((ball.X() - S().BallRadius) * Ratio()),
                              game::RoundHalfEven((ball.Y() - S().BallRadius) * Ratio()));
        QPoint best;
        std::int64_t bestDifference = std::numeric_limits<std::int64_t>::max();
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                std::int64_t difference = 0;
                for (int y = 0; y < sprite.height(); ++y)
                    for (int x = 0; x < sprite.width(); ++x) {
                        const QRgb s = sprite.pixel(x, y);
                        if (qAlpha(s) != 255) continue;
                        const QRgb t = table.pixel(expected.x() + dx + x, expected.y() + dy + y);
                        difference += std::abs(qRed(s) - qRed(t)) +
                                      std::abs(qGreen(s) - qGreen(t)) +
                                      std::abs(qBlue(s) - qBlue(t));
                    }
                if (difference < bestDifference) {
                    bestDifference = difference;
                    best = expected + QPoint(dx, dy);
                }
            }
        return best;
    }
};

// Blocks of 2 x 2 device pixels that are not all one colour, in a part of the table.
double UnevenBlocks(const QImage& image, const QRect& part) {
    int uneven = 0, blocks = 0;
    for (int y = part.top(); y < part.bottom(); y += 2)
        for (int x = part.left(); x < part.right(); x += 2) {
            const QRgb p = image.pixel(x, y);
            uneven += p != image.pixel(x + 1, y) || p != image.pixel(x, y + 1) ||
                      p != image.pixel(x + 1, y + 1);
            ++blocks;
        }
    return double(uneven) / blocks;
}

TEST_F(HighDensityTest, TheTableHasDetailThatADoublingOfItsPixelsHasNot) {
    StartAndShow();
    if (Ratio() != 2) GTEST_SKIP() << "for a screen of twice the pixels";
    const QImage table = Grabbed();
    ASSERT_EQ(table.size(), QSize(1600, 1040));
    EXPECT_GT(UnevenBlocks(table, {600, 200, 200, 200}), 0.5);  // the cloth
    EXPECT_GT(UnevenBlocks(table, {974, 494, 52, 52}), 0.5);    // ball 2 and its edge
    EXPECT_GT(UnevenBlocks(table, {20, 300, 120, 200}), 0.5);   // the wooden rail
    const QImage doubled = testing_support::PlainFrame(F().FixtureGame()).scaled(1600, 1040);
    EXPECT_LT(UnevenBlocks(doubled, {0, 0, 1600, 1040}), 0.001);
    // The cue's edges are blended with the cloth, not stepped.
    int blended = 0;
    for (int y = 500; y < 540; ++y) {
        const QRgb p = table.pixel(200, y);
        blended += p != 0x800000u + 0xff000000u && qRed(p) > qGreen(p) + 20;
    }
    EXPECT_GE(blended, 2);
}

TEST_F(HighDensityTest, BallsLieWhereTheirPositionsSayToTheDevicePixel) {
    StartAndShow();
    ASSERT_GT(Ratio(), 1) << "for a screen of finer pixels";
    // Each ball well apart from the others, between table pixels by a different part.
    const double parts[] = {0.3, 0.6, 0.8, 0.45};
    for (int i = 1; i <= game::BallCount; ++i)
        S().Ball(i).SetPos({60 + 62 * i + parts[i % 4], 120 + 110 * (i % 3) + parts[(i + 1) % 4]});
    game::TTestSeam(F().FixtureGame()).DrawTable();
    game::TTestSeam(F().FixtureGame()).DrawBalls();
    QTest::qWait(50);
    const QImage table = Grabbed();
    int betweenTablePixels = 0;
    for (int i = 1; i <= game::BallCount; ++i) {
        const game::TBall& ball = S().Ball(i);
        const QPoint fit = BestFit(table, i);
        const double size = std::round(F().FixtureGame().Pictures().Ball(i)->Width() * Ratio());
        // The picture's middle against the ball's centre, in device pixels.
        EXPECT_NEAR(fit.x() + size / 2, (ball.X() + 0.5) * Ratio(), 1) << i;
        EXPECT_NEAR(fit.y() + size / 2, (ball.Y() + 0.5) * Ratio(), 1) << i;
        const QPoint tablePixel(game::RoundHalfEven(ball.X() - S().BallRadius),
                                game::RoundHalfEven(ball.Y() - S().BallRadius));
        betweenTablePixels += QPoint(game::RoundHalfEven(tablePixel.x() * Ratio()),
                                     game::RoundHalfEven(tablePixel.y() * Ratio())) != fit;
    }
    EXPECT_GE(betweenTablePixels, 5);  // finer than the table's own pixels
}

TEST_F(HighDensityTest, ACopyOfTheWrongSizeGivesWayToThePictureScaledSmoothly) {
    const TPictureFolder folder("billiards-hidpi");
    for (const char* file : {"b2@2x.png", "b2@3x.png"}) {  // one pixel short, each of them
        const QImage copy(file, "png");
        ASSERT_FALSE(copy.isNull()) << file;
        ASSERT_TRUE(copy.copy(0, 0, copy.width() - 1, copy.height()).save(file, "png")) << file;
    }
    StartProgram();
    EXPECT_TRUE(Errors.empty());

    view::TQtPicture plain;
    plain.SetTransparent(true);
    plain.LoadFromFile("b2.bmp");
    const int size = qRound(25 * Ratio());
    const QImage expected =
        plain.Picture().scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage table = Control<view::TImageView>(&F(), "table")->Canvas().Image();
    const QPoint at(qRound((500 - 12) * Ratio()), qRound((260 - 12) * Ratio()));  // ball 2
    int compared = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (qAlpha(expected.pixel(x, y)) != 255) continue;
            ASSERT_EQ(table.pixel(at.x() + x, at.y() + y), expected.pixel(x, y)) << x << "," << y;
            ++compared;
        }
    EXPECT_GT(compared, size * size / 2);
}

}  // namespace

TEST_F(HighDensityTest, FinerThanTheFinestArtTheViewPaintsAtItAndTheWindowScalesTheRest) {
    StartAndShow();
    if (Ratio() <= 3) GTEST_SKIP() << "for a screen finer than the finest pictures";
    for (const char* name : {"table", "base1", "base2"}) {
        auto* control = testing_support::Control<view::TImageView>(&F(), name);
        EXPECT_EQ(control->Canvas().Ratio(), 3) << name;
        EXPECT_EQ(control->Canvas().Shown().size(), control->size() * 3) << name;
    }
    for (const game::IPicture* picture :
         {F().FixtureGame().Pictures().Table(), F().FixtureGame().Pictures().Ball(1)}) {
        const auto& variants = *static_cast<const view::TQtPicture&>(*picture).Variants();
        EXPECT_EQ(variants.Current().size(), variants.Placed().size() * 3);
    }
    // The window shows the frame painted at three times, each of its pixels blown up.
    const QImage frame = testing_support::FreshFrame(F().FixtureGame(), 3);
    const QImage window = OnTheWindow(*Table());
    ASSERT_EQ(window.size(), QSize(qRound(800 * Ratio()), qRound(520 * Ratio())));
    int differing = 0;
    for (int y = 0; y < frame.height(); y += 7)
        for (int x = 0; x < frame.width(); x += 7)
            differing += window.pixel(int((x + 0.5) * Ratio() / 3), int((y + 0.5) * Ratio() / 3)) !=
                         frame.pixel(x, y);
    EXPECT_EQ(differing, 0);
}
