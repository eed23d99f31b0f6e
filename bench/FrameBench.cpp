// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frames composed off-screen, as the table control gets them: the table, eleven balls and the
// cue drawn, then the picture brought up to date where it changed. The argument is the ratio
// of device pixels to table pixels, in tenths.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <array>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "game/TestSeam.h"
#include "tools/headless/PaintingWindow.h"

namespace {

using TPositions = std::array<game::TPointD, game::BallCount>;

QGuiApplication& Application() {
    static int argc = 1;
    static char name[] = "billiards-bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
    return application;
}

// The balls of a break at force 25, tick by tick to its end.
const std::vector<TPositions>& Break() {
    static const std::vector<TPositions> ticks = [] {
        headless::THeadlessWindow window;
        game::TGame game(window);
        game.FixtureState().Force = 25;
        game.Open();
        game.Command(game::TCommand::Strike);
        std::vector<TPositions> result;
        headless::TTimerDriver driver(window, game);
        driver.Run(100000, [&](game::TTimerId timer) {
            driver.Fire(timer);
            TPositions& p = result.emplace_back();
            for (int i = 1; i <= game::BallCount; ++i)
                p[i - 1] = {game.GameState().Ball(i).X(), game.GameState().Ball(i).Y()};
        });
        return result;
    }();
    return ticks;
}

class TFrames {
public:
    explicit TFrames(double ratio) : Window(ratio), Game(Window) {
        Application();
        bench::EnterPicturesFolder();
        Game.Open();
        Window.Painted.Image();
    }
    void Draw(const TPositions& balls) {
        for (int i = 1; i <= game::BallCount; ++i)
            Game.FixtureState().Ball(i).SetPos({balls[i - 1].X, balls[i - 1].Y});
        game::TTestSeam(Game).DrawTable();
        game::TTestSeam(Game).DrawBalls();
        benchmark::DoNotOptimize(Window.Painted.Image().constBits());
    }

    headless::TPaintingWindow Window;
    game::TGame Game;
};

// One frame of a rolling break: only the balls that moved are painted again.
void BM_RollingFrame(benchmark::State& state) {
    TFrames frames(state.range(0) / 10.0);
    const std::vector<TPositions>& ticks = Break();
    std::size_t tick = 0;
    for (auto _ : state) {
        frames.Draw(ticks[tick]);
        tick = (tick + 1) % ticks.size();
    }
}
BENCHMARK(BM_RollingFrame)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

// A frame unlike the one before everywhere (another table picture): painted whole.
void BM_WholeFrame(benchmark::State& state) {
    TFrames frames(state.range(0) / 10.0);
    std::array<std::unique_ptr<game::IPicture>, 2> tables;
    for (auto& table : tables) {
        table = frames.Window.NewPicture();
        table->LoadFromFile("table.bmp");
    }
    const TPositions start = Break().front();
    int which = 0;
    for (auto _ : state) {
        game::TTestSeam(frames.Game).Pictures().FixtureTable() = std::move(tables[which]);
        frames.Draw(start);
        game::TTestSeam(frames.Game).CueDraw();
        tables[which] = std::move(game::TTestSeam(frames.Game).Pictures().FixtureTable());
        which ^= 1;
    }
}
BENCHMARK(BM_WholeFrame)->Arg(10)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
