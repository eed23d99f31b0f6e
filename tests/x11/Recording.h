// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What the program wrote down of its sounds (BILLIARDS_SOUND_LOG), and what OpenAL Soft's
// wave writer recorded of them.
namespace recording {

struct TPlayed {
    int Sound = 0;  // sound::TSound
    double Gain = 0, Pitch = 0, Pan = 0, Depth = 0, Impact = 0;
    long long Asked = 0, Started = 0;  // ns on the steady clock
    long long Clock = -1;              // ns of samples the device had mixed when it started
};

struct TLog {
    int Rate = 0, Refresh = 0;
    bool Opened = false, Failed = false;
    int Pauses = 0;
    std::vector<TPlayed> Played;
};

inline TLog ReadLog(const std::string& path) {
    TLog log;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "open") {
            int clock = 0;
            words >> log.Rate >> log.Refresh >> clock;
            log.Opened = true;
        } else if (kind == "fail") {
            log.Failed = true;
        } else if (kind == "pause") {
            ++log.Pauses;
        } else if (kind == "play") {
            TPlayed p;
            words >> p.Sound >> p.Gain >> p.Pitch >> p.Pan >> p.Depth >> p.Impact >> p.Asked >>
                p.Started >> p.Clock;
            if (words) log.Played.push_back(p);
        }
    }
    return log;
}

// A 16-bit PCM wave file, its frames interleaved. The writer fixes the data's size when it
// stops; a file cut short is read to its end.
struct TWave {
    int Rate = 0, Channels = 0;
    std::vector<std::int16_t> Samples;
    std::size_t Frames() const { return Channels ? Samples.size() / Channels : 0; }
    int At(std::size_t frame, int channel) const { return Samples[frame * Channels + channel]; }
};

inline TWave ReadWave(const std::string& path) {
    TWave wave;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
               static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    const auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return wave;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.data() + at, 4);
        std::size_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            wave.Channels = static_cast<int>(u16(body + 2));
            wave.Rate = static_cast<int>(u32(body + 4));
            if (u16(body + 14) != 16) return {};
        } else if (id == "data") {
            if (size == 0 || body + size > bytes.size()) size = bytes.size() - body;
            wave.Samples.resize(size / 2);
            for (std::size_t k = 0; k < wave.Samples.size(); ++k)
                wave.Samples[k] = static_cast<std::int16_t>(u16(body + 2 * k));
            break;
        }
        at = body + size + (size & 1);
    }
    return wave;
}

}  // namespace recording
