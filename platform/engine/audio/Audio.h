#pragma once

#include <string>

namespace engine {

/// Background music and short effects. Silent, but otherwise the same, without an audio device. Engine thread.
class Audio {
public:
    static Audio& instance();

    void playMusic(const std::string& path, bool loop);
    void stopMusic(bool releaseData = false);
    bool isMusicPlaying() const;
    void pauseMusic();
    void resumeMusic();
    /// Decodes the music ahead of its first play; a later `playMusic` of the same path starts it at once. Nothing
    /// while other music plays.
    void preloadMusic(const std::string& path);

    /// Plays an effect once or looped; returns its id, 0 when it could not be loaded.
    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(unsigned id);
    /// Stops every effect that is playing, looped ones too.
    void stopAllEffects();
    void preloadEffect(const std::string& path);
    void setEffectsVolume(float volume);
    float effectsVolume() const;
    void pauseAll();
    void resumeAll();
    /// Stops and frees every sound and closes the device, so that the mixer loads again after some frames as at a
    /// start; for tests.
    void reset();

private:
    Audio();
    struct State;
    State* _state;
};

}  // namespace engine
