// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "GameState.h"

namespace game {

// What the computer's hands do at the table. The game carries out each by its rules, painted
// and reported as a person's would be.
class IComputerHands {
public:
    virtual ~IComputerHands() = default;
    // The cue laid behind the cue ball along +x, not drawn back.
    virtual void LayCue() = 0;
    // The cue turned from there by `angle` (clockwise when positive), drawn back by the force.
    virtual void TurnCue(double angle) = 0;
    // The cue ball struck at `force`: the shot of the computer's turn.
    virtual void Strike(std::int32_t force) = 0;
};

// The computer as a player of its own: it plays player 2's turns one step at a time, a step
// each time Timer2 ticks, from the table as it finds it then (a person's keys are not locked
// meanwhile). The turn's step counter is the state's AiStep, handed in as `step`. Another
// strength is another class of this kind, handed to the game (TGame::SetComputerPlayer).
class IComputerPlayer {
public:
    virtual ~IComputerPlayer() = default;
    // Its turn begins, at the end of the shot before.
    virtual void BeginTurn(std::uint8_t& step) = 0;
    // Plays the next step of the turn, if one is left.
    virtual void Step(const TGameState& table, std::uint8_t& step, IComputerHands& hands) = 0;
    // A strike, by anyone, ends the steps left of the turn it falls in: a person's strike in
    // the computer's turn is that turn's shot, and the computer strikes no second time.
    virtual void StrikeTaken(std::uint8_t& step) = 0;
    // A new game drops the turn under way.
    virtual void DropTurn() = 0;
    // Every integer it draws is appended there, for traces and tests.
    virtual void JournalDraws(std::vector<std::uint32_t>* journal) = 0;
};

// The computer the game has always had: the cue laid back, then aimed at the highest-numbered
// object ball on the table off by one or two degrees to either side, then a strike at a force
// of 15 to 24.
std::unique_ptr<IComputerPlayer> MakeSteadyComputer();

}  // namespace game
