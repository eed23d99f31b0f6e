// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole frame composed off-screen: the table, eleven balls, the cue.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "BenchSupport.h"
#include "tools/headless/HeadlessWindow.h"
#include "view/ImageCanvas.h"
#include "view/QtPicture.h"

namespace {

// The headless window with the game's real surfaces and pictures.
class TPaintingWindow : public headless::THeadlessWindow {
public:
    TPaintingWindow() {
        PictureFactory = [] { return std::make_unique<view::TQtPicture>(); };
    }
    game::ICanvas& TableCanvas() override { return Table; }

    view::TImageCanvas Table{game::TableWidth, game::TableHeight};
};

void BM_WholeFrame(benchmark::State& state) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "billiards-bench";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    bench::EnterPicturesFolder();
    TPaintingWindow window;
    game::TGame game(window);
    game.FormCreate();
    for (auto _ : state) {
        game.DrawTable();
        game.DrawBalls();
        game.CueDraw();
        benchmark::DoNotOptimize(window.Table.Image().constBits());
    }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
