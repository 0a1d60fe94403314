// The shell's scenes and dialogs, with sample arguments, for the driver's `open`.
#include <string>

#include "CStartLayer.h"
#include "CStartScene.h"
#include "dialogs/CCommentUnlockLayer.h"
#include "dialogs/CGuideUI.h"
#include "dialogs/CInputBoxLayerColor.h"
#include "dialogs/CPromptUI.h"
#include "dialogs/GameReputationLayer.h"
#include "glue/PubGlue.h"
#include "online/KruCommonParamGet.h"
#include "online/PrivacyPolicy.h"
#include "online/PromotionButtons.h"
#include "promotion/ComWeixinScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "screens/ScreenRegistry.h"
#include "storage/Files.h"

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
    // The block-placement game's guide, read from its folder by number as every game does.
    return overRunningScene(CGuideUI::create("guide_free", nullptr, "jpg", ""), 9999);
});

const ScreenRegistration kPrompt("CPromptUI", [] {
    // The hole over the home screen's colouring button, wherever it stands, with the pointing hand below it.
    engine::Vec2 button{360, 640};
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) {
        if (engine::Node* layer = scene->getChildByName("DrawStart")) {
            if (engine::Node* colouring = layer->getChildByTag(CStartLayer::kColouring))
                button = colouring->getPosition();
        }
    }
    return overRunningScene(
        CPromptUI::create(button, {440, 150}, {button.x + 110, button.y - 120}, "guide/ico_hand.png"), 9999);
});

const ScreenRegistration kReputation("GameReputationLayer",
                                     [] { return overRunningScene(GameReputationLayer::create(), 999); });

const ScreenRegistration kInputBox("CInputBoxLayerColor", [] {
    return overRunningScene(
        ns_common::CInputBoxLayerColor::create(ns_common::CInputBoxResource::kDefault, "input", 10, nullptr));
});

const ScreenRegistration kInputInfo("CShowInputInfo", [] {
    auto* info = ns_common::CShowInputInfo::create(10, false);
    // The longest of the messages.
    if (info) info->setInfoType(ns_common::CShowInputInfo::kLettersAndDigits, {40, 40, 40});
    return overRunningScene(info);
});

const ScreenRegistration kUpdatePrompt("CGetUpdateInfo", [] {
    // The message comes from the server in the player's language.
    const char* message = ns_common::byLanguage(ns_common::languageCode(), "新版本来啦，更多图画等你来涂！",
                                                "新しいバージョンで、ぬりえがもっと増えました！",
                                                "A new version is ready with more pictures to colour.");
    return overRunningScene(ns_common::CGetUpdateInfo::create(10, message, "com.example.hollowpike"));
});

// The more-games layer shows the large picture of a game-centre entry, which only a configuration server gives.
// Without one, a sample list of one app stands in, with the colouring book's own coloured picture as its pictures;
// a list that has arrived is kept.
bool sampleGameCentre() {
    auto* config = ns_common::KruCommonParamGet::getInstance();
    std::string large;
    if (config->getLargePicture(large) == 0 && engine::Files::isFile(large)) return true;
    auto bytes = engine::Files::instance().read("eg_picture/1_1_11.png");
    if (!bytes) return false;
    const std::string picture(bytes->begin(), bytes->end());
    config->takeAnswer("getgameinfo", {true, 200,
                                       "version:sample;order:1;{item:com.example.paintbox,"
                                       "https://store.example/paintbox,sample;}"});
    config->takeAnswer("getgamepic1_s.png", {true, 200, picture});
    return config->getLargePicture(large) == 0 && engine::Files::replaceFile(large, picture);
}

const ScreenRegistration kMoreGames("CMoreGameLayer", [] {
    return sampleGameCentre() && overRunningScene(ns_common::CMoreGameLayer::create(10, nullptr));
});

const ScreenRegistration kWebPage("InnerWebScene", [] {
    ns_common::openInAppPage("https://example.org/hollow-pike/privacy");
    return true;
});

const ScreenRegistration kFollow("ComWeixinScene", [] { return pushOver(ns_common::ComWeixinScene::create()); });

}  // namespace
}  // namespace drive
