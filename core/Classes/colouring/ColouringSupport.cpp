#include "ColouringSupport.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AudioHelpers.h"
#include "actions/Animation.h"
#include "actions/AnimationCache.h"
#include "glue/PubGlue.h"
#include "render/TextureCache.h"
#include "scene/ColorLayer.h"
#include "storage/KeyValueStore.h"

const char* Ln_Back = nullptr;
const char* Ln_Undo = nullptr;
const char* Ln_Clean = nullptr;
const char* Ln_Example = nullptr;
const char* Ln_SaveShare = nullptr;
const char* Ln_NoWorks = nullptr;

void initVuskDict() {
    int code = ns_common::languageCode();
    auto pick = [code](const char* zh, const char* ja, const char* en) {
        return ns_common::byLanguage(code, zh, ja, en);
    };
    Ln_Back = pick("返回", "戻る", "Back");
    Ln_Undo = pick("撤销", "取り消す", "Undo");
    Ln_Clean = pick("重涂", "再着色", "Clean");
    Ln_Example = pick("参考图", "参考図", "Reference");
    Ln_SaveShare = pick("保存", "保存", "Save");
    Ln_NoWorks =
        pick("本主题还未保存任何作品，加油哦！", "保存されていない，がんばってね！", "You have not saved any work!");
}

void VuskPlaySound() {
    if (engine::KeyValueStore::instance().getInt(VUSK_SOUNT_NAME, 1) != 0) AudioPlaySound("audio/touch.mp3");
}

void PlayMusicByRand() {}

void VuskLoadAnimation(const char* folder, const char* frameName, int count, const char* cacheName, float delay) {
    auto& cache = engine::AnimationCache::instance();
    if (cache.get(cacheName)) return;
    engine::Animation* animation = engine::Animation::create({}, delay);
    if (!animation) return;
    for (int i = 1; i <= count; ++i) {
        char path[64];
        snprintf(path, sizeof path, "%s/%s_%d.png", folder, frameName, i);
        animation->addFrameWithFile(path);
    }
    animation->setDelay(delay);
    animation->setRestoreOriginalFrame(true);
    cache.add(cacheName, animation);
}

namespace {

struct GuideAnimation {
    const char *folder, *frame;
    int count;
    const char* name;
};
constexpr GuideAnimation kGuideAnimations[] = {
    {"Guide/LeftDrag", "LeftDrag", 11, "Guide_LeftDragName"},
    {"Guide/Click", "Click", 13, "Guide_ClickName"},
    {"Guide/BottomDrag", "BottomDrag", 11, "Guide_BottomDrag"},
    {"Guide/TopDrag", "TopDrag", 11, "Guide_TopDrag"},
    {"Guide/Zoom", "Zoom", 7, "Guide_Zoom"},
    {"Guide/Small", "Small", 7, "Guide_Small"},
};

std::string guideFramePath(const GuideAnimation& animation, int k) {
    char path[64];
    snprintf(path, sizeof path, "%s/%s_%d.png", animation.folder, animation.frame, k);
    return path;
}

}  // namespace

void VuskLoadGuideIcon() {
    for (const GuideAnimation& row : kGuideAnimations)
        VuskLoadAnimation(row.folder, row.frame, row.count, row.name, 0.1f);
}

namespace {

// Moves on when a guide ends, so that a background decode asked for before then does not make the animations again.
unsigned g_guideIconRound = 0;

}  // namespace

void VuskReleaseGuideIcon() {
    // The sixty frames are 7 MB of pixels (9.5 MB as textures); a guide plays once, so they are not kept for the
    // whole run.
    for (const GuideAnimation& row : kGuideAnimations) engine::AnimationCache::instance().remove(row.name);
    ++g_guideIconRound;
}

void VuskLoadGuideIconSoon() {
    // Decoding the sixty guide frames would take longer than the rest of the start, so the texture cache decodes them
    // in the background and the animations are made from the cached pictures once the last one is in. A guide that
    // plays before then makes them at once. The frames already in are held here until then: a change of scene drops
    // the textures that only the cache holds, and the animations would then decode them again in the frame.
    struct Pending {
        int left = 0;
        unsigned round = g_guideIconRound;
        std::vector<engine::Handle<engine::Texture>> frames;
    };
    auto pending = std::make_shared<Pending>();
    for (const GuideAnimation& row : kGuideAnimations) pending->left += row.count;
    for (const GuideAnimation& row : kGuideAnimations) {
        for (int k = 1; k <= row.count; ++k) {
            engine::TextureCache::instance().addImageAsync(guideFramePath(row, k), [pending](engine::Texture* frame) {
                if (frame) pending->frames.emplace_back(frame);
                if (--pending->left > 0) return;
                if (pending->round == g_guideIconRound) VuskLoadGuideIcon();
                pending->frames.clear();
            });
        }
    }
}

void VuskFullFrameBackdrop(engine::ColorLayer* layer) {
    engine::Color4B colour(layer->getColor(), layer->getOpacity());
    engine::ColorLayer* backdrop = engine::ColorLayer::create(colour);
    if (!backdrop) return;
    backdrop->setFullScreenDrawing(true);
    layer->addChild(backdrop, std::numeric_limits<int>::min());
    layer->setOpacity(0);
}
