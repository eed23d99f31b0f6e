// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "game/Ports.h"
#include "picture/BitmapFile.h"
#include "picture/BitmapPicture.h"

namespace picture::test {
namespace {

// Loads a good file and then a broken one into the same picture, to show that a failed load clears
// the earlier pixels. The good load has to come first, or an empty result would prove nothing.
TEST(BitmapPicture, AFailedLoadLeavesThePictureEmpty) {
    std::string dir = (std::filesystem::temp_directory_path() / "picture-tests-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string good = dir + "/good.bmp";
    const std::string bad = dir + "/bad.bmp";
    WriteBitmapFile(good, TBitmap{2, 1, {0x010203, 0x040506}});
    // The signature is right, so the refusal has to come from the missing headers.
    std::ofstream(bad) << "BM, but nothing more";

    TBitmapPicture picture;
    picture.SetTransparent(true);
    picture.LoadFromFile(good);
    EXPECT_EQ(picture.Width(), 2);
    EXPECT_EQ(picture.Height(), 1);
    // The second pixel of the row, which a swapped order would get wrong.
    EXPECT_EQ(picture.Bitmap().At(1, 0), 0x040506u);

    EXPECT_THROW(picture.LoadFromFile(bad), game::TPictureError);
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
    EXPECT_TRUE(picture.Bitmap().Pixels.empty());
    EXPECT_TRUE(picture.Transparent());  // loading does not touch the transparency

    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace picture::test
