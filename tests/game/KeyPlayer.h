// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/Aim.h"
#include "game/Game.h"
#include "game/Layout.h"
#include "game/Physics.h"
#include "game/Pots.h"
#include "tools/headless/HeadlessWindow.h"

namespace testing_support {

// A player who plays from the keys alone, as one who cannot see the table would with what the
// game tells: the cue straight at an object ball with Page Down, then finely turned onto the
// line that sends the ball into a pocket; or, with the old keys only, turned by the arrows.
enum class TKey {
    NextBall,
    PreviousBall,
    FineLeft,
    FineRight,
    Left,
    Right,
    HalfTurn,
    ToForce,
    MaxForce,
    LessForce,
    Strike,
    NextPot
};

// The keys as the X server names them, Shift held for the fine turns.
inline const char* KeyName(TKey key) {
    switch (key) {
        case TKey::NextBall:
            return "Page_Down";
        case TKey::PreviousBall:
            return "Page_Up";
        case TKey::FineLeft:
            return "shift+Left";
        case TKey::FineRight:
            return "shift+Right";
        case TKey::Left:
            return "Left";
        case TKey::Right:
            return "Right";
        case TKey::HalfTurn:
            return "Up";
        case TKey::ToForce:
            return "Tab";
        case TKey::MaxForce:
            return "End";
        case TKey::LessForce:
            return "Page_Up";
        case TKey::Strike:
            return "space";
        case TKey::NextPot:
            return "Home";
    }
    return "";
}

// The cue's direction on the screen, clockwise from +x as the game turns it.
inline double ScreenAngle(double dx, double dy) {
    return std::atan2(dy, dx);
}
inline double Wrapped(double angle) {
    while (angle > std::numbers::pi) angle -= 2 * std::numbers::pi;
    while (angle <= -std::numbers::pi) angle += 2 * std::numbers::pi;
    return angle;
}

// The ball and the direction of the shot the player picks: the object ball and pocket with the
// thinnest cut and a clear way, or, with none, the nearest ball full on.
struct TPlan {
    int Ball = 0;
    double Angle = 0;
};

inline bool Clear(const game::TGameState& s, double x0, double y0, double x1, double y1, int skip) {
    const double reach = 2.0 * s.BallRadius;
    const double lx = x1 - x0, ly = y1 - y0, length = std::sqrt(lx * lx + ly * ly);
    for (int i = 2; i <= game::BallCount; ++i) {
        if (i == skip || !game::OnTable(s.Ball(i))) continue;
        const double rx = s.Ball(i).X() - x0, ry = s.Ball(i).Y() - y0;
        const double along = (rx * lx + ry * ly) / length;
        if (along < -reach || along > length + reach) continue;
        const double aside = std::abs(rx * ly - ry * lx) / length;
        if (aside < reach) return false;
    }
    return true;
}

inline TPlan PlanShot(const game::TGameState& s) {
    const double cx = s.Ball(1).X(), cy = s.Ball(1).Y();
    TPlan best;
    double bestCut = 1.2;  // radians: thinner cuts than this miss too often
    double nearest = 1e18;
    TPlan fallback;
    for (int b = 2; b <= game::BallCount; ++b) {
        const game::TBall& ball = s.Ball(b);
        if (!game::OnTable(ball)) continue;
        const double d = std::hypot(ball.X() - cx, ball.Y() - cy);
        if (d < nearest) nearest = d, fallback = {b, ScreenAngle(ball.X() - cx, ball.Y() - cy)};
        for (const game::TPoint& p : game::Pockets) {
            const double px = p.X - ball.X(), py = p.Y - ball.Y(), pd = std::hypot(px, py);
            const double gx = ball.X() - 2 * s.BallRadius * px / pd;
            const double gy = ball.Y() - 2 * s.BallRadius * py / pd;
            const double aim = ScreenAngle(gx - cx, gy - cy);
            const double cut = std::abs(Wrapped(ScreenAngle(px, py) - aim));
            if (cut >= bestCut || !Clear(s, cx, cy, gx, gy, b) ||
                !Clear(s, ball.X(), ball.Y(), p.X, p.Y, b))
                continue;
            bestCut = cut;
            best = {b, aim};
        }
    }
    return best.Ball ? best : fallback;
}

// The ball the cue points straight at, centre on its line (0 for none).
inline int AimedStraightAt(const game::TGameState& s) {
    for (int i = 2; i <= game::BallCount; ++i) {
        const game::TBall& b = s.Ball(i);
        if (!game::OnTable(b)) continue;
        const double rx = b.X() - s.Ball(1).X(), ry = b.Y() - s.Ball(1).Y();
        if (rx * s.Cue.DirX() + ry * s.Cue.DirY() > 0 &&
            std::abs(rx * s.Cue.DirY() - ry * s.Cue.DirX()) < 0.01)
            return i;
    }
    return 0;
}

// Plays one shot with the keys: presses them on the game through `press`, which does what the
// key does in the window, and returns them.
template <typename TPress>
std::vector<TKey> PlayShot(const game::TGameState& s, bool fineKeys, TPress press) {
    std::vector<TKey> keys;
    const auto key = [&](TKey k) {
        keys.push_back(k);
        press(k);
    };
    const TPlan plan = PlanShot(s);
    double turn;
    if (fineKeys) {
        // Round the balls by number the shorter way, forwards or back.
        int from = AimedStraightAt(s);
        if (from == 0) from = game::LookAlongCue(s).Ball;
        int ahead = 0;
        for (int at = from; at != plan.Ball && ahead < game::BallCount; ++ahead)
            at = game::ObjectBallAfter(s, at, 1);
        int back = 0;
        for (int at = from; at != plan.Ball && back < game::BallCount; ++back)
            at = game::ObjectBallAfter(s, at, -1);
        const TKey round = back < ahead ? TKey::PreviousBall : TKey::NextBall;
        for (int tries = 0; tries < game::BallCount && AimedStraightAt(s) != plan.Ball; ++tries)
            key(round);
        // The arrows for the bulk of the turn, Shift for the rest.
        turn = Wrapped(plan.Angle - ScreenAngle(s.Cue.DirX(), s.Cue.DirY()));
        const long coarse = std::lround(turn / game::TurnStep);
        for (long k = 0; k < std::labs(coarse); ++k) key(coarse > 0 ? TKey::Right : TKey::Left);
        turn = Wrapped(plan.Angle - ScreenAngle(s.Cue.DirX(), s.Cue.DirY()));
        const long fine = std::lround(turn / game::FineTurnStep);
        for (long k = 0; k < std::labs(fine); ++k) key(fine > 0 ? TKey::FineRight : TKey::FineLeft);
    } else {
        turn = Wrapped(plan.Angle - ScreenAngle(s.Cue.DirX(), s.Cue.DirY()));
        if (std::abs(turn) > std::numbers::pi / 2) {
            key(TKey::HalfTurn);
            turn = Wrapped(plan.Angle - ScreenAngle(s.Cue.DirX(), s.Cue.DirY()));
        }
        const long steps = std::lround(turn / game::TurnStep);
        for (long k = 0; k < std::labs(steps); ++k) key(steps > 0 ? TKey::Right : TKey::Left);
    }
    key(TKey::ToForce);
    key(TKey::MaxForce);
    for (int k = 0; k < 3; ++k) key(TKey::LessForce);  // 19: firm, not wild
    key(TKey::Strike);
    return keys;
}

// Plays one shot with the pot key: Home, which sets the cue and the force for the easiest open
// pot and says it, then Space; when Home says that none is open, the shot PlayShot plays.
template <typename TPress>
std::vector<TKey> PlayPotShot(const game::TGameState& s, TPress press) {
    std::vector<TKey> keys{TKey::NextPot};
    press(TKey::NextPot);
    if (!game::OpenPots(s).empty()) {
        keys.push_back(TKey::Strike);
        press(TKey::Strike);
        return keys;
    }
    const std::vector<TKey> aimed = PlayShot(s, true, press);
    keys.insert(keys.end(), aimed.begin(), aimed.end());
    return keys;
}

// A whole game against the computer from the keys alone, on the headless window: each of the
// player's shots (the keys pressed), and the game's end.
struct TKeyGame {
    std::vector<std::vector<TKey>> Shots;
    int Presses = 0;
};

inline TKeyGame PlayKeyGame(headless::THeadlessWindow& window, game::TGame& game,
                            headless::TTimerDriver& driver, bool fineKeys, int maxShots = 400,
                            bool potKey = false) {
    TKeyGame played;
    game.SetComputerOpponent(true);
    const game::TGameState& s = game.GameState();
    const auto press = [&](TKey k) {
        switch (k) {
            case TKey::NextBall:
                game.AimAtObjectBall(1);
                break;
            case TKey::PreviousBall:
                game.AimAtObjectBall(-1);
                break;
            case TKey::FineLeft:
                game.TurnCueFinely(-1);
                break;
            case TKey::FineRight:
                game.TurnCueFinely(1);
                break;
            case TKey::Left:
                game.Command(game::TCommand::TurnLeft);
                break;
            case TKey::Right:
                game.Command(game::TCommand::TurnRight);
                break;
            case TKey::HalfTurn:
                game.Command(game::TCommand::TurnAround);
                break;
            case TKey::ToForce:
                break;
            case TKey::MaxForce:
                game.SetForce(game::MaxForce);
                break;
            case TKey::LessForce:
                game.SetForce(s.Force - 2);  // the bar's page step
                break;
            case TKey::Strike:
                game.Command(game::TCommand::Strike);
                break;
            case TKey::NextPot:
                game.Command(game::TCommand::NextPot);
                break;
        }
    };
    while (s.Phase != game::phGameOver && static_cast<int>(played.Shots.size()) < maxShots) {
        if (window.Timers[0].Enabled || window.Timers[1].Enabled) {
            driver.FireNext(INT64_MAX / 4);
            continue;
        }
        played.Shots.push_back(potKey ? PlayPotShot(s, press) : PlayShot(s, fineKeys, press));
        played.Presses += static_cast<int>(played.Shots.back().size());
        // The old force bar struck only after Enter handed the keys back.
        if (!fineKeys) ++played.Presses;
    }
    return played;
}

}  // namespace testing_support
