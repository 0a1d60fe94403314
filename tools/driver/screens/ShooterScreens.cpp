// The circle shooters' scenes and dialogs for the driver's `open`. Dialogs open over the game they come from, which
// they find by name, as a returning player sees it: with that game's first-visit guide already seen.
#include "CStartScene.h"
#include "aa/CAAScene.h"
#include "bb/CBBScene.h"
#include "dd/CDDScene.h"
#include "ff/CFFScene.h"
#include "online/CCheckUpdateLevels.h"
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

// Puts a guide's key back once the game under a staged dialog has entered, so that the games opened later show
// their guide to a new player as before.
class GuideKeyRestorer : public engine::Node {
public:
    bool init(void (CUserDefaultCfg::*set)(int), int kept) {
        if (!engine::Node::init()) return false;
        m_set = set;
        m_kept = kept;
        return true;
    }
    void onEnter() override {
        engine::Node::onEnter();
        (CUserDefaultCfg::GetInstance()->*m_set)(m_kept);
    }

private:
    void (CUserDefaultCfg::*m_set)(int) = nullptr;
    int m_kept = 0;
};

// The dialog over the game of `mode`, made with the game's guide marked seen for this staging only. The dialog is made
// once the mode is the game's, as in play, since it reads the mode to find the game and its level.
template <typename Make, typename MakeDialog>
bool overGame(int mode, int (CUserDefaultCfg::*get)(), void (CUserDefaultCfg::*set)(int), Make make,
              MakeDialog makeDialog) {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    cfg->SetMode(mode);
    engine::Node* dialog = makeDialog();
    if (!dialog) return false;
    const int kept = (cfg->*get)();
    (cfg->*set)(1);
    engine::Scene* scene = make();
    scene->addChild(dialog, 1000);
    scene->addChild(engine::make<GuideKeyRestorer>(set, kept));
    show(scene);
    return true;
}

template <typename MakeDialog>
bool overAAGame(MakeDialog makeDialog) {
    return overGame(
        0, &CUserDefaultCfg::GetGuide, &CUserDefaultCfg::SetGuide,
        [] { return static_cast<engine::Scene*>(CAAScene::create(0)); }, makeDialog);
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
// The level select as it stands when the check of level packs has found new levels: the heart at the top right
// offers the download.
const ScreenRegistration kSelectNewLevels("CSelectHurdleSceneNewLevels", [] {
    ns_common::CCheckUpdateLevels::answerNextCheck(2);
    show(CSelectHurdleScene::create());
    return true;
});
// The level-pack dialog over the level select it opens from: a check that finds a pack waiting opens it at once.
const ScreenRegistration kUpdateLevels("CUpdateLevels", [] {
    ns_common::CCheckUpdateLevels::answerNextCheck(1);
    show(CSelectHurdleScene::create());
    return true;
});

// The variant chooser opens over the home screen, on the layer's parent.
const ScreenRegistration kChooser("CSelectMsgLayer", [] {
    engine::Scene* scene = CStartScene::create();
    scene->addChild(CSelectMsgLayer::create(), 1);
    show(scene);
    return true;
});

const ScreenRegistration kSuccess("CSuccessLayer", [] { return overAAGame([] { return CSuccessLayer::create(1); }); });
const ScreenRegistration kFail("CFailLayer", [] { return overAAGame([] { return CFailLayer::create(0); }); });
// The BB dialog over the BB game, whose layer it finds by name and whose level it shows.
const ScreenRegistration kBBOver("CBBOverLayer", [] {
    return overGame(
        1, &CUserDefaultCfg::GetGuideBB, &CUserDefaultCfg::SetGuideBB,
        [] { return static_cast<engine::Scene*>(CBBScene::create()); }, [] { return CBBOverLayer::create(1); });
});
const ScreenRegistration kPropBox("CPropMsgBox", [] { return overAAGame([] { return CPropMsgBox::create(); }); });
const ScreenRegistration kTip("CAliveTipLayer", [] { return overAAGame([] { return CAliveTipLayer::create({}); }); });
const ScreenRegistration kPause("CPauseAA", [] { return overAAGame([] { return CPauseAA::create(1000); }); });
const ScreenRegistration kScan("CScanQRCodeLayer",
                               [] { return overAAGame([] { return CScanQRCodeLayer::create(); }); });
const ScreenRegistration kRewardTip("CRewardTipLayer",
                                    [] { return overAAGame([] { return CRewardTipLayer::create(); }); });
const ScreenRegistration kClean("CCleanAllLayer", [] { return overAAGame([] { return CCleanAllLayer::create({}); }); });

}  // namespace
}  // namespace drive
