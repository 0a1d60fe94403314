/*
 * Builds the game-over panel and serves its buttons. init creates the labels, so setScore and
 * setGold may be called only after it. Once the panel has slid in, either a reputation dialog or
 * an interstitial follows. Meanwhile update waits for the rank reply that a network object
 * collects in a locked list, writes the share of beaten players and then stops polling.
 */
#include "shared/CFreeOver.h"

#include <mutex>
#include <vector>

#include "BaseHelper.h"
#include "CVideoBtn.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "dialogs/GameReputationLayer.h"
#include "glue/PubGlue.h"
#include "online/CNetOper.h"
#include "online/PromotionButtons.h"
#include "player/MyUserHelper.h"
#include "promotion/ComWeixinScene.h"
#include "rewards/ShareRewards.h"
#include "scene/AtlasLabel.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "shared/BlocksHome.h"
#include "ui/Button.h"

namespace {
constexpr engine::Color3B kLabelGrey{200, 200, 200};
constexpr int kJapanese = 3;
// The first and last places of the button row on the panel.
constexpr float kRowLeft = 90;
constexpr float kRowRight = 500;
}  // namespace

// The number is the share label's x on the Japanese panel, and the flag is what onTag passes when
// it plays a video.
const CFreeOver::Variant CFreeOver::kFree{"CFreeOver", 110, VIDEO_FLAG_REWARD};
const CFreeOver::Variant CFreeOver::kStack{"CStackOver", 120, VIDEO_FLAG_REVIVE};

bool CFreeOver::init(int z, const Variant& variant) {
    // Stored before initUI runs, which reads the Japanese label position from it.
    _variant = variant;
    if (!initDialog(z, variant.name)) return false;
    initUI();
    // Polling starts after initUI because update writes to a label created there.
    scheduleUpdate();
    return true;
}

void CFreeOver::initUI() {
    const engine::Size size = visible();
    _panel = engine::Sprite::create("gameover/ico_bg.png");
    addChild(_panel);
    const engine::Size panel = _panel->getContentSize();

    _scoreLabel = engine::Label::create("---", 60);
    _scoreLabel->setTextColor(kLabelGrey);
    _scoreLabel->setPosition(panel.width / 2, 370);
    _panel->addChild(_scoreLabel, 10);

    auto* defeat = engine::Sprite::create("gameover/defeat.png");
    defeat->setPosition(panel.width / 2, 200);
    _panel->addChild(defeat, 9);
    _shareLabel = engine::Label::create("---", 40);
    _shareLabel->setTextColor(kLabelGrey);
    _shareLabel->setPosition(ns_common::languageCode() == kJapanese ? _variant.japaneseShareX : panel.width / 2, 200);
    _panel->addChild(_shareLabel, 10);

    _goldLabel = engine::AtlasLabel::create("---", "common/number2.png", 24, 34, '0');
    _goldLabel->setAnchorPoint({0, 0.5f});
    _goldLabel->setPosition(panel.width / 2 + 20, 285);
    _panel->addChild(_goldLabel, 10);

    std::vector<engine::Node*> row;
    row.push_back(addTagButton(_panel, "common/ico_replay.png", {90, 80}, kReplay, 10));
    row.push_back(addTagButton(_panel, "common/ico_home.png", {220, 80}, kHome, 10));
    row.push_back(TovalinAd::createVideoPalyBtn(_panel, "gameover/ico_video.png", {360, 80}, 10, VIDEO_FLAG_REWARD,
                                                coinVideoCallback));
    auto* player = ns_common::MyUserHelper::getInstance();
    // Decides only which share picture is shown; the button's tag and action are the same either
    // way.
    const bool rewardDue = !tovalin::common::isRewardShare(86400) && player->needShowReputation();
    if (auto* share =
            addTagButton(_panel, rewardDue ? "common/ico_share1.png" : "common/ico_share.png", {500, 80}, kShare, 10)) {
        // Visibility has to be set before closeRowGaps, which counts only visible buttons.
        share->setVisible(PUB_IsShowShare());
        // Grows by a tenth in half a second and shrinks back by the reverse action, so the size
        // does not drift as it repeats.
        auto* pulse = engine::ScaleBy::create(0.5f, 1.1f);
        share->runAction(engine::RepeatForever::create(engine::Sequence::create(pulse, pulse->reverse())));
        row.push_back(share);
    }
    closeRowGaps(row);

    // Promotion places under the panel; with this app's services they stay empty.
    const engine::Vec2 left{panel.width * 0.25f - 60, -120};
    if (!ns_common::ComShosAdsBtnCreate(_panel, left, 2, 5)) ns_common::ComMoreGameBtnCreate(_panel, left, 2);
    const engine::Vec2 middle{panel.width / 2, -120};
    if (!ns_common::ComShosAdsBtnCreate(_panel, middle, 2, 4)) {
        ns_common::ComWeixinScene::createWeixinBtn(_panel, middle, 2, false, "pasue/ads.png");
    }
    if (player->needShowReputation()) {
        // Japanese gets the second picture whatever the comment count; other languages get it once
        // the count is not 0.
        const bool rated = ns_common::languageCode() == kJapanese || tovalin::common::getCommentCount() != 0;
        addTagButton(_panel, rated ? "pasue/reputation2.png" : "pasue/reputation1.png",
                     {panel.width * 3 * 0.25f + 60, -120}, kRate, 2);
    }

    // The follow-up runs as the last step of the slide, so it does not cover a panel still on its
    // way.
    slideIn(_panel, {size.width / 2, size.height / 2 + 100}, [this] { showInterstitialCallBack(); });
}

void CFreeOver::showInterstitialCallBack() {
    // The interstitial is the fallback, shown only when the reputation dialog reports that it did
    // not appear.
    if (!GameReputationLayer::showReputationDialog(this, 3, 3)) TovalinAd::showInterstitial(1);
}

// Takes the row in left-to-right order and skips null and hidden buttons. With three of four
// shown, the middle is 295 and the pitch 410 / 3, about 136.7, which puts them at about 158, 295
// and 432. Only x changes.
void CFreeOver::closeRowGaps(const std::vector<engine::Node*>& row) {
    std::vector<engine::Node*> shown;
    for (engine::Node* button : row) {
        if (button && button->isVisible()) shown.push_back(button);
    }
    // The whole row keeps its places; a shorter one is spaced as evenly about the same middle.
    if (shown.size() == row.size()) return;
    const float middle = (kRowLeft + kRowRight) / 2;
    const float pitch = (kRowRight - kRowLeft) / 3;
    for (size_t i = 0; i < shown.size(); ++i) {
        const float offset = (static_cast<float>(i) - static_cast<float>(shown.size() - 1) / 2) * pitch;
        shown[i]->setPosition(middle + offset, shown[i]->getPosition().y);
    }
}

// The number is kept beside the label because the share button passes it to shareApp.
void CFreeOver::setScore(int score) {
    _score = score;
    _scoreLabel->setString(std::to_string(score));
}

void CFreeOver::setGold(int gold) {
    _gold = gold;
    _goldLabel->setString(std::to_string(gold));
}

// The middle count as a whole percentage of all three, rounded down: 30, 50 and 20 give 50, while
// 1, 2 and 0 give 66.
int CFreeOver::beatenShare(const int counts[3]) {
    // Summed as double so that large counts cannot overflow an int; the zero check then avoids
    // dividing by 0.
    const double sum = double(counts[0]) + counts[1] + counts[2];
    if (sum == 0) return 0;
    return static_cast<int>(counts[1] * 100.0 / sum);
}

void CFreeOver::update(float) {
    CNetOper* net = CNetOper::GetInstance();
    // Held until the list is cleared, so a reply added under the same lock cannot slip in between
    // reading and clearing.
    std::lock_guard<std::mutex> lock(net->m_mtxResult);
    // No reply yet: polling stays on and the label keeps its dashes.
    if (net->m_lstScoreRank.empty()) return;
    // With several replies waiting, the last one stays on the label.
    for (const _net_res_mycrank& reply : net->m_lstScoreRank) {
        _shareLabel->setString(std::to_string(beatenShare(reply.counts)));
    }
    net->m_lstScoreRank.clear();
    unscheduleUpdate();
}

void CFreeOver::onTag(int tag) {
    switch (tag) {
        case kReplay:
            report(kDialogReplay);
            close();
            break;
        case kHome:
            // Needs no close, since the whole scene is replaced.
            goBlocksHome();
            break;
        case kShare:
            shareApp(_score);
            break;
        case kVideo:
            TovalinAd::playVideo(_variant.videoFlag, coinVideoCallback);
            break;
        case kRate:
            tovalin::common::showComment();
            break;
        default:
            break;
    }
}
