/*
 * Gates effects and background music on a copy of the sound setting, so a changed setting counts
 * only after refresh.
 */
#include "shared/BlockSound.h"

#include "AudioHelpers.h"
#include "shared/BlocksConfig.h"

const char* SOUND_SELECT = "sounds/select.mp3";

void BlockSound::refresh() {
    _state = BlocksConfig::instance().getSoundState();
}

void BlockSound::play(const char* name) const {
    if (_state == 1) AudioPlaySound(name);
}

void BlockSound::quietMusic() const {
    if (_state == 0) AudioStopBgMusic();
}
