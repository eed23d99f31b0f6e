// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Physics.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>

#include "Layout.h"

// Wider intermediates (the x87's) would round differently and break the same bits on every
// machine: the build chooses arithmetic that rounds every operation to a double.
static_assert(FLT_EVAL_METHOD == 0, "doubles must be computed as doubles");

namespace game {

namespace {

// The direction of a velocity, when it has one of finite length.
std::optional<TPointD> Direction(double vx, double vy) {
    const double s = std::sqrt(vx * vx + vy * vy);
    if (!(s > 0 && std::isfinite(s))) return std::nullopt;
    return TPointD{vx / s, vy / s};
}

}  // namespace

std::optional<TBallsCollided> CollideBalls(TGameState& state, TBallPair pair) {
    const int i = pair.Mover;
    const int j = pair.Other;
    const double xi = state.Ball(i).X(), yi = state.Ball(i).Y();
    const double xj = state.Ball(j).X(), yj = state.Ball(j).Y();
    const double vxi = state.Ball(i).VX(), vyi = state.Ball(i).VY();
    const double vxj = state.Ball(j).VX(), vyj = state.Ball(j).VY();
    const double d = std::sqrt((xj - xi) * (xj - xi) + (yj - yi) * (yj - yi));
    if (!(d < 2 * state.BallRadius)) {
        state.SetContact(i, j, false);
        return std::nullopt;
    }
    if (state.Contact(i, j)) return std::nullopt;
    state.SetContact(i, j, true);

    double nx, ny;
    if (d > 0) {
        nx = (xj - xi) / d;
        ny = (yj - yi) / d;
    } else if (const auto along = Direction(vxi, vyi)) {
        // Centres that coincide: the line of centres along ball i's motion, else against ball
        // j's, so the ball that runs into the other still hands it its speed. When both rest
        // there is nothing to exchange.
        nx = along->X;
        ny = along->Y;
    } else if (const auto against = Direction(vxj, vyj)) {
        nx = -against->X;
        ny = -against->Y;
    } else {
        return std::nullopt;
    }

    // Split both velocities into the part along the line of centres and the part across it.
    const double vni = vxi * nx + vyi * ny;
    const double vti = -vxi * ny + vyi * nx;
    const double vnj = vxj * nx + vyj * ny;
    const double vtj = -vxj * ny + vyj * nx;

    const double e = state.Restitution;
    double vni2 = ((1 + e) * vnj + (1 - e) * vni) / 2;
    double vnj2 = ((1 + e) * vni + (1 - e) * vnj) / 2;
    // A ball moving away from a resting one passes it by; nothing is exchanged.
    if (vxj == 0 && vyj == 0 && vni < 0) {
        vni2 = vni;
        vnj2 = 0;
    } else if (vxi == 0 && vyi == 0 && vnj > 0) {
        vni2 = 0;
        vnj2 = vnj;
    }

    state.Ball(i).SetSpeed(vni2 * nx - vti * ny, vni2 * ny + vti * nx);
    state.Ball(j).SetSpeed(vnj2 * nx - vtj * ny, vnj2 * ny + vtj * nx);

    // Told apart from the state's arithmetic: nothing above depends on it.
    const double closing = vni - vnj;
    if (!(closing > 0)) return std::nullopt;
    return TBallsCollided{i, j, closing, (xi + xj) / 2, (yi + yj) / 2};
}

double Speed(const TBall& ball) {
    return std::sqrt(ball.VX() * ball.VX() + ball.VY() * ball.VY());
}

void ApplyFriction(TBall& ball, double friction) {
    const double s = Speed(ball);
    if (!(s > StopSpeed)) return;
    // A friction above 1 would flip a slow ball's direction tick after tick for ever.
    if (friction > 1 && s <= friction) {
        ball.SetSpeed(0, 0);
        return;
    }
    ball.SetSpeed(ball.VX() - ball.VX() * friction / s, ball.VY() - ball.VY() * friction / s);
}

std::optional<double> ReflectCushion(TBall& ball, const TCushion& cushion) {
    const double x = ball.X(), y = ball.Y(), vx = ball.VX(), vy = ball.VY();
    const double X = cushion.X(), Y = cushion.Y(), DX = cushion.DX(), DY = cushion.DY();
    const double qx = x - X;
    const double qy = y - Y;
    const double D = vx * DY - vy * DX;
    if (D == 0) return std::nullopt;           // moving parallel to the segment, or at rest
    const double u = (qy * DX - qx * DY) / D;  // along the ball's step: 0 now, 1 after it
    const double s = (vx * qy - vy * qx) / D;  // along the segment: 0 its start, 1 its end
    if (s > 1 || s < 0 || u > 1 || u < 0) return std::nullopt;
    const double L = std::sqrt(DX * DX + DY * DY);
    const double nx = -DY / L;
    const double ny = DX / L;
    const double k = vx * nx + vy * ny;
    ball.SetSpeed(vx - 2 * k * nx, vy - 2 * k * ny);
    return std::abs(k);
}

bool InPocket(TPoint centre) {
    for (const TPoint& c : Pockets) {
        // 64-bit squares hold the distance of any int point without overflow.
        const std::int64_t dx = static_cast<std::int64_t>(centre.X) - c.X;
        const std::int64_t dy = static_cast<std::int64_t>(centre.Y) - c.Y;
        const auto square =
            static_cast<std::uint64_t>(dx * dx) + static_cast<std::uint64_t>(dy * dy);
        if (std::sqrt(static_cast<double>(square)) < PocketRadius) return true;
    }
    return false;
}

}  // namespace game
