/*
 * Gives the games short calls for music, effects and a floating message, each passed straight to
 * the engine's audio or scene classes.
 */
#include "AudioHelpers.h"

#include "actions/Actions.h"
#include "audio/Audio.h"
#include "scene/Director.h"
#include "scene/Label.h"

void AudioPlayBgMusic(const char* path) {
    auto& audio = engine::Audio::instance();
    // Music already playing is left alone, so changing the track needs AudioStopBgMusic first.
    if (!path || audio.isMusicPlaying()) return;
    audio.playMusic(path, true);
}

void AudioStopBgMusic() {
    auto& audio = engine::Audio::instance();
    if (audio.isMusicPlaying()) audio.stopMusic(false);
}

void AudioPlaySound(const char* path) {
    if (path) engine::Audio::instance().playEffect(path, false, 1.0f, 0.0f, 1.0f);
}

void AudioSetVolume(float volume) {
    engine::Audio::instance().setEffectsVolume(volume);
}

void KruShowGameText(engine::Node* parent, const std::string& text, const engine::Color3B& colour) {
    // Tested before the label is made, so no label is created without a parent to hold it.
    if (!parent) return;
    engine::Label* label = engine::Label::create(text, 36);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(engine::Director::instance().getVisibleSize().width / 2, 300);
    label->setTextColor(colour);
    parent->addChild(label, 9999);
    // The label lives 1.8 seconds in all: one shown, 0.8 fading, then removed.
    label->runAction(engine::Sequence::create(engine::Delay::create(1.0f), engine::FadeOut::create(0.8f),
                                              engine::RemoveSelf::create()));
}
