// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Widget tests run without a screen, from the folder that holds the game's pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "ui/Fonts.h"

#ifndef BILLIARDS_QPA_PLATFORM
#define BILLIARDS_QPA_PLATFORM "offscreen"
#endif

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", BILLIARDS_QPA_PLATFORM);
    QApplication application(argc, argv);
    ui::MapFonts();
    std::filesystem::current_path(BILLIARDS_PICTURES_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
