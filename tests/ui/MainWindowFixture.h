// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QBackingStore>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Controls.h"
#include "ui/Program.h"
#include "ui/widgets/ErrorBox.h"

namespace testing_support {

// The program's five windows, created in the program's order, with the error box recording
// its messages instead of waiting for a click.
class TMainWindowTest : public ::testing::Test {
protected:
    TMainWindowTest() {
        ui::SetErrorReporter([this](const std::string& message) { Errors.push_back(message); });
    }
    ~TMainWindowTest() override {
        Program.reset();
        ui::SetErrorReporter(nullptr);
    }

    void StartProgram() {
        Program = std::make_unique<ui::TProgram>();
        ui::Form1->show();
    }

    ui::TForm1& F() { return *ui::Form1; }
    game::TGameState& S() { return ui::Form1->FixtureGame().FixtureState(); }
    QRgb TablePixel(int x, int y) {
        return Control<view::TImageView>(&F(), "table")->Canvas().Image().pixel(x, y) & 0xffffff;
    }
    // Waits, with the event loop running, until the shot under way has ended.
    bool WaitForEndOfShot(int ms = 20000) {
        return QTest::qWaitFor([this] { return !Control<QTimer>(&F(), "Timer1")->isActive(); }, ms);
    }

    // A control as the window holds it for the window system now, in device pixels: the
    // window's own buffer, which a grab of the screen would show (where the offscreen screen
    // grabs whole windows at finer ratios).
    view::TImageView* Table() { return Control<view::TImageView>(&F(), "table"); }
    QImage OnTheWindow(const QWidget& control) {
        QPaintDevice* buffer = F().backingStore()->paintDevice();
        if (buffer->devType() != QInternal::Image) return {};
        const double ratio = F().devicePixelRatioF();
        const QPoint at = control.mapTo(&F(), QPoint(0, 0));
        const QRect area(qRound(at.x() * ratio), qRound(at.y() * ratio),
                         qRound(control.width() * ratio), qRound(control.height() * ratio));
        return static_cast<QImage*>(buffer)->copy(area).convertToFormat(QImage::Format_RGB32);
    }

    std::vector<std::string> Errors;
    std::unique_ptr<ui::TProgram> Program;
};

// A copy of the game's pictures in a folder of its own, made the working directory while it
// lives, for tests that spoil some of them.
class TPictureFolder {
public:
    explicit TPictureFolder(const std::string& name)
        : Path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))),
          Previous(std::filesystem::current_path()) {
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
        for (const auto& entry : std::filesystem::directory_iterator(Previous))
            std::filesystem::copy_file(entry.path(), Path / entry.path().filename());
        std::filesystem::current_path(Path);
    }
    ~TPictureFolder() {
        std::filesystem::current_path(Previous);
        std::filesystem::remove_all(Path);
    }
    void Remove(const std::string& file) { std::filesystem::remove(Path / file); }
    void Spoil(const std::string& file, const std::string& bytes) {
        std::ofstream(Path / file, std::ios::binary | std::ios::trunc) << bytes;
    }

    const std::filesystem::path Path;

private:
    const std::filesystem::path Previous;
};

}  // namespace testing_support
