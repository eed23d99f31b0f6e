// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Widget tests run without a screen, from the folder that holds the game's pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "ui/desktop/Fonts.h"

#ifndef BILLIARDS_QPA_PLATFORM
#define BILLIARDS_QPA_PLATFORM "offscreen"
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does) starts no Qt, which would leave its runtime folder.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    qputenv("QT_QPA_PLATFORM", BILLIARDS_QPA_PLATFORM);
    QApplication application(argc, argv);
    ui::MapFonts();
    std::filesystem::current_path(BILLIARDS_PICTURES_DIR);
    return RUN_ALL_TESTS();
}
