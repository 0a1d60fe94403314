#pragma once

#include <string>

#include "math/Geometry.h"

namespace engine {
class Node;
}

/// Starts `path` as looping music unless music is already playing (whatever its file).
void AudioPlayBgMusic(const char* path);
/// Stops the music when it plays; its data stays loaded.
void AudioStopBgMusic();
/// Plays `path` once as an effect. Checks no switch: each game tests its own sound switch first.
void AudioPlaySound(const char* path);
/// The volume of the effects, not of the music.
void AudioSetVolume(float volume);
/// A message that floats over `parent` for a second, then fades and removes itself.
void KruShowGameText(engine::Node* parent, const std::string& text, const engine::Color3B& colour);
