#include "audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include "base/Log.h"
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

}  // namespace

struct Audio::State {
    bool device = false;  // without one every call keeps its state and makes no sound
    Mix_Music* music = nullptr;
    std::string musicPath;
    bool musicPlaying = false;
    bool musicPaused = false;
    std::map<std::string, Mix_Chunk*> effects;
    unsigned nextId = 1;
    float effectsVolume = 1;

    void open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            ENGINE_WARN("no audio: %s; the game stays silent", SDL_GetError());
            return;
        }
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            ENGINE_WARN("no audio device: %s; the game stays silent", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
        Mix_AllocateChannels(kChannels);
        Mix_ChannelFinished(channelFinished);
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
            chunk = Mix_LoadWAV(full.c_str());
            if (!chunk) {
                ENGINE_WARN("cannot decode the sound %s: %s", path.c_str(), Mix_GetError());
                noteMissingAsset(path);
                return false;
            }
        }
        effects[path] = chunk;
        return true;
    }

    void applyVolume(int channel) const {
        Mix_Volume(channel, static_cast<int>(std::lround(effectsVolume * MIX_MAX_VOLUME)));
    }
};

Audio::Audio() : _state(new State) {
    _state->open();
}

Audio& Audio::instance() {
    static auto* audio = new Audio;
    return *audio;
}

void Audio::playMusic(const std::string& path, bool loop) {
    State& s = *_state;
    if (s.musicPath != path || (s.device && !s.music)) {
        stopMusic(true);
        std::string full = s.locate(path);
        if (full.empty()) return;
        if (s.device) {
            s.music = Mix_LoadMUS(full.c_str());
            if (!s.music) {
                ENGINE_WARN("cannot decode the music %s: %s", path.c_str(), Mix_GetError());
                noteMissingAsset(path);
                return;
            }
        }
        s.musicPath = path;
    }
    if (s.device && Mix_PlayMusic(s.music, loop ? -1 : 1) != 0) {
        ENGINE_WARN("cannot play %s: %s", path.c_str(), Mix_GetError());
        return;
    }
    s.musicPlaying = true;
    s.musicPaused = false;
}

void Audio::stopMusic(bool releaseData) {
    State& s = *_state;
    if (s.device) Mix_HaltMusic();
    s.musicPlaying = false;
    s.musicPaused = false;
    if (releaseData) {
        if (s.music) Mix_FreeMusic(s.music);
        s.music = nullptr;
        s.musicPath.clear();
    }
}

bool Audio::isMusicPlaying() const {
    const State& s = *_state;
    // Music that played once to its end has stopped.
    if (s.device && s.musicPlaying && !s.musicPaused && !Mix_PlayingMusic()) return false;
    return s.musicPlaying && !s.musicPaused;
}

void Audio::pauseMusic() {
    if (!_state->musicPlaying) return;
    if (_state->device) Mix_PauseMusic();
    _state->musicPaused = true;
}

void Audio::resumeMusic() {
    if (!_state->musicPlaying) return;
    if (_state->device) Mix_ResumeMusic();
    _state->musicPaused = false;
}

// The mixer cannot change pitch; every caller plays at 1.
unsigned Audio::playEffect(const std::string& path, bool loop, float /*pitch*/, float pan, float gain) {
    State& s = *_state;
    Mix_Chunk* chunk = nullptr;
    if (!s.loadEffect(path, chunk)) return 0;
    unsigned id = s.nextId++;
    if (s.nextId == 0) s.nextId = 1;
    if (!s.device) return id;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return id;  // every channel busy: this one goes unheard
    {
        std::lock_guard guard(channelLock);
        channelEffect[channel] = id;
    }
    const float level = std::clamp(gain, 0.0f, 1.0f) * s.effectsVolume;
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    // Centred is full on both sides; a pan to one side fades the other.
    const float p = std::clamp(pan, -1.0f, 1.0f);
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - p))),
                   static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + p))));
    return id;
}

void Audio::stopEffect(unsigned id) {
    if (!_state->device || id == 0) return;
    for (int channel = 0; channel < kChannels; ++channel) {
        bool match;
        {
            std::lock_guard guard(channelLock);
            match = channelEffect[channel] == id;
        }
        if (match) Mix_HaltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    if (_state->device) Mix_HaltChannel(-1);
}

void Audio::preloadEffect(const std::string& path) {
    Mix_Chunk* chunk = nullptr;
    _state->loadEffect(path, chunk);
}

void Audio::setEffectsVolume(float volume) {
    _state->effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_state->device) _state->applyVolume(-1);
}

float Audio::effectsVolume() const {
    return _state->effectsVolume;
}

void Audio::pauseAll() {
    if (_state->device) Mix_Pause(-1);
    pauseMusic();
}

void Audio::resumeAll() {
    if (_state->device) Mix_Resume(-1);
    resumeMusic();
}

}  // namespace engine
