// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Ports.h"
#include "picture/BitmapFile.h"

namespace picture::test {
namespace {

namespace fs = std::filesystem;

// Exercises EncodeBitmap, WriteBitmapFile and ReadBitmapFile with one small sample picture. The
// encoder test reads header fields at their byte offsets and decodes the result again; the file
// tests compare exact message text through ReadError. Those run in a fixture that remembers the
// working directory in SetUp and goes back to it in TearDown before the temporary folder is
// deleted.
std::uint32_t U32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

TBitmap Sample() {
    // Three pixels a row, so that each row needs padding.
    return {3, 2, {0x123456, 0xFFFFFF, 0x000000, 0xFF0000, 0x00FF00, 0x0000FF}};
}

// Turns the outcome of a read into text, so one comparison checks both type and message. The
// prefix makes the right message from the wrong exception type fail, and "read" means that nothing
// was thrown.
std::string ReadError(const std::string& name) {
    try {
        ReadBitmapFile(name);
    } catch (const TBitmapError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("wrong exception: ") + error.what();
    }
    return "read";
}

TEST(EncodeBitmap, WritesBottomUp24BitInfoHeaderThatDecodesBack) {
    const TBitmap bitmap = Sample();
    const std::vector<std::uint8_t> bytes = EncodeBitmap(bitmap);
    // 14 bytes of file header and 40 of info header give 54; a row of 3 pixels is 9 bytes, padded
    // to 12, so the file has 78.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(U32(bytes, 2), bytes.size());
    EXPECT_EQ(U32(bytes, 10), 54u);
    EXPECT_EQ(U32(bytes, 14), 40u);
    EXPECT_EQ(U32(bytes, 22), 2u);  // positive: bottom-up
    EXPECT_EQ(bytes[28], 24);
    EXPECT_EQ(U32(bytes, 30), 0u);
    EXPECT_EQ(U32(bytes, 38), 2835u);
    EXPECT_EQ(U32(bytes, 42), 2835u);
    // The first stored pixel is the bottom-left one, blue first.
    EXPECT_EQ(bytes[54], 0x00);
    // The bottom-left pixel 0xFF0000 is stored as 00 00 FF. Top-down rows would put 0x12 here, and
    // red-first order would put 0x00.
    EXPECT_EQ(bytes[56], 0xFF);
    EXPECT_EQ(DecodeBitmap(bytes), bitmap);
}

TEST(EncodeBitmap, RefusesBitmapsItCannotStore) {
    // The last case has as many pixels as its size asks for, so only the side limit can refuse it.
    const TBitmap cases[] = {
        {},
        {2, 2, {1, 2, 3}},
        {0, 5, {}},
        {MaxBitmapSide + 1, 1, std::vector<std::uint32_t>(MaxBitmapSide + 1)},
    };
    for (const TBitmap& bitmap : cases) {
        EXPECT_THROW(EncodeBitmap(bitmap), std::invalid_argument) << bitmap.Width;
    }
}

// Each test gets its own empty directory and may change into it.
class BitmapFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "picture-tests-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so Dir is taken from the string
        // only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
        PreviousDir = fs::current_path();
    }
    void TearDown() override {
        // Leave the folder first, since a test may have made it the working directory and later
        // tests need one that exists.
        fs::current_path(PreviousDir);
        fs::remove_all(Dir);
    }

    fs::path Dir;
    fs::path PreviousDir;
};

TEST_F(BitmapFiles, WriteThenReadGivesTheSamePixels) {
    const std::string name = (Dir / "sample.bmp").string();
    WriteBitmapFile(name, Sample());
    EXPECT_EQ(ReadBitmapFile(name), Sample());
}

TEST_F(BitmapFiles, WriteIntoAMissingDirectoryThrows) {
    EXPECT_THROW(WriteBitmapFile((Dir / "no" / "x.bmp").string(), Sample()), std::runtime_error);
}

TEST_F(BitmapFiles, CannotOpenNamesTheAbsolutePathAndTheReason) {
    fs::create_directory(Dir / "table.bmp");
    fs::current_path(Dir);
    // Ask the system for the folder rather than use Dir: if the temporary path goes through a
    // symbolic link, the two spellings differ, and relative names are expected under the resolved
    // one.
    const std::string dir = fs::current_path().string();
    EXPECT_EQ(ReadError((Dir / "missing.bmp").string()),
              "Cannot open file \"" + Dir.string() + "/missing.bmp\". No such file or directory");
    EXPECT_EQ(ReadError("sub/missing.bmp"),
              "Cannot open file \"" + dir + "/sub/missing.bmp\". No such file or directory");
    EXPECT_EQ(ReadError("table.bmp"), "Cannot open file \"" + dir + "/table.bmp\". Is a directory");
}

TEST_F(BitmapFiles, CannotOpenNamesThePathOfARemovedWorkingFolder) {
    // The links are resolved while the folder exists; after its removal the system can no longer
    // name the working directory.
    const fs::path gone = fs::canonical(Dir) / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
    EXPECT_EQ(ReadError("table.bmp"), "Cannot open file \"" + (gone / "table.bmp").string() +
                                          "\". No such file or directory");
    // The ".." is expected to stay in the message as it was given.
    EXPECT_EQ(ReadError("../table.bmp"), "Cannot open file \"" + (gone / "../table.bmp").string() +
                                             "\". No such file or directory");
}

TEST_F(BitmapFiles, RefusesContentThatIsNotABitmap) {
    const fs::path png = Dir / "png.bmp";
    std::ofstream(png, std::ios::binary) << "\x89PNG\r\n\x1a\n0000IHDR";
    const fs::path empty = Dir / "empty.bmp";
    std::ofstream(empty, std::ios::binary).flush();
    // Sparse, so the size costs no disk; it must be refused without being read.
    const fs::path huge = Dir / "huge.bmp";
    // Starting from a good bitmap leaves valid headers at the front, so the extra length is what
    // has to be refused.
    WriteBitmapFile(huge.string(), Sample());
    fs::resize_file(huge, MaxBitmapFileSize + 1);
    for (const fs::path& file : {png, empty, huge}) {
        EXPECT_EQ(ReadError(file.string()), "Bitmap image is not valid") << file;
    }
}

}  // namespace
}  // namespace picture::test
