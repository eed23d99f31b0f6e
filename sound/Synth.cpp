// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sound {

namespace {

// A decaying partial: frequency (Hz), amplitude, time constant (s).
struct TPartial {
    double Hz, Amp, Decay;
};

// Every sound: a few ringing partials for the body, a burst of noise, fading in Decay, for
// the contact itself, and for the pocket further knocks as the ball runs down into it.
struct TRecipe {
    double Length;  // s
    std::vector<TPartial> Partials;
    double NoiseAmp, NoiseDecay;
    double NoiseSmoothing;       // 0 bright noise .. near 1 a dull one
    std::vector<double> Knocks;  // s after the start
};

TRecipe RecipeOf(TSound sound) {
    switch (sound) {
        case TSound::Strike:  // the leather tip on the cue ball: a short, soft tap
            return {0.05, {{1250, 0.5, 0.008}, {2900, 0.25, 0.004}}, 0.6, 0.006, 0.55, {}};
        case TSound::Balls:  // ivory on ivory: a bright click
            return {0.045, {{3400, 0.55, 0.008}, {5150, 0.35, 0.006}, {7600, 0.2, 0.004}},
                    0.45,  0.0015,
                    0.1,   {}};
        case TSound::Cushion:  // the rubber: a dull thud
            return {0.12, {{140, 0.7, 0.025}, {310, 0.35, 0.02}}, 0.5, 0.012, 0.9, {}};
        case TSound::Pocket:  // the drop, then the ball knocking down the pocket
            return {0.42, {{95, 0.6, 0.05}, {240, 0.3, 0.03}}, 0.5, 0.015, 0.8, {0.09, 0.17, 0.24}};
    }
    return {};
}

}  // namespace

std::vector<std::int16_t> Synthesise(TSound sound) {
    const TRecipe r = RecipeOf(sound);
    const auto count = static_cast<std::size_t>(r.Length * SynthRate);
    std::vector<double> wave(count);
    std::uint32_t seed = 0x9e3779b9u + static_cast<std::uint32_t>(sound);
    double smooth = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / SynthRate;
        double v = 0;
        for (const TPartial& p : r.Partials)
            v += p.Amp * std::exp(-t / p.Decay) * std::sin(2 * std::numbers::pi * p.Hz * t);
        seed = seed * 1664525u + 1013904223u;
        const double white = static_cast<double>(seed >> 8) / (1 << 23) - 1;
        smooth = r.NoiseSmoothing * smooth + (1 - r.NoiseSmoothing) * white;
        double noise = std::exp(-t / r.NoiseDecay);
        for (const double k : r.Knocks)
            if (t >= k) noise += (0.5 - k) * std::exp(-(t - k) / r.NoiseDecay);
        v += r.NoiseAmp * noise * smooth / (1 - r.NoiseSmoothing * 0.5);
        // Ends at silence, with no click.
        const double tail = static_cast<double>(count - n) / static_cast<double>(count);
        wave[n] = v * std::min(1.0, tail * 8);
    }
    double peak = 0;
    for (const double v : wave) peak = std::max(peak, std::abs(v));
    std::vector<std::int16_t> samples(count);
    const double scale = peak > 0 ? 0.9 * 32767 / peak : 0;
    for (std::size_t n = 0; n < count; ++n)
        samples[n] = static_cast<std::int16_t>(std::lround(wave[n] * scale));
    return samples;
}

}  // namespace sound
