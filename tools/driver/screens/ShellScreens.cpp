// The shell's scenes and dialogs, with sample arguments, for the driver's `open`.
#include <string>

#include "CStartScene.h"
#include "dialogs/CCommentUnlockLayer.h"
#include "dialogs/CGuideUI.h"
#include "dialogs/CInputBoxLayerColor.h"
#include "dialogs/CPromptUI.h"
#include "dialogs/GameReputationLayer.h"
#include "online/CUpdateLevels.h"
#include "online/PrivacyPolicy.h"
#include "online/PromotionButtons.h"
#include "promotion/ComWeixinScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "screens/ScreenRegistry.h"

namespace drive {
namespace {

// A dialog goes above whatever runs; with nothing running, above a fresh home screen.
bool overRunningScene(engine::Node* dialog, int z = 10) {
    if (!dialog) return false;
    auto& director = engine::Director::instance();
    engine::Scene* scene = director.getRunningScene();
    if (!scene) {
        scene = CStartScene::create();
        director.runWithScene(scene);
    }
    scene->addChild(dialog, z);
    return true;
}

bool replaceWith(engine::Scene* scene) {
    if (!scene) return false;
    engine::Director::instance().replaceScene(scene);
    return true;
}

bool pushOver(engine::Scene* scene) {
    if (!scene) return false;
    engine::Director::instance().pushScene(scene);
    return true;
}

const ScreenRegistration kHome("CStartScene", [] { return replaceWith(CStartScene::create()); });

const ScreenRegistration kCommentUnlock("CCommentUnlockLayer",
                                        [] { return overRunningScene(CCommentUnlockLayer::create(10, "comment")); });

const ScreenRegistration kGuide("CGuideUI", [] {
    // Two full-screen pictures stand in for a game's guide pages.
    return overRunningScene(CGuideUI::create({"draw_start/bg.png", "com_weixin/bg.png"}, nullptr, ""), 9999);
});

const ScreenRegistration kPrompt("CPromptUI", [] {
    return overRunningScene(CPromptUI::create({360, 640}, {400, 140}, {360, 820}, "CloseNormal.png"), 9999);
});

const ScreenRegistration kReputation("GameReputationLayer",
                                     [] { return overRunningScene(GameReputationLayer::create(), 999); });

const ScreenRegistration kInputBox("CInputBoxLayerColor", [] {
    return overRunningScene(ns_common::CInputBoxLayerColor::create(ns_common::CInputBoxResource::kDefault, "input",
                                                                   10, nullptr));
});

const ScreenRegistration kInputInfo("CShowInputInfo", [] {
    auto* info = ns_common::CShowInputInfo::create(10, false);
    if (info) info->setInfoType(ns_common::CShowInputInfo::kTooLong, {40, 40, 40});
    return overRunningScene(info);
});

const ScreenRegistration kUpdateLevels("CUpdateLevels", [] {
    return overRunningScene(ns_common::CUpdateLevels::create(10, nullptr, "aa_update", nullptr));
});

const ScreenRegistration kUpdatePrompt("CGetUpdateInfo", [] {
    return overRunningScene(ns_common::CGetUpdateInfo::create(
        10, "A new version is ready with more pictures to colour.", "com.example.hollowpike"));
});

const ScreenRegistration kMoreGames("CMoreGameLayer",
                                    [] { return overRunningScene(ns_common::CMoreGameLayer::create(10, nullptr)); });

const ScreenRegistration kWebPage("InnerWebScene", [] {
    ns_common::openInAppPage("https://example.org/hollow-pike/privacy");
    return true;
});

const ScreenRegistration kFollow("ComWeixinScene", [] { return pushOver(ns_common::ComWeixinScene::create()); });

}  // namespace
}  // namespace drive
