// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "AllocationProbe.h"
#include "BmpBuilder.h"
#include "game/Ports.h"
#include "picture/BitmapFile.h"
#include "picture/BitmapPicture.h"

namespace picture::test {
namespace {

namespace fs = std::filesystem;

std::string ReadError(const std::string& name, std::int64_t maxPixels = MaxBitmapPixels) {
    try {
        ReadBitmapFile(name, maxPixels);
    } catch (const TBitmapError& error) {
        return error.what();
    } catch (const std::exception& error) {
        return std::string("wrong exception: ") + error.what();
    }
    return "read";
}

class HostileFiles : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "picture-hostile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        Dir = pattern;
    }
    void TearDown() override { fs::remove_all(Dir); }

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = Dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path Dir;
};

// A picture name that is a device or a pipe must be refused at once: reading a terminal or a
// pipe without a writer would wait for ever. Checked in a child that an alarm ends, so that
// a read that blocks fails the test instead of hanging it.
TEST_F(HostileFiles, OnlyARegularFileIsReadAndNothingElseBlocks) {
    ASSERT_EQ(mkfifo((Dir / "fifo.bmp").c_str(), 0600), 0);
    std::vector<std::string> devices{"fifo.bmp", "zero.bmp", "null.bmp"};
    // A build chroot may have no /dev/pts: then only the terminal goes unchecked.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    const char* terminalName =
        terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0 ? ptsname(terminal)
                                                                           : nullptr;
    const bool haveTerminal = terminalName && fs::exists(terminalName);
    if (haveTerminal) {
        fs::create_symlink(terminalName, Dir / "terminal.bmp");
        devices.push_back("terminal.bmp");
    }
    fs::create_symlink("/dev/zero", Dir / "zero.bmp");
    fs::create_symlink("/dev/null", Dir / "null.bmp");
    fs::create_directory(Dir / "folder.bmp");

    // The names that are not a regular file; the count of those not refused as they should be.
    const auto wrongRefusals = [&] {
        int wrong = 0;
        for (const std::string& name : devices) {
            const std::string error = ReadError((Dir / name).string());
            if (error != "Bitmap image is not valid") {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
                ++wrong;
            }
        }
        const std::string folder = ReadError((Dir / "folder.bmp").string());
        if (folder.find("\". Is a directory") == std::string::npos) {
            std::fprintf(stderr, "folder.bmp: %s\n", folder.c_str());
            ++wrong;
        }
        return wrong;
    };
#ifdef BILLIARDS_EMULATED
    // Under qemu-user a child can neither run the test program anew nor be forked safely: the
    // alarm ends the whole test program instead, which fails the run as surely.
    alarm(10);
    EXPECT_EQ(wrongRefusals(), 0);
    alarm(0);
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(10);
            const int wrong = wrongRefusals();
            // The exit skips the tear-down, so the child's own folder goes here (the
            // threadsafe style runs the whole test anew in the child, folder and all).
            std::error_code ignored;
            fs::remove_all(Dir, ignored);
            std::exit(wrong);
        },
        testing::ExitedWithCode(0), "");
#endif
    if (terminal >= 0) close(terminal);
    if (!haveTerminal)
        GTEST_SKIP() << "no pseudo-terminal (is /dev/pts mounted?): the terminal was not checked";
}

TEST_F(HostileFiles, APictureWhoseMemoryCannotBeHadIsNotAValidBitmap) {
    // 2048 x 2048 pixels from a file of 70 KB: 16 MB of pixels, more than the memory allows.
    const std::string large = Write("large.bmp", LargeRle8(2048, 2048));
    std::string error;
    {
        TAllocationProbe probe(8u << 20);
        error = ReadError(large);
    }
    EXPECT_EQ(error, "Bitmap image is not valid");
    // The file's own bytes cannot be had either.
    {
        TAllocationProbe probe(1024);
        error = ReadError(large);
    }
    EXPECT_EQ(error, "Bitmap image is not valid");
    EXPECT_EQ(ReadError(large), "read");  // with memory enough it is a good picture
}

TEST_F(HostileFiles, ABallsPictureIsHeldTo1024By1024PixelsAndRefusedBeforeDecoding) {
    // Six such files of 136 KB each once made the game hold gigabytes.
    const std::string huge = Write("huge.bmp", LargeRle8(16384, 1024));
    EXPECT_LT(fs::file_size(huge), 140'000u);
    const struct {
        std::string File;
        bool Transparent;
        int Width;  // 0: refused
    } cases[] = {
        {huge, true, 0},
        {huge, false, 16384},  // within the table's 4096 x 4096 pixels
        {Write("square.bmp", LargeRle8(1024, 1024)), true, 1024},
        {Write("wide.bmp", LargeRle8(1025, 1024)), true, 0},
        {Write("table.bmp", LargeRle8(4097, 4096)), false, 0},
    };
    for (const auto& c : cases) {
        TBitmapPicture picture;
        picture.SetTransparent(c.Transparent);
        std::string error = "read";
        std::size_t largest = 0;
        {
            TAllocationProbe probe;
            try {
                picture.LoadFromFile(c.File);
            } catch (const game::TPictureError& refusal) {
                error = refusal.what();
            }
            largest = probe.Largest();
        }
        EXPECT_EQ(error, c.Width ? "read" : "Bitmap image is not valid") << c.File;
        EXPECT_EQ(picture.Width(), c.Width) << c.File << " " << c.Transparent;
        if (c.Width == 0) {
            EXPECT_LT(largest, 1u << 20) << c.File;
        }
    }
}

TEST_F(HostileFiles, AFileIsJudgedByItsHeadersBeforeItsBulkIsReadAndReadIntoOneBuffer) {
    // Junk, and a good header of more pixels than allowed: refused without holding the file.
    const std::string junk = Write("junk.bmp", std::vector<std::uint8_t>(8u << 20, 0x5a));
    TBmpBuilder large;
    large.Width = 2048;
    large.Height = 2048;
    large.Gap = 8u << 20;
    large.Pixels.assign(std::size_t{2048} * 3 * 2048, 0x80);
    const std::string tooLarge = Write("large.bmp", large.Build());
    for (const std::string& file : {junk, tooLarge}) {
        std::size_t largest = 0;
        std::string error = "read";
        {
            TAllocationProbe probe;
            try {
                ReadBitmapBytes(file, MaxSpritePixels);
            } catch (const TBitmapError& refusal) {
                error = refusal.what();
            }
            largest = probe.Largest();
        }
        EXPECT_EQ(error, "Bitmap image is not valid") << file;
        EXPECT_LT(largest, 1u << 20) << file;
    }
    // A good file is read into a buffer of its own size: it never grows, which would copy it.
    std::size_t largest = 0;
    std::size_t size = 0;
    {
        TAllocationProbe probe;
        size = ReadPictureFile(tooLarge).size();
        largest = probe.Largest();
    }
    EXPECT_EQ(size, fs::file_size(tooLarge));
    EXPECT_EQ(largest, size);
}

}  // namespace
}  // namespace picture::test
