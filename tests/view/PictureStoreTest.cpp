// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/Ports.h"
#include "picture/AllocationProbe.h"
#include "picture/BmpBuilder.h"
#include "view/PictureStore.h"
#include "view/QtPicture.h"

namespace {

namespace fs = std::filesystem;
using picture::test::LargeRle8;

// Loads bitmap files through a picture store and checks which pictures share pixels, how many
// pixels count as held, and what a refusal leaves behind. A test writes its files into a folder
// named after the process, then loads them with a helper that turns a refusal into an empty
// picture and keeps the message. The store belongs to the fixture, so one test's pictures are
// counted together and the next test starts from nothing.
class PictureStoreTest : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(Dir); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        fs::create_directories(Dir);
        const fs::path path = Dir / name;
        // The stream is a temporary, so it is closed at the end of this statement and the file is
        // complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    // Loads the file into a new picture; an empty picture when it is refused.
    std::unique_ptr<view::TQtPicture> Load(const std::string& file, bool transparent) {
        auto p = std::make_unique<view::TQtPicture>(Store);
        // Set before loading, because a change afterwards gives the picture pixels of its own and
        // would hide the sharing.
        p->SetTransparent(transparent);
        try {
            p->LoadFromFile(file);
        } catch (const game::TPictureError& error) {
            // A later success does not clear this text, so a test that expects several refusals
            // empties it in between.
            Error = error.what();
        }
        return p;
    }

    const fs::path Dir =
        fs::temp_directory_path() / ("billiards-store-" + std::to_string(getpid()));
    view::TPictureStore Store;
    std::string Error;
};

TEST_F(PictureStoreTest, BallsOfOneFileShareOnePixelBufferUntilTheFileChanges) {
    const std::string file = Write("b5.bmp", LargeRle8(30, 30));
    const auto ball5 = Load(file, true);
    const auto ball10 = Load(file, true);
    EXPECT_EQ(ball5->Picture().constBits(), ball10->Picture().constBits());
    EXPECT_EQ(ball10->Picture().pixel(0, 29), 0u);  // the key colour is cleared
    EXPECT_EQ(ball10->Picture().pixel(0, 0), 0xffffffffu);
    // 30 x 30 pixels, counted once for the two balls.
    EXPECT_EQ(Store.HeldPixels(), 900);

    // The table's kind of picture is a buffer of its own; so is a file changed meanwhile.
    const auto opaque = Load(file, false);
    EXPECT_NE(opaque->Picture().constBits(), ball5->Picture().constBits());
    EXPECT_EQ(opaque->Picture().pixel(0, 29), 0xff000000u);
    Write("b5.bmp", LargeRle8(30, 29));
    const auto ball11 = Load(file, true);
    EXPECT_EQ(ball11->Height(), 29);
    EXPECT_EQ(ball10->Height(), 30);
    // The old shared buffer (900), the opaque copy (900) and the changed file's 30 x 29 (870): the
    // old pixels still count while the first two balls use them.
    EXPECT_EQ(Store.HeldPixels(), 900 + 900 + 870);

    // A transparency changed after loading gives that picture its own pixels.
    ball10->SetTransparent(false);
    EXPECT_EQ(ball10->Picture().pixel(0, 29), 0xff000000u);
    EXPECT_EQ(ball5->Picture().pixel(0, 29), 0u);
}

TEST_F(PictureStoreTest, WhatThePicturesHoldTogetherIsBoundedAndFreedWithThem) {
    // The table's 100 pixels just reach the opaque limit and the ball's 49 stay under the
    // transparent one, so only their sum, 149 against 120, can refuse the ball.
    view::TPictureStore small({.Opaque = 100, .Transparent = 50, .Held = 120});
    const std::string table = Write("table.bmp", LargeRle8(10, 10));
    const std::string ball = Write("b1.bmp", LargeRle8(7, 7));
    auto a = std::make_unique<view::TQtPicture>(small);
    a->LoadFromFile(table);
    view::TQtPicture b(small);
    b.SetTransparent(true);
    EXPECT_THROW(b.LoadFromFile(ball), game::TPictureError);  // 100 + 49 held at once
    EXPECT_EQ(b.Width(), 0);
    a.reset();
    b.LoadFromFile(ball);
    EXPECT_EQ(b.Width(), 7);
    // 8 x 7 is 56 pixels, over the 50 for one transparent picture; even beside the 49 already held
    // it would make only 105 of 120.
    EXPECT_THROW(b.LoadFromFile(Write("b2.bmp", LargeRle8(8, 7))), game::TPictureError);
}

TEST_F(PictureStoreTest, HugeBallsAreRefusedAndSoIsAPictureWhoseMemoryCannotBeHad) {
    const std::string huge = Write("b1.bmp", LargeRle8(16384, 1024));
    EXPECT_EQ(Load(huge, true)->Width(), 0);
    EXPECT_EQ(Error, "Bitmap image is not valid");
    EXPECT_EQ(Store.HeldPixels(), 0);

    const std::string table = Write("table.bmp", LargeRle8(2048, 2048));
    for (const std::size_t limit : {std::size_t{1024}, std::size_t{8} << 20}) {
        Error.clear();
        // Declared outside the block so that the picture outlives the probe and the checks run
        // without its limit.
        std::unique_ptr<view::TQtPicture> p;
        {
            picture::test::TAllocationProbe probe(limit);
            p = Load(table, false);
        }
        EXPECT_EQ(p->Width(), 0) << limit;
        EXPECT_TRUE(p->Picture().isNull());
        EXPECT_EQ(Error, "Bitmap image is not valid");
    }
    // The same file loads once the probe is gone, so the refusals came from the memory and not
    // from the file.
    EXPECT_EQ(Load(table, false)->Width(), 2048);
}

}  // namespace
