/*
 * Links the colouring book to the shell in both directions: it keeps the shell's maker of the home
 * scene and hands out the book's own functions as entries. joinEntries only stores them, so their
 * work is done when an entry is called.
 */
#include "ColouringJoin.h"

#include "ColouringSupport.h"
#include "GameEntries.h"
#include "catalogue/CNetCmdHandle.h"
#include "dialogs/CVuskSettingLayer.h"
#include "hub/CCategoryScene.h"
#include "pictures/PictureFiles.h"
#include "scene/Director.h"

namespace colouring {

namespace {
SceneMaker s_home = nullptr;
}

void setHomeScene(SceneMaker maker) {
    s_home = maker;
}

engine::Scene* homeScene() {
    return s_home ? s_home() : nullptr;
}

void goHome() {
    // The maker runs on each call; with none set, or a null scene from it, the running scene
    // stays.
    if (engine::Scene* home = homeScene()) engine::Director::instance().replaceScene(home);
}

void joinEntries(ns_common::GameEntries& entries) {
    entries.loadColouringTexts = initVuskDict;
    entries.loadColouringGuideIcon = VuskLoadGuideIconSoon;
    entries.startPictureClient = [] { CNetCmdHandle::getInstance()->init(); };
    entries.playClick = VuskPlaySound;
    entries.playMusicByRand = PlayMusicByRand;
    entries.createSettingLayer = []() -> engine::Node* { return CVuskSettingLayer::create([](int) {}); };
    entries.createCategoryScene = [](int mode, int guide, bool showAd) -> engine::Scene* {
        return CCategoryScene::create(mode, guide, showAd);
    };
    entries.releasePictureOrder = [] { FreeVuskCateJson(g_vctVuskLocalPicInfo); };
}

}  // namespace colouring
