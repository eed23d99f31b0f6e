// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Frame.h"
#include "Game.h"

namespace game {

// The one way in to the game's rule steps and its painter, for tests and benchmarks only: no
// window reaches them, so none can run a rule in the middle of a shot. Only the game's own
// tests and benchmarks see this header.
class TTestSeam {
public:
    explicit TTestSeam(TGame& game) : Game(game) {}

    void PocketBall(int i) { Game.PocketBall(i); }
    void SwitchPlayer() { Game.SwitchPlayer(); }
    void EndShot() { Game.EndShot(); }

    void CueReset() { Game.CueReset(); }
    void CueRotate(double angle) { Game.CueRotate(angle); }
    void CueShift(std::int32_t distance) { Game.CueShift(distance); }
    void CueDraw() { Game.CueDraw(); }

    // The table and the balls painted now, as they are.
    void DrawTable() { Game.Painter->DrawTable(); }
    void DrawBalls() { Game.Painter->DrawBalls(Game.State); }
    TFramePainter& Pictures() { return *Game.Painter; }

private:
    TGame& Game;
};

}  // namespace game
