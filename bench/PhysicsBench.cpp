// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulation alone: no painting beyond the headless window's bookkeeping.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchSupport.h"
#include "game/TestSeam.h"
#include "tools/headless/HeadlessWindow.h"

namespace {

// Holds the balls, the contacts and the tick count. Phase, Force and the cue are not in it, so a
// benchmark that needs those at a given value sets them itself beside Restore.
struct TSnapshot {
    std::array<game::TPointD, game::BallCount> Position, Velocity;
    decltype(game::TGameState::Contacts) Contacts;
    std::int32_t ShotTicks = 0;  // so that a tick run again and again never reaches the bound

    void Take(const game::TGameState& s) {
        for (int i = 0; i < game::BallCount; ++i) {
            Position[i] = {s.Balls[i].X(), s.Balls[i].Y()};
            Velocity[i] = {s.Balls[i].VX(), s.Balls[i].VY()};
        }
        Contacts = s.Contacts;
        ShotTicks = s.ShotTicks;
    }
    void Restore(game::TGameState& s) const {
        for (int i = 0; i < game::BallCount; ++i) {
            s.Balls[i].SetPos({Position[i].X, Position[i].Y});
            s.Balls[i].SetSpeed(Velocity[i].X, Velocity[i].Y);
        }
        s.Contacts = Contacts;
        s.ShotTicks = ShotTicks;
    }
};

// Each comparison adds 0 or 1. The bound is strict: a ball at speed (0.5, 0) counts as resting,
// one at (0.6, 0) as rolling.
int Moving(const game::TGameState& s) {
    int n = 0;
    for (const game::TBall& b : s.Balls) n += std::sqrt(b.VX() * b.VX() + b.VY() * b.VY()) > 0.5;
    return n;
}

struct TBreak {
    TBreak() {
        bench::EnterPicturesFolder();
        Game.Open();
        Start.Take(Game.FixtureState());
        // Set after Start is taken and held in no snapshot; the benchmarks strike without setting
        // it again.
        Game.FixtureState().Force = 25;
        Game.Command(game::TCommand::Strike);
        // The tick of the break in which the most balls roll.
        int best = -1;
        // Stops after 140 ticks, or sooner if the shot's timer goes off. Only a higher count
        // replaces Busiest, so with counts 3, 7, 7 the second tick is kept.
        for (int t = 0; t < 140 && Window.Timers[0].Enabled; ++t) {
            Game.Tick();
            if (Moving(Game.FixtureState()) > best) {
                best = Moving(Game.FixtureState());
                Busiest.Take(Game.FixtureState());
            }
        }
        BusiestMoving = best;
    }
    // Declared before Game, which is constructed from it and destroyed before it.
    headless::THeadlessWindow Window;
    game::TGame Game{Window};
    TSnapshot Start, Busiest;
    int BusiestMoving = 0;
};

void BM_TickAfterTheBreak(benchmark::State& state) {
    TBreak b;
    b.Game.FixtureState().Phase = game::phRolling;
    for (auto _ : state) {
        // Puts the same state back before every tick, so each iteration measures the same work;
        // the copying is part of the measured time.
        b.Busiest.Restore(b.Game.FixtureState());
        b.Game.Tick();
        benchmark::DoNotOptimize(b.Game.FixtureState().Balls);
    }
    state.counters["rolling"] = b.BusiestMoving;
}
BENCHMARK(BM_TickAfterTheBreak);

// The same tick with every ball on the table rolling: the balls the break left at rest get a
// speed of their own, in different directions.
void BM_TickAllElevenRolling(benchmark::State& state) {
    TBreak b;
    b.Game.FixtureState().Phase = game::phRolling;
    TSnapshot all = b.Busiest;
    for (int i = 0; i < game::BallCount; ++i) {
        game::TPointD& v = all.Velocity[i];
        // Speed 4 at an angle of i radians, well over Moving's bound: ball 0 would get (4, 0).
        // Balls already rolling keep the break's velocity.
        if (std::sqrt(v.X * v.X + v.Y * v.Y) <= 0.5) v = {4 * std::cos(i), 4 * std::sin(i)};
    }
    for (auto _ : state) {
        all.Restore(b.Game.FixtureState());
        b.Game.Tick();
        benchmark::DoNotOptimize(b.Game.FixtureState().Balls);
    }
    // The last tick has changed the speeds, so the count is taken from the state each tick started
    // with.
    all.Restore(b.Game.FixtureState());
    state.counters["rolling"] = Moving(b.Game.FixtureState());
}
BENCHMARK(BM_TickAllElevenRolling);

void BM_WholeBreakShot(benchmark::State& state) {
    TBreak b;
    std::int64_t ticks = 0;
    for (auto _ : state) {
        b.Start.Restore(b.Game.FixtureState());
        // The shot before has changed the phase and the cue, which Start does not hold; both are
        // set again before the strike.
        b.Game.FixtureState().Phase = game::phAiming;
        game::TTestSeam(b.Game).CueReset();
        b.Game.Command(game::TCommand::Strike);
        while (b.Window.Timers[0].Enabled) {
            b.Game.Tick();
            ++ticks;
        }
        benchmark::DoNotOptimize(b.Game.FixtureState().Balls);
    }
    // The average length of a shot: 1200 ticks over 3 iterations would give 400.
    state.counters["ticks"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
}
BENCHMARK(BM_WholeBreakShot)->Unit(benchmark::kMicrosecond);

}  // namespace
