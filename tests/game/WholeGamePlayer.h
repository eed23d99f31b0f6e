// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <vector>

#include "game/GameState.h"
#include "game/Layout.h"
#include "game/Physics.h"

namespace testing_support {

// One shot of the test player: a press on the table, then the force.
struct TPlayerShot {
    int X, Y, Force;
};

// The player of the whole-game tests, who aims like people do: the cue ball at the spot behind
// an object ball from which it runs into the nearest pocket, a different ball and force from
// shot to shot. Both the two-player game and the whole-game trace script are played by it.
inline TPlayerShot PlayerShot(const game::TGameState& s, int shot) {
    std::vector<int> left;
    for (int i = 2; i <= game::BallCount; ++i)
        if (game::OnTable(s.Ball(i))) left.push_back(i);
    const game::TBall& target = s.Ball(left[shot % left.size()]);
    game::TPoint pocket = game::Pockets[0];
    double best = 1e18;
    for (const game::TPoint& p : game::Pockets) {
        const double d = std::hypot(p.X - target.X(), p.Y - target.Y());
        if (d < best) best = d, pocket = p;
    }
    const double ux = (pocket.X - target.X()) / best, uy = (pocket.Y - target.Y()) / best;
    const double gx = target.X() - 2 * s.BallRadius * ux;
    const double gy = target.Y() - 2 * s.BallRadius * uy;
    int px = static_cast<int>(std::lround(gx)), py = static_cast<int>(std::lround(gy));
    if (px == s.Ball(1).X()) ++px;  // straight above or below would not turn the cue
    return {px, py, 8 + shot % 18};
}

}  // namespace testing_support
