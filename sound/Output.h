// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sound {

// The table's four sounds.
enum class TSound { Strike, Balls, Cushion, Pocket };
inline constexpr int SoundCount = 4;

// One sound to play now: how loud (0 to 1), at what pitch (1 as made), and from where: Pan
// from -1 (the table's left edge) to 1 (its right), Depth from -1 (its far, top edge) to 1
// (its near, bottom edge). Impact is the speed it stands for (pixels per tick), for the record.
struct TCue {
    TSound Sound = TSound::Balls;
    float Gain = 1;
    float Pitch = 1;
    float Pan = 0;
    float Depth = 0;
    float Impact = 0;
};

// Where the sounds go: the audio device, or a test's recorder. Play never waits.
class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;
    virtual void Play(const TCue& cue) = 0;
};

}  // namespace sound
