#pragma once

// Texts, the click sound and the guide hands that the colouring book's screens share.

extern const char* Ln_Back;
extern const char* Ln_Undo;
extern const char* Ln_Clean;
extern const char* Ln_Example;
extern const char* Ln_SaveShare;
extern const char* Ln_NoWorks;

/// Fills the label texts for the current language. Once, at start-up.
void initVuskDict();
/// The click, unless the colouring book's sound switch is off.
void VuskPlaySound();
/// The colouring book has no music; the screens call this where they would start it.
void PlayMusicByRand();
/// One frame animation into the animation cache, unless one is cached under that name already.
void VuskLoadAnimation(const char* folder, const char* frameName, int count, const char* cacheName, float delay);
/// The six guide-hand animations.
void VuskLoadGuideIcon();
/// The same, with the frames decoded in the background first; used at start-up.
void VuskLoadGuideIconSoon();
/// Lets the guide-hand animations go when a guide has ended; their textures go with the next change of scene.
void VuskReleaseGuideIcon();

namespace engine {
class ColorLayer;
}
/// Lays the layer's colour over the whole frame, borders included, and leaves the layer itself clear. A layer that
/// drew full screen itself would stretch its children too, away from where their touches are measured.
void VuskFullFrameBackdrop(engine::ColorLayer* layer);

/// The sound switch's settings key.
inline constexpr const char* VUSK_SOUNT_NAME = "TagVuskSoundName";
/// A music switch's key; the colouring book has no music, so nothing reads it.
inline constexpr const char* VUSK_MUSIC_NAME = "TagVuskMusicName";
/// The author's name, kept for the next share card.
inline constexpr const char* TAG_AUTHOR_NAME = "TagAuthorName";
