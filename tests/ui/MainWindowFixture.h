#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ui/Congratulations.h"
#include "ui/ErrorBox.h"
#include "ui/Settings.h"
#include "ui/UAbout.h"
#include "ui/UPlayers.h"
#include "ui/UPool1.h"

namespace testing_support {

// The program's five windows, created in the program's order, with the error box recording
// its messages instead of waiting for a click.
class TMainWindowTest : public ::testing::Test {
protected:
    TMainWindowTest() {
        ui::SetErrorReporter([this](const std::string& message) { Errors.push_back(message); });
    }
    ~TMainWindowTest() override {
        ui::Form5 = nullptr;
        ui::Form4 = nullptr;
        ui::Form3 = nullptr;
        ui::Form2 = nullptr;
        ui::Form1 = nullptr;
        ui::SetErrorReporter(nullptr);
    }

    void StartProgram() {
        form1 = std::make_unique<ui::TForm1>();
        ui::Form1 = form1.get();
        form2 = std::make_unique<ui::TForm2>();
        ui::Form2 = form2.get();
        form3 = std::make_unique<ui::TForm3>();
        ui::Form3 = form3.get();
        form4 = std::make_unique<ui::TForm4>();
        ui::Form4 = form4.get();
        form5 = std::make_unique<ui::TForm5>();
        ui::Form5 = form5.get();
        ui::Form1->show();
    }

    ui::TForm1& F() { return *ui::Form1; }
    game::TGameState& S() { return ui::Form1->Game.State; }
    QRgb TablePixel(int x, int y) { return F().table->Canvas().Image().pixel(x, y) & 0xffffff; }
    // Waits, with the event loop running, until the shot under way has ended.
    bool WaitForEndOfShot(int ms = 20000) {
        return QTest::qWaitFor([this] { return !F().Timer1->isActive(); }, ms);
    }

    std::vector<std::string> Errors;
    std::unique_ptr<ui::TForm1> form1;
    std::unique_ptr<ui::TForm2> form2;
    std::unique_ptr<ui::TForm3> form3;
    std::unique_ptr<ui::TForm4> form4;
    std::unique_ptr<ui::TForm5> form5;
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
