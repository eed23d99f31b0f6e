// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a system with no font at all, where Qt's stand-in face measures a caption at
// about a hundred thousand pixels: every window still fits the screen and every control lies
// inside its window, where it can be reached.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <vector>

#include "ui/Program.h"
#include "ui/desktop/Fonts.h"

namespace {

class NoFontTest : public ::testing::Test {
protected:
    void SetUp() override {
        Program = std::make_unique<ui::TProgram>();
        for (QWidget* window : Windows()) window->show();
        QApplication::processEvents();
    }
    static std::vector<QWidget*> Windows() {
        return {ui::Form1, ui::Form2, ui::Form3, ui::Form4, ui::Form5};
    }
    std::unique_ptr<ui::TProgram> Program;
};

TEST_F(NoFontTest, EveryWindowFitsTheScreenAndEveryControlLiesInsideIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    int controls = 0;
    for (QWidget* window : Windows()) {
        SCOPED_TRACE(window->windowTitle().toStdString());
        const QRect frame = window->frameGeometry();
        EXPECT_TRUE(screen.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool reachable = qobject_cast<QAbstractButton*>(control) ||
                                   qobject_cast<QLineEdit*>(control) ||
                                   qobject_cast<QSlider*>(control);
            if (!reachable || control->isHidden() || control->window() != window) continue;
            ++controls;
            SCOPED_TRACE(control->objectName().toStdString());
            const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
            EXPECT_TRUE(window->rect().contains(place))
                << place.x() << "," << place.y() << " " << place.width() << "x" << place.height()
                << " in " << window->width() << "x" << window->height();
        }
    }
    EXPECT_GE(controls, 8);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does) starts no Qt, which would leave its runtime folder.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // A configuration with a cache folder and no font folder: fontconfig finds no font at all.
    const QTemporaryDir folder;
    if (!folder.isValid()) return 1;
    QFile conf(folder.filePath("fonts.conf"));
    const QByteArray text =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
        "<fontconfig>\n  <cachedir>" +
        folder.filePath("cache").toUtf8() + "</cachedir>\n</fontconfig>\n";
    if (!conf.open(QIODevice::WriteOnly) || conf.write(text) < 0) return 1;
    conf.close();
    qputenv("FONTCONFIG_FILE", conf.fileName().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", BILLIARDS_QPA_PLATFORM);
    QApplication application(argc, argv);
    ui::MapFonts();
    std::filesystem::current_path(BILLIARDS_PICTURES_DIR);
    return RUN_ALL_TESTS();
}
