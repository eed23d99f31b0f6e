// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "Frames.h"
#include "game/Cue.h"
#include "game/Frame.h"
#include "picture/BitmapFile.h"
#include "picture/BitmapPicture.h"
#include "view/ImageCanvas.h"
#include "view/QtPicture.h"

namespace {

namespace fs = std::filesystem;

// A picture file of one colour with a different bottom-left pixel, written for the test.
std::unique_ptr<view::TQtPicture> Picture(int size, std::uint32_t colour, std::uint32_t key,
                                          bool transparent) {
    // Pixels are stored row by row, so (size - 1) * size is the first one of the last row: index
    // 420 for a size of 21.
    picture::TBitmap bitmap{size, size, std::vector<std::uint32_t>(size * size, colour)};
    bitmap.Pixels[(size - 1) * size] = key;
    // A name of its own: the tests run in parallel processes.
    static int made = 0;
    // The process id keeps parallel runs apart, and the counter keeps apart the pictures made
    // within one run.
    const fs::path file =
        fs::temp_directory_path() /
        ("billiards-view-" + std::to_string(getpid()) + "-" + std::to_string(++made) + ".bmp");
    picture::WriteBitmapFile(file.string(), bitmap);
    auto p = std::make_unique<view::TQtPicture>();
    p->SetTransparent(transparent);
    p->LoadFromFile(file.string());
    // The file is gone before the picture is first drawn, so the picture has to hold its pixels
    // itself.
    fs::remove(file);
    return p;
}

QRgb At(const view::TImageCanvas& canvas, int x, int y) {
    // QImage::pixel puts alpha in the top byte; masking it off lets the tests compare with plain
    // 0xRRGGBB values.
    return canvas.Image().pixel(x, y) & 0xffffff;
}

TEST(ViewTest, ABallIsPlacedAtItsRoundedCentreMinusTheRadiusWithoutItsKeyColour) {
    view::TImageCanvas canvas(800, 520);
    canvas.SetBrushColor(game::clBlack);
    canvas.Rectangle(0, 0, 800, 520);
    const auto sprite = Picture(21, 0x00ff00, 0xff00ff, true);
    struct Case {
        double x;
        int left;  // radius 10: halves go to the even neighbour
    };
    // With a radius of 10, 100.5 rounds to 100 and gives 90, while 101.5 rounds to 102 and gives
    // 92. Rounding halves up would put the first at 91, and rounding them down would put the
    // second there.
    for (const Case c : {Case{215, 205}, {100.5, 90}, {101.5, 92}}) {
        // Without this the balls would pile up: the one drawn from 90 covers column 91, which the
        // next case expects to be black.
        canvas.Rectangle(0, 0, 800, 520);
        game::PlaceBall(canvas, *sprite, {c.x, 260}, 10);
        EXPECT_EQ(At(canvas, c.left, 250), 0x00ff00u) << c.x;
        EXPECT_EQ(At(canvas, c.left - 1, 250), 0x000000u) << c.x;
        // A sprite 21 pixels wide ends 20 past its first column, and rows 250 to 270 are its
        // height.
        EXPECT_EQ(At(canvas, c.left + 20, 270), 0x00ff00u);
        EXPECT_EQ(At(canvas, c.left, 270), 0x000000u);  // the key pixel is left out
    }
}

TEST(ViewTest, PicturesPartlyOrWhollyOffTheCanvasAreCutOrLeftOut) {
    view::TImageCanvas canvas(100, 100);
    canvas.SetBrushColor(game::clBlack);
    canvas.Rectangle(0, 0, 100, 100);
    const auto ball = Picture(25, 0xffffff, 0xff00ff, true);
    // QImage copies on write, so this keeps the pixels as they are now whatever is drawn later.
    const QImage before = canvas.Image();
    // Adding the picture's width to the largest int would overflow. The smallest int is written as
    // a subtraction because 2147483648 does not fit an int. Row 100 is the first one below the
    // canvas.
    for (const auto& [x, y] :
         {std::pair{1000, 1000}, {2147483647, 0}, {-2147483647 - 1, 5}, {0, 100}})
        canvas.Draw(x, y, *ball);
    EXPECT_EQ(canvas.Image(), before);
    // The picture spans columns 90 to 114 and rows -10 to 14, so just columns 90 to 99 and rows 0
    // to 14 can show.
    canvas.Draw(90, -10, *ball);
    EXPECT_EQ(At(canvas, 99, 0), 0xffffffu);
    EXPECT_EQ(At(canvas, 89, 0), 0x000000u);
}

TEST(ViewTest, AnOpaquePictureIsPaintedWholeAndAnEmptyOneIsNothing) {
    view::TImageCanvas canvas(40, 40);
    const auto table = Picture(40, 0x336699, 0x000000, false);
    canvas.Draw(0, 0, *table);
    EXPECT_EQ(At(canvas, 0, 39), 0x000000u);
    EXPECT_EQ(At(canvas, 20, 20), 0x336699u);
    view::TQtPicture empty;
    EXPECT_THROW(empty.LoadFromFile("no-such-picture.bmp"), game::TPictureError);
    // The failed load leaves the picture empty, and drawing it must neither throw nor change a
    // pixel.
    canvas.Draw(0, 0, empty);
    EXPECT_EQ(At(canvas, 20, 20), 0x336699u);
}

TEST(ViewTest, APictureOfAnotherWindowKindIsRefusedByNameAndDrawsNothing) {
    view::TImageCanvas canvas(40, 40);
    const auto table = Picture(40, 0x336699, 0x000000, false);
    canvas.Draw(0, 0, *table);
    const QImage before = canvas.Image();

    // The headless window's own kind, read from a real file, and a stranger still.
    picture::TBitmapPicture headless;
    headless.LoadFromFile(std::string(BILLIARDS_PICTURES_DIR) + "/b2.bmp");
    // Its size of 1 x 1 means it cannot be passed over as an empty picture; its type alone has to
    // get it refused.
    struct TStranger final : game::IPicture {
        int Width() const override { return 1; }
        int Height() const override { return 1; }
        void SetTransparent(bool) override {}
        void LoadFromFile(const std::string&) override {}
    } stranger;
    const std::vector<std::pair<const game::IPicture*, std::string>> cases = {
        {&headless, "picture::TBitmapPicture"}, {&stranger, "TStranger"}};
    for (const auto& [picture, kind] : cases) {
        SCOPED_TRACE(kind);
        const auto expectRefused = [&kind = kind](const std::function<void()>& use) {
            try {
                use();
                // This failure does not end the test, so the remaining calls and kinds are still
                // tried.
                ADD_FAILURE() << "taken";
            } catch (const std::invalid_argument& error) {
                const std::string text = error.what();
                EXPECT_NE(text.find(kind), std::string::npos) << text;
                EXPECT_NE(text.find("view::TQtPicture"), std::string::npos) << text;
            }
        };
        expectRefused([&] { canvas.Draw(5, 5, *picture); });
        expectRefused([&] { canvas.DrawAt(5.5, 5.5, *picture); });
        expectRefused([&] { testing_support::PictureOf(*picture); });
    }
    EXPECT_EQ(canvas.Image(), before);
    // The picture's own kind is accepted, and comparing addresses shows that the very object comes
    // back, not a copy.
    EXPECT_EQ(&testing_support::PictureOf(*table), &table->Picture());
}

TEST(ViewTest, TheCueIsAFilledMaroonPolygonWithoutAntialiasing) {
    view::TImageCanvas canvas(800, 520);
    canvas.SetBrushColor(game::clBlack);
    canvas.Rectangle(0, 0, 800, 520);
    game::TCue cue;
    game::TCuePoints rest;
    cue.Reset(215, 260, rest);
    cue.Draw(canvas);
    // With red and blue swapped this would read 0x000080.
    EXPECT_EQ(At(canvas, 100, 260), 0x800000u);  // inside: maroon, as RGB
    EXPECT_EQ(At(canvas, 100, 250), 0x000000u);
    // Only the two colours: no blended edge pixels anywhere.
    for (int y = 250; y < 270; ++y)
        for (int x = 0; x < 200; ++x) {
            const QRgb p = At(canvas, x, y);
            // ASSERT stops at the first wrong pixel, where EXPECT could report up to 4000 of them.
            ASSERT_TRUE(p == 0x800000u || p == 0) << x << "," << y;
        }
}

TEST(ViewTest, ClearingAStripTurnsItWhollyBlack) {
    view::TImageCanvas strip(337, 30);
    const auto ball = Picture(25, 0xffffff, 0xff00ff, true);
    // Something white has to be there first, or the check would not show that anything was
    // cleared.
    strip.Draw(30, 0, *ball);
    strip.SetBrushColor(game::clBlack);
    strip.Rectangle(0, 0, 337, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 337; ++x) ASSERT_EQ(At(strip, x, y), 0u);
}

TEST(ViewTest, TheGamesColoursMapToScreenColours) {
    EXPECT_EQ(view::ToQColor(game::clRed), QColor(255, 0, 0));
    EXPECT_EQ(view::ToQColor(game::clMaroon), QColor(128, 0, 0));
    // The game's colours hold blue, green and red from the high byte down. Three different bytes
    // show up any swap, which red and maroon, with green and blue both 0, could not do for those
    // two.
    EXPECT_EQ(view::ToQColor(0x00663311), QColor(0x11, 0x33, 0x66));
}

}  // namespace
