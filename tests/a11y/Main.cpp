// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The accessibility tests run on a real X server with the accessibility bus
// (on-accessibility-bus.sh), where Qt sends its events as it does for a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "ui/desktop/Fonts.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ui::MapFonts();
    std::filesystem::current_path(BILLIARDS_PICTURES_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    // Qt switches its accessibility on once it has found the bus, a turn of the event loop on.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000)) {
        std::fputs("Qt's accessibility did not come on: no accessibility bus?\n", stderr);
        return 1;
    }
    return RUN_ALL_TESTS();
}
