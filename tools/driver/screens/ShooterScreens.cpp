// The circle shooters' scenes and dialogs for the driver's `open`. Dialogs open over the AA game, whose layer they
// find by name.
#include "aa/CAAScene.h"
#include "bb/CBBScene.h"
#include "dd/CDDScene.h"
#include "ff/CFFScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "screens/ScreenRegistry.h"
#include "shared/COverLayer2.h"
#include "shared/CPauseAA.h"
#include "shared/CRewardTipLayer.h"
#include "shared/CScanQRCodeLayer.h"
#include "shared/CSelectHurdleScene.h"
#include "shared/CSelectMsgLayer.h"
#include "shared/CUserDefaultCfg.h"
#include "shared/ShooterNames.h"

namespace drive {
namespace {

void show(engine::Scene* scene) {
    auto& director = engine::Director::instance();
    director.setFrameInterval(kShooterFrameInterval);
    showScene(scene);
}

bool overAAGame(engine::Node* dialog) {
    if (!dialog) return false;
    CUserDefaultCfg::GetInstance()->SetMode(0);
    CAAScene* scene = CAAScene::create(0);
    scene->addChild(dialog, 1000);
    show(scene);
    return true;
}

const ScreenRegistration kAA("CAAScene", [] {
    CUserDefaultCfg::GetInstance()->SetMode(0);
    show(CAAScene::create(0));
    return true;
});

const ScreenRegistration kBB("CBBScene", [] {
    CUserDefaultCfg::GetInstance()->SetMode(1);
    show(CBBScene::create());
    return true;
});

const ScreenRegistration kDD("CDDScene", [] {
    g_iDDPlayMode = 0;
    CUserDefaultCfg::GetInstance()->SetMode(2);
    show(CDDScene::create());
    return true;
});

const ScreenRegistration kFF("CFFScene", [] {
    CUserDefaultCfg::GetInstance()->SetMode(3);
    show(CFFScene::create());
    return true;
});

const ScreenRegistration kSelect("CSelectHurdleScene", [] {
    show(CSelectHurdleScene::create());
    return true;
});

const ScreenRegistration kChooser("CSelectMsgLayer", [] {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(CSelectMsgLayer::create(), 1);
    show(scene);
    return true;
});

const ScreenRegistration kSuccess("CSuccessLayer", [] { return overAAGame(CSuccessLayer::create(1)); });
const ScreenRegistration kFail("CFailLayer", [] { return overAAGame(CFailLayer::create(0)); });
// The BB dialog over the BB game, whose layer it finds by name and whose level it shows.
const ScreenRegistration kBBOver("CBBOverLayer", [] {
    CUserDefaultCfg::GetInstance()->SetMode(1);
    CBBScene* scene = CBBScene::create();
    scene->addChild(CBBOverLayer::create(1), 1);
    show(scene);
    return true;
});
const ScreenRegistration kPropBox("CPropMsgBox", [] { return overAAGame(CPropMsgBox::create()); });
const ScreenRegistration kTip("CAliveTipLayer", [] { return overAAGame(CAliveTipLayer::create({})); });
const ScreenRegistration kPause("CPauseAA", [] { return overAAGame(CPauseAA::create(1000)); });
const ScreenRegistration kScan("CScanQRCodeLayer", [] { return overAAGame(CScanQRCodeLayer::create()); });
const ScreenRegistration kRewardTip("CRewardTipLayer", [] { return overAAGame(CRewardTipLayer::create()); });
const ScreenRegistration kClean("CCleanAllLayer", [] { return overAAGame(CCleanAllLayer::create({})); });

}  // namespace
}  // namespace drive
