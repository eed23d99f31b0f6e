// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "game/Layout.h"
#include "picture/BitmapFile.h"
#include "picture/PictureSet.h"

#ifndef BILLIARDS_PICTURES_DIR
#error "BILLIARDS_PICTURES_DIR must name the directory of the painted pictures"
#endif

namespace picture::test {
namespace {

// Checks the painted table and ball pictures on disk against the game's own layout, from raw file
// header bytes to single pixels. Each test reads its pictures afresh from the picture directory,
// so the tests share only constants and can run in any order. Table tests walk the cushion rows
// and pockets of the layout and classify sampled pixels with colour predicates that take split RGB
// values. Ball tests go through the list of ball files and examine the key colour, the outline and
// how far the balls' colours lie apart.
const std::string Dir = BILLIARDS_PICTURES_DIR;
// Every picture after the table is a ball's.
const std::vector<std::string> BallFiles = [] {
    std::vector<std::string> files;
    // The order of PictureNames is kept, and the colour test depends on it: it takes entry 0 as
    // the cue ball.
    for (const std::string_view ball : std::span(PictureNames).subspan(1))
        files.push_back(std::string(ball) + std::string(PictureExtension));
    return files;
}();

struct TRgb8 {
    int R, G, B;
};

TRgb8 Split(std::uint32_t pixel) {
    return {static_cast<int>(pixel >> 16), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
}

// Cloth needs green of at least 80 and a cushion needs less, while wood needs red above green, so
// no pixel passes two of these three tests. For example (20, 100, 60) is cloth, with leads of 80
// and 40. IsDark looks only at the sum and can overlap the cushion test.
bool IsCloth(TRgb8 c) {
    return c.G >= 80 && c.G - c.R >= 50 && c.G - c.B >= 20;
}
bool IsCushion(TRgb8 c) {
    return c.G < 80 && c.G > c.R && c.G > c.B;
}
bool IsWood(TRgb8 c) {
    return c.R >= 60 && c.R > c.G && c.G > c.B;
}
bool IsDark(TRgb8 c) {
    return c.R + c.G + c.B < 60;
}

TEST(GeneratedPictures, AreUncompressed24BitFilesOfTheRightSize) {
    std::vector<std::pair<std::string, int>> files{{"table.bmp", game::TableWidth}};
    for (const auto& ball : BallFiles) files.push_back({ball, 25});
    for (const auto& [name, width] : files) {
        std::ifstream in(Dir + "/" + name, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        // The two BMP headers take 14 + 40 bytes, so passing this makes the fixed offsets below
        // readable. A file that cannot be opened yields no bytes and stops here too.
        ASSERT_GT(bytes.size(), 54u) << name;
        EXPECT_EQ(bytes[28], 24) << name;
        EXPECT_EQ(bytes[30], 0) << name;  // no compression
        const TBitmap bitmap = DecodeBitmap(bytes);
        EXPECT_EQ(bitmap.Width, width) << name;
        EXPECT_EQ(bitmap.Height, name == "table.bmp" ? game::TableHeight : 25) << name;
    }
}

// Ball centres turn back on the cushion lines, so the cloth must reach one ball radius past
// them, and the rubber and then the rail lie beyond.
TEST(GeneratedTable, ClothEndsOneBallRadiusPastEachStraightCushion) {
    const TBitmap table = ReadBitmapFile(Dir + "/table.bmp");
    for (const auto& row : game::CushionRows) {
        if (row.DX != 0 && row.DY != 0) continue;  // a pocket jaw
        // Multiplying before dividing keeps the integer result useful: a DX of 300 gives 120,
        // where 2 / 5 alone would be 0.
        const int x = row.X + row.DX * 2 / 5;
        const int y = row.Y + row.DY * 2 / 5;
        // The outward step is one pixel toward the nearer side of the table, across the cushion;
        // the axis along the cushion stays 0.
        const int outX = row.DX == 0 ? (row.X < game::TableWidth / 2 ? -1 : 1) : 0;
        const int outY = row.DY == 0 ? (row.Y < game::TableHeight / 2 ? -1 : 1) : 0;
        const auto at = [&](int step) { return Split(table.At(x + outX * step, y + outY * step)); };
        const std::string where = std::to_string(row.X) + "," + std::to_string(row.Y);
        EXPECT_TRUE(IsCloth(at(0))) << where;
        EXPECT_TRUE(IsCloth(at(10))) << where;
        EXPECT_TRUE(IsCushion(at(15))) << where;
        EXPECT_TRUE(IsWood(at(30))) << where;
    }
    EXPECT_TRUE(IsCloth(Split(table.At(100, 50))));
    EXPECT_TRUE(IsCloth(Split(table.At(game::TableWidth / 2, game::TableHeight / 2))));
}

TEST(GeneratedTable, PocketsAreDarkHoles) {
    const TBitmap table = ReadBitmapFile(Dir + "/table.bmp");
    for (const auto& pocket : game::Pockets) {
        for (int dy = -15; dy <= 15; ++dy) {
            for (int dx = -15; dx <= 15; ++dx) {
                const int x = pocket.X + dx;
                const int y = pocket.Y + dy;
                // Comparing squares keeps a disc of radius 15: offset (9, 12) gives 225 and is
                // tested, (10, 12) gives 244 and is not. Only rows are clipped to the picture, so
                // pocket centres must lie at least 15 columns inside its sides.
                if (dx * dx + dy * dy > 15 * 15 || y < 0 || y >= table.Height) continue;
                EXPECT_TRUE(IsDark(Split(table.At(x, y)))) << x << "," << y;
            }
        }
    }
}

// The key colour is cut out exactly, so it must fill the outside and appear nowhere in the ball,
// and edge pixels must fade toward a dark outline, not toward the key (which would leave a
// coloured fringe on the table).
TEST(GeneratedBalls, KeyColourSurroundsTheBallOnly) {
    const auto pinkness = [](TRgb8 c) { return (c.R + c.B) / 2 - c.G; };
    for (const auto& name : BallFiles) {
        const TBitmap ball = ReadBitmapFile(Dir + "/" + name);
        ASSERT_EQ(ball.Width, 25);
        ASSERT_EQ(ball.Height, 25);
        const std::uint32_t key = ball.At(0, 24);
        // Positions outside the picture count as key, so a ball pixel on the border is still found
        // as an edge and no neighbour is read out of range.
        const auto isKey = [&](int x, int y) {
            return x < 0 || y < 0 || x >= 25 || y >= 25 || ball.At(x, y) == key;
        };
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x) {
                const double d = std::hypot(x - 12, y - 12);
                // Distances above 11 and up to 12.75 may be either, which leaves the outline room:
                // (1, 12) at 11 must be ball, (0, 7) at 13 must be key.
                if (d <= 11) {
                    EXPECT_FALSE(isKey(x, y)) << name << " " << x << "," << y;
                } else if (d > 12.75) {
                    EXPECT_TRUE(isKey(x, y)) << name << " " << x << "," << y;
                }
                const bool edge = !isKey(x, y) && (isKey(x - 1, y) || isKey(x + 1, y) ||
                                                   isKey(x, y - 1) || isKey(x, y + 1));
                if (!edge) continue;
                // The inner neighbour is one step toward the centre along the longer axis: from
                // (2, 5) it is (3, 5).
                const bool alongX = std::abs(x - 12) >= std::abs(y - 12);
                const int innerX = alongX ? x + (x < 12 ? 1 : -1) : x;
                const int innerY = alongX ? y : y + (y < 12 ? 1 : -1);
                // An edge may exceed its inner neighbour's pinkness by 12 at most, with negative
                // values raised to 0: an inner value of 30 allows 42, and -50 allows 12.
                EXPECT_LE(pinkness(Split(ball.At(x, y))),
                          std::max(pinkness(Split(ball.At(innerX, innerY))), 0) + 12)
                    << name << " " << x << "," << y;
            }
        }
    }
}

TEST(GeneratedBalls, CueBallIsWhiteAndTheOthersDifferClearly) {
    std::vector<TRgb8> colors;
    for (const auto& name : BallFiles) {
        colors.push_back(Split(ReadBitmapFile(Dir + "/" + name).At(10, 14)));
    }
    const TRgb8 cue = colors[0];
    EXPECT_GE(std::min({cue.R, cue.G, cue.B}), 170);
    EXPECT_LE(std::max({cue.R, cue.G, cue.B}) - std::min({cue.R, cue.G, cue.B}), 40);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        for (std::size_t j = i + 1; j < colors.size(); ++j) {
            const TRgb8 a = colors[i];
            const TRgb8 b = colors[j];
            EXPECT_GE(std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}), 60)
                << BallFiles[i] << " vs " << BallFiles[j];
        }
    }
}

}  // namespace
}  // namespace picture::test
