// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

#include "sound/Output.h"

namespace sound {

// The sounds are made from code, the same samples every time: mono, 16-bit, at Rate samples a
// second, loudest (near full scale) at their very first milliseconds, so that they start the
// moment they are played.
inline constexpr int SynthRate = 44100;
std::vector<std::int16_t> Synthesise(TSound sound);

}  // namespace sound
