// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "ComputerPlayer.h"
#include "GameState.h"
#include "Random.h"

namespace game {

// What the computer's aiming step does with the cue that its first step laid along +x.
struct TAim {
    bool Turn = false;  // false: the cue is neither turned nor drawn back
    double Angle = 0;   // the turn, the aim error included
};

// The computer's aim: at the highest-numbered object ball on the table, off by one or two
// degrees to either side. Draws the error's sign, then its divisor, whether or not a target is
// left; with none, no turn.
TAim ChooseAim(const TGameState& state, TRandom& rng);

// The computer's force: 15 to 24.
std::int32_t ChooseForce(TRandom& rng);

// The steady computer's three steps: 1 lays the cue back, 2 aims, 3 strikes.
class TSteadyComputer final : public IComputerPlayer {
public:
    void BeginTurn(std::uint8_t& step) override;
    void Step(const TGameState& table, std::uint8_t& step, IComputerHands& hands) override;
    void StrikeTaken(std::uint8_t& step) override;
    void DropTurn() override { InTurn = false; }
    void JournalDraws(std::vector<std::uint32_t>* journal) override { Rng.Journal = journal; }

private:
    TRandom Rng;
    // From the start of its turn until a strike ends it.
    bool InTurn = false;
};

}  // namespace game
