/*
 * Shows the pause panel and turns a pressed button's tag into a dialog code or a change of screen.
 * Buttons come from addTagButton, and their tags arrive in onTag. Only replay and continue go
 * through reportAndClose; the other tags do not call close() here.
 */
#include "shared/CFreePause.h"

#include "dialogs/CGuideUI.h"
#include "rewards/ShareRewards.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shared/BlocksHome.h"
#include "shared/RankScene.h"
#include "ui/Button.h"

bool CFreePause::init(int z) {
    if (!initDialog(z, "CFreePause")) return false;
    const engine::Size size = visible();
    auto* panel = engine::Sprite::create("pasue/ico_pause_bg.png");
    panel->setPosition(size.width / 2, size.height / 2);
    addChild(panel);
    auto* title = engine::Sprite::create("pasue/ico_pause.png");
    title->setAnchorPoint({0, 0});
    title->setPosition(25, 270);
    panel->addChild(title);
    addTagButton(panel, "common/ico_home.png", {80, 135}, kHome, 1);
    addTagButton(panel, "common/ico_replay.png", {210, 135}, kReplay, 1);
    addTagButton(panel, "common/ico_continue.png", {340, 135}, kContinue, 1);
    // Stays in the panel but hidden, so the row shows three buttons while onTag can still answer
    // kRank.
    if (auto* rank = addTagButton(panel, "common/ico_rank.png", {470, 135}, kRank, 1)) rank->setVisible(false);
    return true;
}

// For an unlisted tag the result is null and *extension stays untouched, so callers must test the
// folder first. Tag 4 gives "guide_hex" with "png".
const char* CFreePause::guideFolder(int sceneTag, const char** extension) {
    switch (sceneTag) {
        case 0:
            *extension = "jpg";
            return "guide_free";
        case 3:
            *extension = "jpg";
            return "guide_clean";
        case 4:
            *extension = "png";
            return "guide_hex";
        default:
            return nullptr;
    }
}

void CFreePause::openGuide() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    const char* extension = "";
    const char* folder = scene ? guideFolder(scene->getTag(), &extension) : nullptr;
    if (!folder) return;
    // _guide is a plain pointer, so the callback clears it rather than let it keep an old value.
    _guide = CGuideUI::create(
        folder, [this] { _guide = nullptr; }, extension, "");
    if (_guide) addChild(_guide, 9999);
}

// The owner hears the code first, then the second listener, and the dialog closes last. `keep`
// holds a reference throughout, because a listener may drop the dialog while _second and close()
// still need it. The second listener gets the address of a local, valid only during the call.
void CFreePause::reportAndClose(int code) {
    engine::Handle<engine::Ref> keep(this);
    report(code);
    if (_second) _second(nullptr, &code);
    close();
}

void CFreePause::onTag(int tag) {
    switch (tag) {
        case kReplay:
            reportAndClose(kDialogReplay);
            break;
        case kContinue:
            reportAndClose(kDialogContinue);
            break;
        case kHome:
            goBlocksHome();
            break;
        case kRank:
            if (engine::Scene* rank = RankScene::createScene()) engine::Director::instance().pushScene(rank);
            break;
        case kGuide:
            openGuide();
            break;
        case kShare:
            shareApp(-1);
            break;
        default:
            break;
    }
}
