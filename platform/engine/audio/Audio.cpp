#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "base/EngineThread.h"
#include "base/Log.h"
#include "base/SharedLibrary.h"
#include "scene/Director.h"
#include "storage/Files.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

// Which effect id plays on each channel; the mixer's own thread clears a channel that finishes.
std::mutex channelLock;
unsigned channelEffect[kChannels] = {};

void channelFinished(int channel) {
    std::lock_guard guard(channelLock);
    if (channel >= 0 && channel < kChannels) channelEffect[channel] = 0;
}

// The mixer, opened at run time rather than linked in: with the decoders and synthesiser that it brings, loading it
// took a twentieth of the app's start. It is loaded on a worker while the first screen is made.
struct Mixer {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_ChannelFinished) channelFinished = nullptr;
    decltype(&Mix_LoadWAV) loadWav = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_LoadMUS) loadMusic = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayMusic) playMusic = nullptr;
    decltype(&Mix_PlayingMusic) playingMusic = nullptr;
    decltype(&Mix_PauseMusic) pauseMusic = nullptr;
    decltype(&Mix_ResumeMusic) resumeMusic = nullptr;
    decltype(&Mix_HaltMusic) haltMusic = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_SetPanning) setPanning = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;

    // Null, logged, when the library or one of its calls is missing: the game then stays silent.
    static const Mixer* load() {
        static SharedLibrary library("libSDL2_mixer-2.0.so.0");
        static Mixer calls;
        bool bound =
            library.bind(calls.init, "Mix_Init") && library.bind(calls.openAudio, "Mix_OpenAudio") &&
            library.bind(calls.allocateChannels, "Mix_AllocateChannels") &&
            library.bind(calls.channelFinished, "Mix_ChannelFinished") && library.bind(calls.loadWav, "Mix_LoadWAV") &&
            library.bind(calls.freeChunk, "Mix_FreeChunk") && library.bind(calls.closeAudio, "Mix_CloseAudio") &&
            library.bind(calls.loadMusic, "Mix_LoadMUS") && library.bind(calls.freeMusic, "Mix_FreeMusic") &&
            library.bind(calls.playMusic, "Mix_PlayMusic") && library.bind(calls.playingMusic, "Mix_PlayingMusic") &&
            library.bind(calls.pauseMusic, "Mix_PauseMusic") && library.bind(calls.resumeMusic, "Mix_ResumeMusic") &&
            library.bind(calls.haltMusic, "Mix_HaltMusic") && library.bind(calls.playChannel, "Mix_PlayChannel") &&
            library.bind(calls.haltChannel, "Mix_HaltChannel") && library.bind(calls.volume, "Mix_Volume") &&
            library.bind(calls.setPanning, "Mix_SetPanning") && library.bind(calls.pause, "Mix_Pause") &&
            library.bind(calls.resume, "Mix_Resume");
        if (!bound) {
            ENGINE_WARN("no audio mixer: %s; the game stays silent", library.error().c_str());
            return nullptr;
        }
        return &calls;
    }
};

// Without a sound card the sound library of the system writes a page of complaints to standard error as the device
// is tried. They go to the log instead, behind the one line that says the game has no sound.
const char* (*alsaReason)(int) = nullptr;

void alsaComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int error, const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string line = std::string("[info] ALSA: ") + text;
    // The library's codes are negative; its own reasons cover the ones beyond the system's.
    if (error != 0) line += std::string(": ") + (alsaReason ? alsaReason(error) : std::strerror(-error));
    logLine(LogLevel::Info, line);
}

void quietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static SharedLibrary library("libasound.so.2");
    int (*setHandler)(Handler) = nullptr;
    if (!library.bind(setHandler, "snd_lib_error_set_handler")) return;
    library.bind(alsaReason, "snd_strerror");
    setHandler(alsaComplaint);
}

}  // namespace

struct Audio::State {
    bool settled = false;               // the mixer has loaded (or failed to) and the device is open (or not)
    std::future<const Mixer*> loading;  // from the first frame until the next call after the mixer has loaded
    std::vector<std::string> waitingPreloads;
    std::string waitingMusic;
    const Mixer* mix = nullptr;
    bool device = false;  // without one every call keeps its state and makes no sound
    Mix_Music* music = nullptr;
    std::string musicPath;
    bool musicPlaying = false;
    bool musicPaused = false;
    std::map<std::string, Mix_Chunk*> effects;
    unsigned nextId = 1;
    float effectsVolume = 1;
    unsigned starts = 0;  // resets so far: a load that a reset overtook opens nothing
    static constexpr unsigned long long kFramesBeforeLoading = 60;

    // Loads the mixer on a worker once the first frame is drawn, or after about a second of frames in a run that
    // draws none (the driver draws only for a shot). Frames are counted, not the passes over the engine thread's
    // tasks, which the driver also makes between frames. The loading holds the dynamic loader's lock throughout, which
    // each new thread and each first call of a native method also wait for, and the app's start makes many of both.
    void startLoading() {
        if (settled || loading.valid()) return;
        const Director& director = Director::instance();
        if (director.drawnFrameCount() == 0 && director.frameCount() < kFramesBeforeLoading) {
            runOnEngineThread([this] { startLoading(); });
            return;
        }
        loading = std::async(std::launch::async, [this, start = starts] {
            const Mixer* mixer = Mixer::load();
            // The next frame opens the device and loads the effects that waited, unless a reset came between.
            runOnEngineThread([this, start] {
                if (start == starts) ready();
            });
            return mixer;
        });
    }

    // The device is opened on the engine thread once the mixer has loaded, here too when it is wanted sooner; the
    // effects asked for meanwhile are loaded then.
    State& ready() {
        if (settled) return *this;
        mix = loading.valid() ? loading.get() : Mixer::load();
        settled = true;
        open();
        for (const std::string& path : std::exchange(waitingPreloads, {})) {
            Mix_Chunk* chunk = nullptr;
            loadEffect(path, chunk);
        }
        if (!waitingMusic.empty()) loadMusic(std::exchange(waitingMusic, {}));
        return *this;
    }

    // Makes `path` the music at hand, decoded when there is a device; the music playing before is stopped.
    bool loadMusic(const std::string& path) {
        if (musicPath == path && (!device || music)) return true;
        if (device) mix->haltMusic();
        musicPlaying = false;
        musicPaused = false;
        if (music) mix->freeMusic(music);
        music = nullptr;
        musicPath.clear();
        std::string full = locate(path);
        if (full.empty()) return false;
        if (device) {
            music = mix->loadMusic(full.c_str());
            if (!music) {
                ENGINE_WARN("cannot decode the music %s: %s", path.c_str(), Mix_GetError());
                noteMissingAsset(path);
                return false;
            }
        }
        musicPath = path;
        return true;
    }

    void open() {
        if (!mix) return;
        quietenAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            ENGINE_WARN("no sound card: the game plays without sound (%s)", SDL_GetError());
            return;
        }
        mix->init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            ENGINE_WARN("no sound card: the game plays without sound (%s)", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        mix->allocateChannels(kChannels);
        mix->channelFinished(channelFinished);
        device = true;
    }

    // The sound's full path; a missing one is logged once and counted.
    std::string locate(const std::string& path) {
        std::string full = Files::instance().fullPath(path);
        if (full.empty() || !Files::isFile(full)) {
            noteMissingAsset(path);
            return {};
        }
        return full;
    }

    // Silent, an effect only has to exist; with a device it has to decode too.
    bool loadEffect(const std::string& path, Mix_Chunk*& chunk) {
        auto found = effects.find(path);
        if (found != effects.end()) {
            chunk = found->second;
            return true;
        }
        std::string full = locate(path);
        if (full.empty()) return false;
        chunk = nullptr;
        if (device) {
            chunk = mix->loadWav(full.c_str());
            if (!chunk) {
                ENGINE_WARN("cannot decode the sound %s: %s", path.c_str(), Mix_GetError());
                noteMissingAsset(path);
                return false;
            }
        }
        effects[path] = chunk;
        return true;
    }

    // Frees what was loaded and closes the device; the next call, or the frames, load and open them again.
    void reset() {
        if (loading.valid()) mix = loading.get();
        if (device) {
            mix->haltChannel(-1);
            mix->haltMusic();
        }
        if (music) mix->freeMusic(music);
        for (const auto& [path, chunk] : effects) {
            if (chunk) mix->freeChunk(chunk);
        }
        if (device) {
            mix->closeAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        State fresh;
        fresh.mix = mix;
        fresh.starts = starts + 1;
        *this = std::move(fresh);
        std::lock_guard guard(channelLock);
        std::fill(std::begin(channelEffect), std::end(channelEffect), 0u);
    }

    void applyVolume(int channel) const {
        mix->volume(channel, static_cast<int>(std::lround(effectsVolume * MIX_MAX_VOLUME)));
    }
};

Audio::Audio() : _state(new State) {
    runOnEngineThread([state = _state] { state->startLoading(); });
}

Audio& Audio::instance() {
    static auto* audio = new Audio;
    return *audio;
}

void Audio::reset() {
    _state->reset();
    runOnEngineThread([state = _state] { state->startLoading(); });
}

void Audio::playMusic(const std::string& path, bool loop) {
    State& s = _state->ready();
    if (!s.loadMusic(path)) return;
    if (s.device && s.mix->playMusic(s.music, loop ? -1 : 1) != 0) {
        ENGINE_WARN("cannot play %s: %s", path.c_str(), Mix_GetError());
        return;
    }
    s.musicPlaying = true;
    s.musicPaused = false;
}

void Audio::stopMusic(bool releaseData) {
    State& s = _state->ready();
    if (s.device) s.mix->haltMusic();
    s.musicPlaying = false;
    s.musicPaused = false;
    if (releaseData) {
        if (s.music) s.mix->freeMusic(s.music);
        s.music = nullptr;
        s.musicPath.clear();
    }
}

bool Audio::isMusicPlaying() const {
    const State& s = _state->ready();
    // Music that played once to its end has stopped.
    if (s.device && s.musicPlaying && !s.musicPaused && !s.mix->playingMusic()) return false;
    return s.musicPlaying && !s.musicPaused;
}

void Audio::pauseMusic() {
    State& s = _state->ready();
    if (!s.musicPlaying) return;
    if (s.device) s.mix->pauseMusic();
    s.musicPaused = true;
}

void Audio::resumeMusic() {
    State& s = _state->ready();
    if (!s.musicPlaying) return;
    if (s.device) s.mix->resumeMusic();
    s.musicPaused = false;
}

// The mixer cannot change pitch; every caller plays at 1.
unsigned Audio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan, float gain) {
    State& s = _state->ready();
    Mix_Chunk* chunk = nullptr;
    if (!s.loadEffect(path, chunk)) return 0;
    unsigned id = s.nextId++;
    if (s.nextId == 0) s.nextId = 1;
    if (!s.device) return id;
    int channel = s.mix->playChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return id;  // every channel busy: this one goes unheard
    {
        std::lock_guard guard(channelLock);
        channelEffect[channel] = id;
    }
    const float level = std::clamp(gain, 0.0f, 1.0f) * s.effectsVolume;
    s.mix->volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    // Centred is full on both sides; a pan to one side fades the other.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    s.mix->setPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p))),
                      static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p))));
    return id;
}

void Audio::stopEffect(unsigned id) {
    State& s = _state->ready();
    if (!s.device || id == 0) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        bool match;
        {
            std::lock_guard guard(channelLock);
            match = channelEffect[channel] == id;
        }
        if (match) s.mix->haltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    State& s = _state->ready();
    if (s.device) s.mix->haltChannel(-1);
}

void Audio::preloadMusic(const std::string& path) {
    // As an effect does, the music waits for the mixer rather than holding up the first frame.
    if (!_state->settled) {
        _state->waitingMusic = path;
        return;
    }
    if (_state->musicPlaying) return;  // never cut the music that plays
    _state->ready().loadMusic(path);
}

void Audio::preloadEffect(const std::string& path) {
    // Asked for before the mixer has loaded (the app's start), the effect waits for it instead of holding up the
    // first frame.
    if (!_state->settled) {
        _state->waitingPreloads.push_back(path);
        return;
    }
    Mix_Chunk* chunk = nullptr;
    _state->ready().loadEffect(path, chunk);
}

void Audio::setEffectsVolume(float volume) {
    State& s = _state->ready();
    s.effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (s.device) s.applyVolume(-1);
}

float Audio::effectsVolume() const {
    return _state->effectsVolume;
}

void Audio::pauseAll() {
    State& s = _state->ready();
    if (s.device) s.mix->pause(-1);
    pauseMusic();
}

void Audio::resumeAll() {
    State& s = _state->ready();
    if (s.device) s.mix->resume(-1);
    resumeMusic();
}

}  // namespace engine
