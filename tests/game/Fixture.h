// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/Game.h"
#include "game/Physics.h"
#include "game/TestSeam.h"
#include "tools/headless/HeadlessWindow.h"

namespace testing_support {

// A picture that reads nothing: its size is chosen by the test, and a chosen file fails.
class TFakePicture final : public game::IPicture {
public:
    TFakePicture(const std::map<std::string, int>& widths, const std::set<std::string>& failing)
        : Widths(widths), Failing(failing) {}
    int Width() const override { return Size; }
    int Height() const override { return Size; }
    void SetTransparent(bool transparent) override { Transparent = transparent; }
    void LoadFromFile(const std::string& fileName) override {
        Size = 0;
        File = fileName;
        if (Failing.count(fileName)) throw game::TPictureError("Bitmap image is not valid");
        const auto it = Widths.find(fileName);
        Size = it != Widths.end() ? it->second : (fileName == "table.bmp" ? 800 : 25);
    }

    std::string File;
    bool Transparent = false;

private:
    const std::map<std::string, int>& Widths;
    const std::set<std::string>& Failing;
    int Size = 0;
};

// The game behind a headless main window whose pictures are fakes, started as the program
// starts it.
class TGameTest : public ::testing::Test {
protected:
    TGameTest() {
        Window.PictureFactory = [this] { return std::make_unique<TFakePicture>(Widths, Failing); };
        Window.Attach(Game);
    }

    void Start() { Game.Open(); }
    game::TGameState& S() { return Game.FixtureState(); }
    game::TBall& Ball(int i) { return Game.FixtureState().Ball(i); }
    const std::string& File(int i) {
        return static_cast<const TFakePicture&>(*Game.Pictures().Ball(i)).File;
    }
    // Object balls out of the way, far off the table, so a ball can roll alone.
    void ClearTable() {
        for (int i = 2; i <= game::BallCount; ++i) Ball(i).SetPos({3000.0 + 40 * i, 3000});
    }
    void Strike(int force) {
        S().Force = force;
        Game.Command(game::TCommand::Strike);
    }
    // Ticks until the shot ends; returns the number of ticks.
    int RollToEnd(int limit = 100000) {
        int ticks = 0;
        while (Window.Timers[0].Enabled && ticks < limit) {
            Driver.Fire(game::TTimerId::Timer1);
            ++ticks;
        }
        return ticks;
    }

    std::map<std::string, int> Widths;
    std::set<std::string> Failing;
    headless::THeadlessWindow Window;
    game::TGame Game{Window};
    headless::TTimerDriver Driver{Window, Game};
    game::TTestSeam Rules{Game};
};

}  // namespace testing_support
