// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include "sound/Output.h"

namespace sound {

// The sounds through OpenAL, from the system's default output. The device is opened, and the
// sounds made, on a thread of its own started by Begin, so that neither holds up the window;
// a sound played before it is open, or when there is none, is dropped. Without a device the
// game is silent and says so once on standard error, when it would first have sounded. While
// nothing plays the device is paused and the thread sleeps: a silent game costs no time.
//
// BILLIARDS_SOUND_LOG, when set, names a file where each sound played is written down with
// the times it was asked for and started, on the steady clock, and the device's clock of
// samples mixed: the tests compare it with what the device recorded.
class TPlayer final : public ISoundOutput {
public:
    TPlayer();
    ~TPlayer() override;
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;

    // Opens the device, once: called when the window's first frame is up, since even on a
    // thread of its own the opening slows the window's start.
    void Begin();
    void Play(const TCue& cue) override;

private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl;
};

}  // namespace sound
