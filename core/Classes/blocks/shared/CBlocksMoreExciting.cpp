#include "shared/CBlocksMoreExciting.h"

#include "scene/Director.h"
#include "scene/Label.h"
#include "shared/BlocksText.h"

namespace {

// The ink of the rows' descriptions, on the page's light ground.
constexpr engine::Color3B kNoticeInk{82, 88, 87};
constexpr float kNoticeSize = 34;
constexpr float kNoticeWidth = 560;
// The node name of the status line that the shell's page may keep for itself.
constexpr const char* kPageStatusName = "MoreExcitingStatus";

// Icons saved since a block games' page built its rows, by app name.
std::map<std::string, std::string> s_BlocksRecommendPicMap;

}  // namespace

bool CBlocksMoreExcitingScene::init(std::function<void()> onBack) {
    if (!CBaseScene::init()) return false;
    CBlocksMoreExcitingLayer* layer = CBlocksMoreExcitingLayer::create(std::move(onBack));
    if (!layer) return false;
    addChild(layer);
    return true;
}

bool CBlocksMoreExcitingLayer::init(int n, std::function<void()> back, MoreExcitingStyle style) {
    if (!CMoreExcitingLayer::init(n, std::move(back), style)) return false;
    // A page that keeps a status line of its own is left to it; this page only bounds its wait.
    if (!getChildByName(kPageStatusName)) {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        _notice = engine::Label::createWithFont(Ln_Loading, blocksWordFont(), kNoticeSize);
        _notice->setTextColor(kNoticeInk);
        _notice->setAlignment(engine::TextAlign::Center);
        _notice->setMaxLineWidth(kNoticeWidth);
        _notice->setPosition(visible.width / 2, visible.height / 2);
        addChild(_notice, 5);
    }
    scheduleOnce([this](float) { showNoApps(); }, kListWait, "list-wait");
    return true;
}

std::map<std::string, std::string>& CBlocksMoreExcitingLayer::iconMap() {
    return s_BlocksRecommendPicMap;
}

engine::Label* CBlocksMoreExcitingLayer::notice() const {
    if (_notice) return _notice;
    return dynamic_cast<engine::Label*>(getChildByName(kPageStatusName));
}

void CBlocksMoreExcitingLayer::update(float dt) {
    // The list is taken here, before the page's own frame, so that the notice follows what came.
    if (takeAppList()) {
        unschedule("list-wait");
        if (appCount() == 0) {
            showNoApps();
        } else if (_notice) {
            _notice->removeFromParent();
            _notice = nullptr;
        }
    }
    CMoreExcitingLayer::update(dt);
}

void CBlocksMoreExcitingLayer::showNoApps() {
    engine::Label* label = notice();
    if (label && appCount() == 0) label->setString(Ln_NoAppsStr);
}
