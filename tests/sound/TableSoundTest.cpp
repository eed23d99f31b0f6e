// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

#include "game/GameState.h"
#include "game/Layout.h"
#include "sound/Synth.h"
#include "sound/TableSound.h"

namespace {

using sound::TSound;

// Feeds game events to the table's sound and reads back the cues it plays, then checks the
// synthesised samples themselves. The fixture's recorder stands in for the sound output:
// OnGameEvent leads to Play, which appends to Cues, so a test sees how many cues came, in what
// order, and with what place, gain and pitch. Cues pile up within a test until cleared. The
// synthesis test needs no fixture and reads the sample buffers directly.
class TRecorder : public sound::ISoundOutput {
public:
    void Play(const sound::TCue& cue) override { Cues.push_back(cue); }
    std::vector<sound::TCue> Cues;
};

class TableSoundTest : public ::testing::Test {
protected:
    game::TGameState State;
    TRecorder Out;
    // Declared last because members are built in order and this one is given both of the others.
    sound::TTableSound Sound{Out, State};
};

TEST_F(TableSoundTest, EachContactSoundsFromWhereItHappensAsLoudAsItWasHard) {
    constexpr double W = game::TableWidth, H = game::TableHeight;
    const struct {
        game::TGameEvent event;
        TSound sound;
        // Both run from -1 to 1 across the table: x = W * 3 / 4 gives 2 * 0.75 - 1 = 0.5.
        float pan, depth;
    } cases[] = {
        {game::TBallsCollided{2, 3, 3, 0, 0}, TSound::Balls, -1, -1},
        {game::TBallsCollided{2, 3, 3, W / 2, H / 2}, TSound::Balls, 0, 0},
        {game::TCushionHit{4, 3, W * 3 / 4, H}, TSound::Cushion, 0.5f, 1},
        {game::TBallDropped{5, 3, W, 0}, TSound::Pocket, 1, -1},
        {game::TCushionHit{4, 3, -50, 1e9}, TSound::Cushion, -1, 1},  // beyond: at the edge
    };
    for (const auto& c : cases) {
        Out.Cues.clear();
        Sound.OnGameEvent(c.event);
        ASSERT_EQ(Out.Cues.size(), 1u);
        EXPECT_EQ(Out.Cues[0].Sound, c.sound);
        EXPECT_FLOAT_EQ(Out.Cues[0].Pan, c.pan);
        EXPECT_FLOAT_EQ(Out.Cues[0].Depth, c.depth);
        EXPECT_GT(Out.Cues[0].Gain, 0);
        EXPECT_LT(Out.Cues[0].Gain, 0.5);
    }

    // The strike from the cue ball's place, at its force; harder is louder, for every kind.
    State.Ball(1).SetPos({200, 390});
    Out.Cues.clear();
    Sound.OnGameEvent(game::TShotStruck{0, 2, false});
    Sound.OnGameEvent(game::TShotStruck{0, 25, false});
    // Sent last, so the count of two below shows that aiming adds no cue.
    Sound.OnGameEvent(game::TCueAimed{1, 0});  // not heard
    ASSERT_EQ(Out.Cues.size(), 2u);
    EXPECT_EQ(Out.Cues[1].Sound, TSound::Strike);
    EXPECT_FLOAT_EQ(Out.Cues[1].Pan, -0.5f);
    EXPECT_FLOAT_EQ(Out.Cues[1].Depth, 0.5f);
    EXPECT_LT(Out.Cues[0].Gain, Out.Cues[1].Gain);
    float last = 0;
    for (const double speed : {0.01, 0.5, 1.0, 3.0, 10.0, 24.0}) {
        // Starting from 0, the chain also proves that the slowest speed, 0.01, has a gain above
        // zero.
        EXPECT_GT(sound::TTableSound::GainOf(speed), last) << speed;
        last = sound::TTableSound::GainOf(speed);
    }
    // Gain reaches 1 at speed 25 and stays there, however hard the contact.
    EXPECT_FLOAT_EQ(sound::TTableSound::GainOf(25), 1);
    EXPECT_FLOAT_EQ(sound::TTableSound::GainOf(1e6), 1);
}

TEST_F(TableSoundTest, NoSpeedNoSoundAndSwitchedOffNothing) {
    // NaN fails every ordered comparison and infinity passes a test for above zero, so neither is
    // covered by checking the sign alone.
    for (const double speed : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity()})
        Sound.OnGameEvent(game::TBallsCollided{2, 3, speed, 100, 100});
    EXPECT_TRUE(Out.Cues.empty());

    EXPECT_TRUE(Sound.IsEnabled());
    Sound.SetEnabled(false);
    Sound.OnGameEvent(game::TShotStruck{0, 25, false});
    Sound.OnGameEvent(game::TBallDropped{2, 5, 30, 30});
    EXPECT_TRUE(Out.Cues.empty());
    Sound.SetEnabled(true);
    Sound.OnGameEvent(game::TBallDropped{2, 5, 30, 30});
    // One cue, not three: events met while switched off are dropped, not kept for later.
    EXPECT_EQ(Out.Cues.size(), 1u);
}

TEST_F(TableSoundTest, ACloudOfCollisionsVariesInPitchALittle) {
    // The events are identical, so any difference in pitch comes from the sound, not from speed or
    // place.
    for (int k = 0; k < 100; ++k) Sound.OnGameEvent(game::TBallsCollided{2, 3, 4, 400, 260});
    std::set<float> pitches;
    for (const sound::TCue& cue : Out.Cues) {
        EXPECT_GE(cue.Pitch, 0.94f);
        EXPECT_LE(cue.Pitch, 1.06f);
        pitches.insert(cue.Pitch);
    }
    EXPECT_GT(pitches.size(), 50u);
}

// Each sound starts at once and ends in silence, with no click at either end.
TEST(SynthTest, EverySoundStartsLoudAndEndsSilent) {
    for (int s = 0; s < sound::SoundCount; ++s) {
        const auto samples = sound::Synthesise(static_cast<TSound>(s));
        // Must stop the test on failure: the reads below take the first 2 ms and the last 20
        // samples, and size() - 20 would wrap round on a shorter buffer.
        ASSERT_GT(samples.size(), sound::SynthRate / 50u) << s;
        EXPECT_LT(samples.size(), sound::SynthRate / 2u) << s;
        const auto loudest = [&](std::size_t from, std::size_t to) {
            int peak = 0;
            for (std::size_t n = from; n < to; ++n)
                peak = std::max(peak, std::abs(int{samples[n]}));
            return peak;
        };
        EXPECT_GT(loudest(0, sound::SynthRate / 500), 8000) << s;  // within 2 ms
        EXPECT_LT(std::abs(int{samples.front()}), 16000) << s;
        // 32767 * 9 / 10 + 1 is 29491: nine tenths of the 16-bit peak, with one step for rounding.
        EXPECT_LE(loudest(0, samples.size()), 32767 * 9 / 10 + 1) << s;
        EXPECT_LT(loudest(samples.size() - 20, samples.size()), 300) << s;
        EXPECT_EQ(samples, sound::Synthesise(static_cast<TSound>(s))) << "made the same each time";
    }
}

}  // namespace
