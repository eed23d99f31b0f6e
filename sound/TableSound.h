// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

#include "game/Events.h"
#include "game/GameState.h"
#include "sound/Output.h"

namespace sound {

// The table as it sounds: the strike, the balls meeting, the cushions and the pockets, each
// from where on the table it happens and as loud as it was hard. Switched on from the start.
class TTableSound final : public game::IGameListener {
public:
    // The state tells where the cue ball lies when it is struck.
    TTableSound(ISoundOutput& output, const game::TGameState& state)
        : Output(output), State(state) {}

    void OnGameEvent(const game::TGameEvent& event) override;

    void SetEnabled(bool on) { Enabled = on; }
    bool IsEnabled() const { return Enabled; }

    // How loud an impact at this speed (pixels per tick) sounds: rising with it up to the
    // cue's full force, full beyond.
    static float GainOf(double speed);

private:
    void Play(TSound sound, double speed, double x, double y);

    ISoundOutput& Output;
    const game::TGameState& State;
    bool Enabled = true;
    std::uint32_t Seed = 12345;  // the pitch's variation; the game's own draws stay untouched
};

}  // namespace sound
