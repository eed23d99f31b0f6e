// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <variant>

namespace game {

// What the game reports, in the order it happens. Players are 0 and 1, balls numbered from 1
// as the players see them (1 the cue ball). Each event carries what a listener needs to tell
// it; anything else a listener reads from the game's state, which is already up to date when
// the event arrives.

// A new game begins: the score is 0 to 0 and player 0 is to move. Its pictures are read next,
// so a picture that cannot be read leaves the game here, and TNewGame does not follow.
struct TGameReset {};

// A new game has been laid out: the score 0 to 0, player 0 to aim.
struct TNewGame {};

// The players' names were set (the state holds them).
struct TNamesChanged {};

// The cue was turned or aimed at a point, by a key, the pointer or the computer: it now points
// along (DirX, DirY), a unit vector from its butt to its tip.
struct TCueAimed {
    double DirX = 0;
    double DirY = 0;
    // The object ball a key aimed at (Page Down and Up, the pot keys), 0 for any other turn.
    int Ball = 0;
};

// The force the next strike takes changed.
struct TForceSet {
    std::int32_t Force = 0;
};

// The cue ball was struck: by which player, at what force (pixels per tick), and whether the
// computer played it.
struct TShotStruck {
    std::uint8_t Player = 0;
    std::int32_t Force = 0;
    bool ByComputer = false;
};

// An object ball dropped into a pocket; Count is the shooter's count with it.
struct TBallPotted {
    int Ball = 0;
    std::uint8_t Player = 0;
    std::uint8_t Count = 0;
};

// The cue ball was potted or left the table in a shot by Player; it is back on its spot.
struct TCueBallLost {
    std::uint8_t Player = 0;
};

// The last object ball has left the table: the winner, or a draw. Reported before the shot's
// end.
struct TGameOver {
    bool Draw = false;
    std::uint8_t Winner = 0;  // meaningful only when not a draw
};

// Every ball has stopped (or the shot's bound was reached): Shooter kept the turn, or it
// passed; NextPlayer is the one to move now.
struct TShotEnded {
    std::uint8_t Shooter = 0;
    bool TurnKept = false;
    std::uint8_t NextPlayer = 0;
};

// The pot key chose the Index-th of Count open pots (from 0, game/Pots.h): Ball into pocket
// Pocket (its index in Pockets) with a cut of Cut degrees at Force, which the cue and the force
// are now set to. Count 0: no pot is open, and nothing was changed.
struct TPotOffered {
    int Ball = 0;
    int Pocket = 0;
    double Cut = 0;
    std::int32_t Force = 0;
    int Index = 0;
    int Count = 0;
};

// The player asked where things are: the cue ball and Ball, the object ball the cue is aimed
// at (the one a key picked, while the cue still points so; else the first on its line; 0 for
// none).
struct TWhereAsked {
    int Ball = 0;
};

// Two balls met in a tick: Mover, the one whose turn it was in the tick's pass, ran into
// Other, the two closing at Speed (pixels per tick, along their line of centres, above 0), at
// (X, Y), halfway between their centres.
struct TBallsCollided {
    int Mover = 0;
    int Other = 0;
    double Speed = 0;
    double X = 0;
    double Y = 0;
};

// A ball turned back at a cushion, running into it at Speed (pixels per tick, across the
// cushion), its centre at (X, Y).
struct TCushionHit {
    int Ball = 0;
    double Speed = 0;
    double X = 0;
    double Y = 0;
};

// A ball, the cue ball too, dropped into a pocket at Speed (pixels per tick), its centre at
// (X, Y). Reported before what the drop means for the score (TBallPotted, TCueBallLost).
struct TBallDropped {
    int Ball = 0;
    double Speed = 0;
    double X = 0;
    double Y = 0;
};

using TGameEvent =
    std::variant<TGameReset, TNewGame, TNamesChanged, TCueAimed, TForceSet, TShotStruck,
                 TBallPotted, TCueBallLost, TGameOver, TShotEnded, TPotOffered, TWhereAsked,
                 TBallsCollided, TCushionHit, TBallDropped>;

// Whoever wants to know what happens: the windows' labels and the winner window, the strips,
// the screen reader's texts, the trace tool, tests. A new listener is a new class of this kind,
// added to the game; the game does not change for it. A listener must not call back into the
// game while it is told an event: a debug build stops there with a message, a release build
// ignores the call (a listener removed then is no longer told).
class IGameListener {
public:
    virtual ~IGameListener() = default;
    virtual void OnGameEvent(const TGameEvent& event) = 0;
};

// For std::visit over a TGameEvent with one lambda per kind.
template <typename... F>
struct TOverloaded : F... {
    using F::operator()...;
};
template <typename... F>
TOverloaded(F...) -> TOverloaded<F...>;

}  // namespace game
