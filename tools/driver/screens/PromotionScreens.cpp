// The coin games with their chooser, and the recommended-apps pages, for the driver's `open`.
#include "CStartScene.h"
#include "coin_games/CChooseGift.h"
#include "coin_games/CCoinShowResult.h"
#include "coin_games/CLuckyDial.h"
#include "coin_games/CTigerMachine.h"
#include "glue/PubGlue.h"
#include "player/MyUserHelper.h"
#include "promotion/CGainCoinScene.h"
#include "promotion/CMoreExcitingScene.h"
#include "promotion/CShareScene.h"
#include "promotion/ComRankScene.h"
#include "promotion/KRUFriendRoomShareFLayer.h"
#include "promotion/KRUFriendRoomShareSLayer.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "screens/ScreenRegistry.h"
#include "shared/CBlocksMoreExciting.h"
#include "storage/KeyValueStore.h"

namespace drive {
namespace {

using namespace ns_common;

/// The chooser scene in place of the running one; games open above its chooser as its buttons would open them.
CNewChooseScene* chooserScene() {
    CNewChooseScene* scene = CNewChooseScene::create();
    if (!scene) return nullptr;
    showScene(scene);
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

// The ranking page is pushed as a game would push it; its rows take the kit's ink, the player's own row coral.
const ScreenRegistration kRanking("ComRankScene", [] {
    engine::Scene* scene = ComRankScene::createScene("rank", 0, 0, {46, 42, 54}, {200, 69, 47});
    ComRankScene* page = ComRankScene::getInstance();
    if (!scene || !page) return false;
    page->setUserItemColor({46, 42, 54});
    page->setMyItemColor({200, 69, 47});
    auto& director = engine::Director::instance();
    if (director.getRunningScene() == scene) return true;
    if (director.getRunningScene()) {
        director.pushScene(scene);
    } else {
        director.runWithScene(scene);
    }
    return true;
});

/// The home screen, fresh, for the invitation dialogs to stand on: the second dialog takes the first one's place over
/// the scene that the first was opened on.
engine::Scene* dialogHost() {
    auto& director = engine::Director::instance();
    engine::Scene* scene = CStartScene::create();
    if (!scene) return nullptr;
    if (director.getRunningScene()) {
        director.replaceScene(scene);
    } else {
        director.runWithScene(scene);
    }
    return scene;
}

std::string roomHost() {
    const std::string name = engine::KeyValueStore::instance().getString("GameUserName", "");
    return name.empty() ? "Pike" : name;
}

constexpr int kRoom = 8086;

/// The invitation needs the downloaded share texts, which the share server writes in the player's language; without
/// a share server the sample ones of that language stand in, so that the dialogs can be seen. A configuration that
/// has arrived is kept.
void sampleShareTexts() {
    MyUserHelper* player = MyUserHelper::getInstance();
    if (!PUB_KruShareContent(2).empty()) return;
    const std::string invitation =
        ns_common::byLanguage(ns_common::languageCode(), "来和我一起玩吧！我的房间号：", "一緒に遊ぼう！ルーム番号：",
                              "Come and play with me! My room number: ");
    const std::string sample =
        R"({"kru_sharecontent2":")" + invitation + R"(","kru_shareurl2":"https://hollowpike.example/room?from=app"})";
    player->setCheckShareConfig(sample.c_str(), static_cast<int>(sample.size()));
}

const ScreenRegistration kRoomFirst("KRUFriendRoomShareFLayer", [] {
    sampleShareTexts();
    auto* dialog = KRUFriendRoomShareFLayer::create(kRoom, roomHost());
    if (!dialog) return false;
    dialogHost()->addChild(dialog, 100);
    return true;
});
const ScreenRegistration kRoomSecond("KRUFriendRoomShareSLayer", [] {
    sampleShareTexts();
    const std::string text = PUB_KruShareContent(2) + std::to_string(kRoom);
    auto* dialog = KRUFriendRoomShareSLayer::create(1, kRoom, roomHost(), static_cast<int>(text.size()), text);
    if (!dialog) return false;
    dialogHost()->addChild(dialog, 100);
    return true;
});

}  // namespace
}  // namespace drive
