// SPDX-FileCopyrightText: 2026 The Billiards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Player.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "sound/Synth.h"

namespace sound {

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How high the head is over the table, in half its width.
constexpr float ListenerHeight = 0.6f;
// Enough voices for a break's cluster; the oldest gives way beyond them.
constexpr int VoiceCount = 16;
// A sound asked for longer ago than this is dropped rather than played late (while the device
// is still being opened).
constexpr auto Stale = 40ms;
// The device pauses once nothing has played for this long.
constexpr auto Hold = 500ms;
// Requests waiting beyond these are dropped: the table makes no more at once.
constexpr std::size_t QueueLimit = 64;

// ALSA, which OpenAL Soft reaches for when no sound server answers, prints its failures to
// standard error, eight lines of them where there is no sound card. Once the library has loaded
// it (and only then: the game loads no audio library of its own), its printer is silenced.
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa) return;
    using TSetHandler = int (*)(decltype(&QuietAlsaError));
    if (auto* set = reinterpret_cast<TSetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&QuietAlsaError);
    dlclose(alsa);
}

std::int64_t Nanoseconds(TClock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

struct TRequest {
    TCue Cue;
    TClock::time_point At;
};

}  // namespace

struct TPlayer::TImpl {
    TImpl();
    ~TImpl();
    void Run();
    bool Open();
    void Close();
    void Start(const TRequest& request);
    bool AnyPlaying() const;
    void Pause();
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

    std::mutex Mutex;
    std::condition_variable Wake;
    std::vector<TRequest> Queue;  // guarded by Mutex
    bool Stopping = false;        // guarded by Mutex
    bool Accepting = true;        // guarded by Mutex: false once there is no device
    bool Told = false;            // guarded by Mutex: that there is none

    // The thread's own.
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    std::array<ALuint, SoundCount> Buffers{};
    std::array<float, SoundCount> Lengths{};  // s
    std::array<ALuint, VoiceCount> Voices{};
    std::array<TClock::time_point, VoiceCount> Started{};
    LPALCDEVICEPAUSESOFT PauseDevice = nullptr;
    LPALCDEVICERESUMESOFT ResumeDevice = nullptr;
    LPALCGETINTEGER64VSOFT GetInteger64 = nullptr;
    bool Running = true;   // the device mixing, not paused
    bool Waiting = false;  // for the sounds to end, until QuietAt
    TClock::time_point QuietAt;
    std::FILE* Journal = nullptr;

    std::thread Thread;  // last: started by Begin, once the rest is in place
};

TPlayer::TImpl::TImpl() {
    // The library's own complaints off, unless asked for: a missing device is said once, below.
    // (Before the thread, which reads it when it opens the library.)
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    if (const char* path = std::getenv("BILLIARDS_SOUND_LOG")) Journal = std::fopen(path, "w");
}

TPlayer::TImpl::~TImpl() {
    {
        const std::lock_guard lock(Mutex);
        Stopping = true;
    }
    Wake.notify_one();
    if (Thread.joinable()) Thread.join();
    if (Journal) std::fclose(Journal);
}

void TPlayer::TImpl::Log(const char* format, ...) {
    if (!Journal) return;
    va_list args;
    va_start(args, format);
    std::vfprintf(Journal, format, args);
    va_end(args);
    std::fflush(Journal);
}

bool TPlayer::TImpl::Open() {
    alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);  // loads the backends
    QuietAlsa();
    Device = alcOpenDevice(nullptr);
    if (!Device) return false;
    Context = alcCreateContext(Device, nullptr);
    if (!Context || !alcMakeContextCurrent(Context)) return false;
    // OpenAL Soft's wave writer, resumed, writes over its file from the header on: a recording
    // is kept whole by never pausing it.
    const char* name = alcGetString(Device, ALC_ALL_DEVICES_SPECIFIER);
    const bool recording = name && std::strcmp(name, "Wave File Writer") == 0;
    if (!recording && alcIsExtensionPresent(Device, "ALC_SOFT_pause_device")) {
        PauseDevice =
            reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(Device, "alcDevicePauseSOFT"));
        ResumeDevice = reinterpret_cast<LPALCDEVICERESUMESOFT>(
            alcGetProcAddress(Device, "alcDeviceResumeSOFT"));
    }
    if (alcIsExtensionPresent(Device, "ALC_SOFT_device_clock"))
        GetInteger64 = reinterpret_cast<LPALCGETINTEGER64VSOFT>(
            alcGetProcAddress(Device, "alcGetInteger64vSOFT"));

    // Each sound as loud as its gain wherever it is: the place only sets the direction.
    alDistanceModel(AL_NONE);
    alGenBuffers(SoundCount, Buffers.data());
    for (int s = 0; s < SoundCount; ++s) {
        const std::vector<std::int16_t> samples = Synthesise(static_cast<TSound>(s));
        alBufferData(Buffers[s], AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), SynthRate);
        Lengths[s] = static_cast<float>(samples.size()) / SynthRate;
    }
    alGenSources(VoiceCount, Voices.data());
    if (alGetError() != AL_NO_ERROR) return false;

    ALCint rate = 0, refresh = 0;
    alcGetIntegerv(Device, ALC_FREQUENCY, 1, &rate);
    alcGetIntegerv(Device, ALC_REFRESH, 1, &refresh);
    Log("open %d %d %d %d\n", rate, refresh, GetInteger64 != nullptr, PauseDevice != nullptr);
    return true;
}

void TPlayer::TImpl::Close() {
    if (Context) {
        if (alcGetCurrentContext() == Context) {
            alDeleteSources(VoiceCount, Voices.data());
            alDeleteBuffers(SoundCount, Buffers.data());
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Context);
    }
    if (Device) alcCloseDevice(Device);
    Context = nullptr;
    Device = nullptr;
}

bool TPlayer::TImpl::AnyPlaying() const {
    for (const ALuint voice : Voices) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return true;
    }
    return false;
}

void TPlayer::TImpl::Pause() {
    if (!Running || !PauseDevice) return;
    if (PauseDevice) PauseDevice(Device);
    Running = false;
    Log("pause %lld\n", static_cast<long long>(Nanoseconds(TClock::now())));
}

void TPlayer::TImpl::Start(const TRequest& request) {
    const TClock::time_point now = TClock::now();
    if (now - request.At > Stale) return;
    if (!Running) {
        if (ResumeDevice) ResumeDevice(Device);
        Running = true;
    }
    // A free voice, or the one that has played longest.
    int pick = 0;
    for (int v = 0; v < VoiceCount; ++v) {
        ALint state = AL_STOPPED;
        alGetSourcei(Voices[v], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) {
            pick = v;
            break;
        }
        if (Started[v] < Started[pick]) pick = v;
    }
    const TCue& cue = request.Cue;
    const ALuint voice = Voices[pick];
    const auto s = static_cast<int>(cue.Sound);
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(Buffers[s]));
    alSourcef(voice, AL_GAIN, cue.Gain);
    alSourcef(voice, AL_PITCH, cue.Pitch);
    // The listener's head above the table's middle, facing its far edge: left and right follow
    // x smoothly, and the near half lies behind, the far half in front. The table keeps its
    // shape (520 by 800).
    alSource3f(voice, AL_POSITION, cue.Pan, -ListenerHeight, cue.Depth * 0.65f);
    alSourcePlay(voice);
    Started[pick] = now;
    Waiting = true;
    const auto length = std::chrono::duration<float>(Lengths[s] / cue.Pitch);
    QuietAt = std::max(QuietAt, now + std::chrono::duration_cast<TClock::duration>(length) + Hold);

    if (Journal) {
        ALCint64SOFT clock = -1;
        if (GetInteger64) GetInteger64(Device, ALC_DEVICE_CLOCK_SOFT, 1, &clock);
        Log("play %d %.4f %.4f %.4f %.4f %.4f %lld %lld %lld\n", s, cue.Gain, cue.Pitch, cue.Pan,
            cue.Depth, cue.Impact, static_cast<long long>(Nanoseconds(request.At)),
            static_cast<long long>(Nanoseconds(TClock::now())), static_cast<long long>(clock));
    }
}

void TPlayer::TImpl::Run() {
    if (!Open()) {
        Log("fail\n");
        Close();
        const std::lock_guard lock(Mutex);
        Accepting = false;
        Queue.clear();
        return;
    }
    QuietAt = TClock::now();
    Pause();  // until the first sound
    std::unique_lock lock(Mutex);
    for (;;) {
        const auto due = [&] { return Stopping || !Queue.empty(); };
        if (Waiting)
            Wake.wait_until(lock, QuietAt, due);
        else
            Wake.wait(lock, due);
        if (Stopping) break;
        std::vector<TRequest> requests;
        requests.swap(Queue);
        lock.unlock();
        if (!requests.empty()) {
            for (const TRequest& r : requests) Start(r);
        } else if (TClock::now() >= QuietAt) {
            if (AnyPlaying()) {
                QuietAt = TClock::now() + 50ms;
            } else {
                Pause();
                Waiting = false;
            }
        }
        lock.lock();
    }
    lock.unlock();
    Close();
}

TPlayer::TPlayer() : Impl(std::make_unique<TImpl>()) {}
TPlayer::~TPlayer() = default;

void TPlayer::Begin() {
    if (!Impl->Thread.joinable()) Impl->Thread = std::thread([impl = Impl.get()] { impl->Run(); });
}

void TPlayer::Play(const TCue& cue) {
    {
        const std::lock_guard lock(Impl->Mutex);
        if (!Impl->Accepting) {
            // Said when the game would first have sounded, not at its start: a program that
            // stops for another reason says only that.
            if (!std::exchange(Impl->Told, true))
                std::fputs("billiards: no sound: the audio device could not be opened\n", stderr);
            return;
        }
        if (Impl->Queue.size() >= QueueLimit) return;
        Impl->Queue.push_back({cue, TClock::now()});
    }
    Impl->Wake.notify_one();
}

}  // namespace sound
