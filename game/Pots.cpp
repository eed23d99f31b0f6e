// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pots.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "Cue.h"
#include "Layout.h"
#include "Physics.h"
#include "Rounding.h"
#include "Trig.h"

namespace game {

namespace {

constexpr double Pi = std::numbers::pi;
// Long enough for the slowest ball the cue sets rolling to cross the table.
constexpr int MaxModelTicks = 4000;

double Length(TPointD v) {
    return std::sqrt(v.X * v.X + v.Y * v.Y);
}

// The arctangent of y / x in (-pi, pi], from the game's own, so the same bits on every machine.
double Atan2(double y, double x) {
    if (x > 0) return ArcTan(y / x);
    if (x < 0) return y >= 0 ? ArcTan(y / x) + Pi : ArcTan(y / x) - Pi;
    return y > 0 ? Pi / 2 : (y < 0 ? -Pi / 2 : 0);
}

double DistanceToSegment(TPointD p, TPointD a, TPointD b) {
    const double lx = b.X - a.X, ly = b.Y - a.Y;
    const double length2 = lx * lx + ly * ly;
    double t = length2 > 0 ? ((p.X - a.X) * lx + (p.Y - a.Y) * ly) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Length({p.X - (a.X + t * lx), p.Y - (a.Y + t * ly)});
}

// No ball but the two of the shot within a ball's width of the way from a to b.
bool WayClear(const TGameState& state, TPointD a, TPointD b, int object) {
    const double width = 2.0 * state.BallRadius;
    for (int i = 2; i <= BallCount; ++i) {
        if (i == object || !OnTable(state.Ball(i))) continue;
        if (DistanceToSegment({state.Ball(i).X(), state.Ball(i).Y()}, a, b) < width) return false;
    }
    return true;
}

// The pocket a whole-pixel centre lies in, as InPocket finds it.
std::optional<int> PocketOf(TPoint centre) {
    for (int p = 0; p < static_cast<int>(Pockets.size()); ++p) {
        const double dx = centre.X - Pockets[p].X, dy = centre.Y - Pockets[p].Y;
        if (std::sqrt(dx * dx + dy * dy) < PocketRadius) return p;
    }
    return std::nullopt;
}

// The cue's direction when turned by `angle`, as the game lays it.
TPointD CueDirection(TPointD cueBall, double angle) {
    TCue cue;
    TCuePoints rest{};
    cue.Reset(cueBall.X, cueBall.Y, rest);
    cue.Rotate(angle, cueBall.X, cueBall.Y, rest);
    return cue.Dir;
}

// Whether a cushion turns the ball back in this tick.
bool MeetsCushion(const TGameState& state, TBall ball) {
    const double vx = ball.VX(), vy = ball.VY();
    for (const TCushion& c : state.Cushions) ReflectCushion(ball, c);
    return ball.VX() != vx || ball.VY() != vy;
}

// What the shot does with the two balls alone on the table, tick by tick as the game's tick
// runs them: the contact is seen where a tick finds the balls overlapping, the cue ball rolls
// on after it (and may meet the object ball again, or drop and come back to its spot), and
// the result is whether the object ball drops into `pocket` with no cushion met on its way,
// and the cue ball none before the contact.
struct TOutcome {
    bool Potted = false;
    TPointD Contact{};  // where the cue ball stood when it met the object ball
    double Cut = 0;     // the angle between the cue ball's way and the object ball's, radians
};

TOutcome PlayAlone(const TGameState& state, int object, TPointD dir, std::int32_t force,
                   int pocket) {
    TGameState two;
    two.BallRadius = state.BallRadius;
    two.Restitution = state.Restitution;
    two.Ball(1) = state.Ball(1);
    two.Ball(1).SetSpeed(dir.X * force, dir.Y * force);
    two.Ball(object) = state.Ball(object);
    two.Ball(object).SetSpeed(0, 0);
    TBall& cue = two.Ball(1);
    TBall& ball = two.Ball(object);
    TOutcome outcome;
    bool met = false;
    for (int tick = 0; tick < MaxModelTicks; ++tick) {
        bool moving = false;
        if (Speed(cue) > StopSpeed) {
            moving = true;
            if (!OnTable(cue) || InPocket({RoundHalfEven(cue.X()), RoundHalfEven(cue.Y())})) {
                if (!met) return outcome;
                cue.Place(CueSpot);
            }
            const double vx = cue.VX(), vy = cue.VY();
            CollideBalls(two, {.Mover = 1, .Other = object});
            if (!met && two.Contact(1, object)) {
                met = true;
                outcome.Contact = {cue.X(), cue.Y()};
                const double bx = ball.VX(), by = ball.VY();
                outcome.Cut = std::abs(Atan2(vx * by - vy * bx, vx * bx + vy * by));
            }
        } else {
            cue.SetSpeed(0, 0);
        }
        if (Speed(ball) > StopSpeed) {
            moving = true;
            const TPoint centre{RoundHalfEven(ball.X()), RoundHalfEven(ball.Y())};
            if (const auto in = PocketOf(centre)) {
                outcome.Potted = *in == pocket;
                return outcome;
            }
            CollideBalls(two, {.Mover = object, .Other = 1});
        } else {
            ball.SetSpeed(0, 0);
        }
        if (!moving) return outcome;
        if (MeetsCushion(state, ball)) return outcome;
        if (MeetsCushion(state, cue)) {
            if (!met) return outcome;
            for (const TCushion& c : state.Cushions) ReflectCushion(cue, c);
        }
        if (cue.VX() == 0 && cue.VY() == 0 && ball.VX() == 0 && ball.VY() == 0)
            two.SetContact(1, object, false);
        for (TBall* b : {&cue, &ball}) {
            b->SetPos({b->X() + b->VX(), b->Y() + b->VY()});
            ApplyFriction(*b, state.Friction);
        }
    }
    return outcome;
}

// The cue's turn at which the object ball leaves along `way` (a unit vector) for a strike of
// `force`: the cue ball's centre at a tick start must lie on the line behind the object ball,
// overlapping it by the least, and in no earlier tick touch it. The cue ball rolls the same
// distances in every direction, so each tick gives a circle about the cue ball, met by the
// line where a quadratic says.
std::optional<double> AimFor(const TGameState& state, int object, TPointD way, std::int32_t force) {
    const TPointD c{state.Ball(1).X(), state.Ball(1).Y()};
    const TPointD o{state.Ball(object).X(), state.Ball(object).Y()};
    const double touch = 2.0 * state.BallRadius;
    const TPointD w{o.X - c.X, o.Y - c.Y};
    const double along = w.X * way.X + w.Y * way.Y;
    const double w2 = w.X * w.X + w.Y * w.Y;

    TBall roll;
    roll.SetSpeed(force, 0);
    std::vector<double> reached{0};
    std::optional<TPointD> best;
    double bestBack = 0;
    for (int tick = 1; tick < MaxModelTicks && Speed(roll) > StopSpeed; ++tick) {
        roll.SetPos({roll.X() + roll.VX(), 0});
        ApplyFriction(roll, state.Friction);
        const double s = roll.X();
        reached.push_back(s);
        if (!(Speed(roll) > StopSpeed) || s > Length(w) + touch) break;
        // |w - t way| = s: t back from the object ball's centre along the line.
        const double root2 = along * along - w2 + s * s;
        if (root2 < 0) continue;
        for (const double t : {along + std::sqrt(root2), along - std::sqrt(root2)}) {
            if (!(t > 0 && t < touch) || t <= bestBack) continue;
            const TPointD at{o.X - t * way.X, o.Y - t * way.Y};
            const TPointD u{(at.X - c.X) / s, (at.Y - c.Y) / s};
            bool earlier = false;
            for (std::size_t k = 0; k + 1 < reached.size() && !earlier; ++k)
                earlier =
                    Length({c.X + reached[k] * u.X - o.X, c.Y + reached[k] * u.Y - o.Y}) < touch;
            if (earlier) continue;
            best = u;
            bestBack = t;
        }
    }
    if (!best) return std::nullopt;
    return Atan2(best->Y, best->X);
}

// The force a pot is offered at: the least that carries the ball in, and a little more, so
// that a ball barely reaching the pocket's edge is not offered.
constexpr std::int32_t ForceMargin = 1;

std::optional<TPot> PotInto(const TGameState& state, int object, int pocket) {
    const TPointD c{state.Ball(1).X(), state.Ball(1).Y()};
    const TPointD o{state.Ball(object).X(), state.Ball(object).Y()};
    const TPointD target{static_cast<double>(Pockets[pocket].X),
                         static_cast<double>(Pockets[pocket].Y)};
    const TPointD toPocket{target.X - o.X, target.Y - o.Y};
    const double length = Length(toPocket);
    if (!(length > 0)) return std::nullopt;
    const TPointD way{toPocket.X / length, toPocket.Y / length};
    const double touch = 2.0 * state.BallRadius;
    const TPointD ghost{o.X - touch * way.X, o.Y - touch * way.Y};
    // The cue ball must come from behind the ghost ball: a cut of 90 degrees or more is none.
    const TPointD toGhost{ghost.X - c.X, ghost.Y - c.Y};
    if (!(toGhost.X * way.X + toGhost.Y * way.Y > 0)) return std::nullopt;
    if (!WayClear(state, c, ghost, object) || !WayClear(state, o, target, object))
        return std::nullopt;

    std::optional<TPot> found;
    for (std::int32_t force = MinForce; force <= MaxForce; ++force) {
        const auto angle = AimFor(state, object, way, force);
        if (!angle) continue;
        const TOutcome outcome = PlayAlone(state, object, CueDirection(c, *angle), force, pocket);
        if (!outcome.Potted) continue;
        const TPointD contact{outcome.Contact.X - c.X, outcome.Contact.Y - c.Y};
        TPot pot{object, pocket, *angle, force, outcome.Cut * 180 / Pi, Length(contact) + length};
        if (!found) {
            found = pot;
            if (ForceMargin == 0) break;
        } else if (force - found->Force >= ForceMargin) {
            return pot;
        }
    }
    return found;
}

}  // namespace

std::vector<TPot> OpenPots(const TGameState& state) {
    std::vector<TPot> pots;
    if (!(state.BallRadius > 0) || !OnTable(state.Ball(1))) return pots;
    for (int ball = 2; ball <= BallCount; ++ball) {
        if (!OnTable(state.Ball(ball))) continue;
        for (int pocket = 0; pocket < static_cast<int>(Pockets.size()); ++pocket)
            if (const auto pot = PotInto(state, ball, pocket)) pots.push_back(*pot);
    }
    std::stable_sort(pots.begin(), pots.end(), [](const TPot& a, const TPot& b) {
        const double ca = std::round(a.Cut), cb = std::round(b.Cut);
        return ca != cb ? ca < cb : a.Distance < b.Distance;
    });
    return pots;
}

TPlace PlaceOf(const TGameState& state, int ball) {
    const double x = state.Ball(ball).X(), y = state.Ball(ball).Y();
    const double width = 2.0 * state.BallRadius > 0 ? 2.0 * state.BallRadius : 1;
    TPlace place;
    const double third = (CushionRight - CushionLeft) / 3.0;
    place.Third = x < CushionLeft + third       ? TThird::Left
                  : x < CushionLeft + 2 * third ? TThird::Middle
                                                : TThird::Right;
    // A pocket within two ball widths of its edge is what a player pictures there; else the
    // nearest cushion.
    double nearestPocket = INFINITY;
    for (int p = 0; p < static_cast<int>(Pockets.size()); ++p) {
        const double dx = x - Pockets[p].X, dy = y - Pockets[p].Y;
        const double gap = std::max(0.0, std::sqrt(dx * dx + dy * dy) - PocketRadius);
        if (gap < nearestPocket) nearestPocket = gap, place.Pocket = p;
    }
    double gap = nearestPocket;
    place.NearPocket = nearestPocket < 2 * width;
    if (!place.NearPocket) {
        const std::pair<double, TCushionSide> sides[] = {{y - CushionTop, csTop},
                                                         {CushionBottom - y, csBottom},
                                                         {x - CushionLeft, csLeft},
                                                         {CushionRight - x, csRight}};
        gap = INFINITY;
        for (const auto& [distance, side] : sides)
            if (distance < gap) gap = distance, place.Cushion = side;
        gap = std::max(0.0, gap);
    }
    place.Balls = static_cast<int>(std::lround(gap / width));
    return place;
}

int BallsBetween(const TGameState& state, int a, int b) {
    const double width = 2.0 * state.BallRadius > 0 ? 2.0 * state.BallRadius : 1;
    const double d =
        Length({state.Ball(b).X() - state.Ball(a).X(), state.Ball(b).Y() - state.Ball(a).Y()});
    return static_cast<int>(std::lround(d / width));
}

}  // namespace game
