// The coin games with their chooser, and the recommended-apps pages, for the driver's `open`.
#include "coin_games/CChooseGift.h"
#include "coin_games/CCoinShowResult.h"
#include "coin_games/CLuckyDial.h"
#include "coin_games/CTigerMachine.h"
#include "player/MyUserHelper.h"
#include "promotion/CGainCoinScene.h"
#include "promotion/CMoreExcitingScene.h"
#include "promotion/CShareScene.h"
#include "scene/Director.h"
#include "screens/ScreenRegistry.h"
#include "shared/CBlocksMoreExciting.h"

namespace drive {
namespace {

using namespace ns_common;

/// The chooser scene in place of the running one; games open above its chooser as its buttons would open them.
CNewChooseScene* chooserScene() {
    CNewChooseScene* scene = CNewChooseScene::create();
    if (!scene) return nullptr;
    auto& director = engine::Director::instance();
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    return scene;
}

bool openGame(int item) {
    CNewChooseScene* scene = chooserScene();
    if (!scene) return false;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* chooser = dynamic_cast<CChooseGift*>(child)) chooser->HandleItem(item);
    }
    return true;
}

const ScreenRegistration kChooser("CNewChooseScene", [] { return chooserScene() != nullptr; });
const ScreenRegistration kDial("CLuckyDial", [] { return openGame(CChooseGift::kDial); });
const ScreenRegistration kMachine("CTigerMachine", [] { return openGame(CChooseGift::kMachine); });
const ScreenRegistration kResult("CCoinShowResult", [] {
    CNewChooseScene* scene = chooserScene();
    if (!scene) return false;
    CCoinShowResult* result = CCoinShowResult::create(10, CCoinShowResult::kDial);
    result->setinfo(50);
    scene->addChild(result, 10);
    return true;
});

// The recommended apps are pushed over the running scene, as the home screen's hook would push them.
const ScreenRegistration kMore("CMoreExcitingScene", [] {
    CMoreExcitingScene* scene = CMoreExcitingScene::create(0, nullptr);
    if (!scene) return false;
    engine::Director::instance().pushScene(scene);
    return true;
});
const ScreenRegistration kInvite("CShareScene", [] {
    CShareScene* scene = CShareScene::create("ShareScene/Bg.jpg");
    if (!scene) return false;
    engine::Director::instance().pushScene(scene);
    return true;
});
const ScreenRegistration kEarn("CGainCoinScene", [] {
    CGainCoinScene* scene = CGainCoinScene::create("ShareScene/Bg.jpg");
    if (!scene) return false;
    engine::Director::instance().pushScene(scene);
    return true;
});
const ScreenRegistration kBlocksMore("CBlocksMoreExcitingScene", [] {
    CBlocksMoreExcitingScene* scene = CBlocksMoreExcitingScene::create();
    if (!scene) return false;
    engine::Director::instance().pushScene(scene);
    return true;
});

}  // namespace
}  // namespace drive
