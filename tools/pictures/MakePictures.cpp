// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints the table and ball pictures the game loads, into the directory given.

#include <array>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "BallPainter.h"
#include "TablePainter.h"
#include "picture/BitmapFile.h"

namespace {

// b1 is the cue ball; the others must be told apart at a glance.
constexpr std::array<art::TRgb, 6> BallColors{{
    {246, 243, 232},  // cue ball, ivory white
    {252, 212, 36},   // yellow
    {30, 80, 200},    // blue
    {200, 22, 36},    // red
    {246, 118, 16},   // orange
    {114, 46, 164},   // purple
}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: billiards-make-pictures <output directory>\n";
        return 2;
    }
    try {
        const std::filesystem::path directory = argv[1];
        std::filesystem::create_directories(directory);
        // The game's pictures, then finer copies of them for screens of more pixels.
        for (const int scale : {1, 2, 3}) {
            const std::string suffix = scale == 1
                                           ? std::string(".bmp")
                                           : std::string("@") + std::to_string(scale) + "x.bmp";
            picture::WriteBitmapFile((directory / (std::string("table") + suffix)).string(),
                                     art::TTablePainter(scale).Paint());
            for (std::size_t i = 0; i < BallColors.size(); ++i) {
                const std::string name = std::string("b") + std::to_string(i + 1) + suffix;
                picture::WriteBitmapFile((directory / name).string(),
                                         art::TBallPainter(BallColors[i], scale).Paint());
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "billiards-make-pictures: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
