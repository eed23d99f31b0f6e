// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which copy of a picture a finer screen gets: the finer copy beside its file when it is
// sound, else the picture itself scaled smoothly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "picture/BitmapFile.h"
#include "view/QtPicture.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t Key = 0xff00ff;
constexpr std::uint32_t Plain = 0x204080;   // the picture itself
constexpr std::uint32_t Twice = 0x40c020;   // its copy twice as fine
constexpr std::uint32_t Thrice = 0xc02040;  // three times as fine

// A square of one colour with the key in the bottom-left corner.
picture::TBitmap Square(int size, std::uint32_t colour) {
    picture::TBitmap bitmap{size, size, std::vector<std::uint32_t>(size * size, colour)};
    bitmap.Pixels[(size - 1) * size] = Key;
    return bitmap;
}

class PictureVariantsTest : public ::testing::Test {
protected:
    PictureVariantsTest()
        : Dir(fs::temp_directory_path() / ("billiards-variants-" + std::to_string(getpid()))) {
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        picture::WriteBitmapFile((Dir / "p.bmp").string(), Square(4, Plain));
    }
    ~PictureVariantsTest() override { fs::remove_all(Dir); }

    // A finer copy, a PNG file as the painter writes them.
    void Write(const std::string& name, const picture::TBitmap& bitmap) {
        QImage image(bitmap.Width, bitmap.Height, QImage::Format_RGB32);
        for (int y = 0; y < bitmap.Height; ++y)
            for (int x = 0; x < bitmap.Width; ++x) image.setPixel(x, y, 0xff000000u | bitmap.At(x, y));
        ASSERT_TRUE(image.save(QString::fromStdString((Dir / name).string()), "png")) << name;
    }
    // The picture as a screen of that ratio gets it.
    QImage At(double ratio) {
        view::TQtPicture picture;
        picture.SetTransparent(true);
        picture.LoadFromFile((Dir / "p.bmp").string());
        return picture.Variants()->ForRatio(ratio);
    }

    const fs::path Dir;
};

// The colour in the middle of the picture, where no scaling blends in the key.
std::uint32_t Middle(const QImage& image) {
    return image.pixel(image.width() / 2, image.height() / 2 - 1) & 0xffffff;
}

TEST_F(PictureVariantsTest, TheFewestPixelsThatSufficeWinAndTheRestIsScaledToTheRatio) {
    Write("p@2x.png", Square(8, Twice));
    Write("p@3x.png", Square(12, Thrice));
    struct Case {
        double ratio;
        int size;
        std::uint32_t colour;
    };
    for (const Case c : {Case{1, 4, Plain},
                         {1.25, 5, Twice},
                         {1.5, 6, Twice},
                         {2, 8, Twice},
                         {2.5, 10, Thrice},
                         {3, 12, Thrice},
                         {4, 16, Thrice},
                         {0.5, 2, Plain}}) {
        const QImage image = At(c.ratio);
        EXPECT_EQ(image.size(), QSize(c.size, c.size)) << c.ratio;
        EXPECT_EQ(Middle(image), c.colour) << c.ratio;
    }
    fs::remove(Dir / "p@3x.png");
    EXPECT_EQ(Middle(At(3)), Twice);  // the finest there is, scaled up
    fs::remove(Dir / "p@2x.png");
    Write("p@3x.png", Square(12, Thrice));
    EXPECT_EQ(Middle(At(2)), Thrice);
}

TEST_F(PictureVariantsTest, ACopyOfTheWrongSizeOrUnreadableIsPassedOverSilently) {
    const auto expectScaledPicture = [&](const std::string& what) {
        const QImage image = At(2);
        EXPECT_EQ(image.size(), QSize(8, 8)) << what;
        EXPECT_EQ(Middle(image), Plain) << what;
    };
    expectScaledPicture("no copy");
    for (const int size : {7, 9, 12}) {
        Write("p@2x.png", Square(size, Twice));
        expectScaledPicture("a copy " + std::to_string(size) + " pixels wide");
    }
    Write("p@2x.png", picture::TBitmap{8, 9, std::vector<std::uint32_t>(72, Twice)});
    expectScaledPicture("a copy of the right width, one pixel too high");
    std::ofstream(Dir / "p@2x.png", std::ios::binary | std::ios::trunc) << "BM not a bitmap";
    expectScaledPicture("a broken copy");
    fs::remove(Dir / "p@2x.png");
    fs::create_directory(Dir / "p@2x.png");
    expectScaledPicture("a folder in the copy's place");
}

TEST_F(PictureVariantsTest, TheCopyLeavesOutThePicturesKeyColourNotItsOwnCorner) {
    picture::TBitmap copy = Square(8, Twice);
    copy.Pixels[7 * 8] = 0x123456;  // its own corner is no key
    copy.Pixels[0] = Key;
    Write("p@2x.png", copy);
    const QImage image = At(2);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(0, 7), 0xff123456u);
    EXPECT_EQ(image.pixel(4, 4), 0xff000000u | Twice);

    view::TQtPicture opaque;  // a picture placed opaque keeps every pixel of its copy
    opaque.LoadFromFile((Dir / "p.bmp").string());
    EXPECT_EQ(opaque.Variants()->ForRatio(2).pixel(0, 0), 0xff000000u | Key);
}

TEST_F(PictureVariantsTest,
       PicturesOfOneFileShareTheirCopiesAndAHugeOneIsScaledOnlyAsFarAsItShows) {
    view::TQtPicture first, second;
    for (view::TQtPicture* picture : {&first, &second}) {
        picture->SetTransparent(true);
        picture->LoadFromFile((Dir / "p.bmp").string());
    }
    EXPECT_EQ(first.Variants().get(), second.Variants().get());

    // Larger than the table: its finer copy is not even read, and its own copy for the ratio
    // is of the table's size, not twice its own.
    constexpr int Width = 1000, Height = 600;
    picture::WriteBitmapFile((Dir / "huge.bmp").string(),
                             {Width, Height, std::vector<std::uint32_t>(Width * Height, Plain)});
    Write("huge@2x.png",
          {2 * Width, 2 * Height, std::vector<std::uint32_t>(4 * Width * Height, Twice)});
    view::TQtPicture huge;
    huge.LoadFromFile((Dir / "huge.bmp").string());
    const QImage image = huge.Variants()->ForRatio(2);
    EXPECT_EQ(image.size(), QSize(1600, 1040));
    EXPECT_EQ(Middle(image), Plain);
}

TEST(VariantFileName, TheFactorGoesBeforeTheExtension) {
    EXPECT_EQ(view::VariantFileName("table.bmp", 2), "table@2x.png");
    EXPECT_EQ(view::VariantFileName("dir/b1.bmp", 3), "dir/b1@3x.png");
    EXPECT_EQ(view::VariantFileName("a.dir/ball", 2), "a.dir/ball@2x.png");
}

}  // namespace
