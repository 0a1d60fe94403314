/*
 * Shows a column of buttons for earning coins and pays out for a chosen name and an accepted
 * referrer. `init` builds the buttons from `kEntries`, whose tags then decide everything: `isDone`
 * tells whether an entry is used up, `HandleGroupBtn` what a tap opens. The name and referrer
 * boxes call back into `ModifyNameCb` and `FixReferrerCb`, which start a request in the background
 * and schedule `takeAnswers`. That poll runs on the engine side, adds the coins through
 * `MyUserHelper`, marks the button and stops once neither request is pending.
 */
#include "promotion/CGainCoinScene.h"

#include <cstring>

#include "BaseHelper.h"
#include "ICmdManager.h"
#include "coin_games/CChooseGift.h"
#include "dialogs/CInputBoxLayerColor.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "player/MyUserHelper.h"
#include "promotion/CShareScene.h"
#include "scene/Director.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"

namespace ns_common {
namespace {

// One button of the page. `done` is the picture shown once the entry is used up; null means that
// the button keeps its first picture.
struct Entry {
    const char* picture;
    int tag;
    const char* done;
};
// The order here is the order on the page, from top to bottom.
constexpr Entry kEntries[] = {
    {"GainCoinScene/Share.png", CGainCoinLayer::kInvite, nullptr},
    {"GainCoinScene/LuckDraw.png", CGainCoinLayer::kLuckDraw, nullptr},
    {"GainCoinScene/Praise.png", CGainCoinLayer::kPraise, "GainCoinScene/PraiseDark.png"},
    {"GainCoinScene/Name.png", CGainCoinLayer::kName, "GainCoinScene/NameDark.png"},
    {"GainCoinScene/Commend.png", CGainCoinLayer::kReferrer, "GainCoinScene/CommendDark.png"}};

const CInputBoxResource kNameBox{"InputBox/bg.png", "InputBox/CFRbg1.png", "InputBox/CFRbg2.png",
                                 "InputBox/CFRbtok.png", "InputBox/CFRbtno.png"};
// The referrer is asked for by id; its box has a title of its own.
const CInputBoxResource kReferrerBox{"InputBox/bg.png", "InputBox/CFRbg1Referrer.png", "InputBox/CFRbg2.png",
                                     "InputBox/CFRbtok.png", "InputBox/CFRbtno.png"};

// An empty text is refused as well, so closing the referrer box with nothing typed sends no
// request.
bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

}  // namespace

bool CGainCoinScene::init(const char* background) {
    return initWithPage([background] { return CGainCoinLayer::create(background); });
}

bool CGainCoinLayer::init(const char* background) {
    if (!engine::Layer::init()) return false;
    // Kept as a copy because the invite page is opened with the same background long after this
    // call.
    m_strBackground = background ? background : "";
    engine::Size visible = engine::Director::instance().getVisibleSize();
    m_pLayoutBg = engine::ui::Layout::create();
    if (m_pLayoutBg->setBackgroundImage(m_strBackground)) {
        // The page takes the size of its picture, and the buttons below are laid out by that size;
        // without a picture the visible area serves instead.
        m_pLayoutBg->setContentSize(m_pLayoutBg->getBackgroundImageSize());
    } else {
        m_pLayoutBg->setContentSize(visible);
    }
    // Its ground also fills the borders of a frame that keeps the design's aspect; the buttons on it stay put.
    m_pLayoutBg->setFullScreenDrawing(true);
    addChild(m_pLayoutBg);
    engine::ui::Button* back = engine::ui::Button::create("Back.png");
    back->setPosition({80, visible.height - 110});
    back->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { TouchEventBackBtn(sender, type); });
    m_pLayoutBg->addChild(back);
    engine::ui::ImageView* title = engine::ui::ImageView::create("GainCoinScene/Title.png");
    title->setPosition(visible.width / 2, visible.height - 110);
    m_pLayoutBg->addChild(title);
    engine::Size size = m_pLayoutBg->getContentSize();
    float y = size.height - 265;
    for (const Entry& entry : kEntries) {
        // Skipped before `y` moves, so a left-out entry leaves no gap in the column.
        if (entry.tag == kPraise && tovalin::common::isLimitComment()) continue;
        engine::ui::Button* button = engine::ui::Button::create(entry.picture);
        button->setPosition({size.width / 2, y});
        // Each button moves the next one down by its own height: on a page 1000 high the first
        // stands at 735, and if it is 150 high the second stands at 585.
        y -= button->getContentSize().height;
        m_pLayoutBg->addChild(button);
        button->setTag(entry.tag);
        // The tag must be set before this call, which reads it to decide whether the entry is
        // done.
        CtrlBtn(button);
    }
    return true;
}

bool CGainCoinLayer::isDone(int tag) const {
    switch (tag) {
        case kPraise:
            return tovalin::common::isRewardComment();
        // A player who never chose a name has none, or the server's placeholder.
        case kName: {
            std::string name = CGameBaseInfo::GetGameUserName();
            // The placeholder counts as no name, so such a player can still choose one and get the
            // coins.
            return !name.empty() && name != "----";
        }
        case kReferrer:
            return !CGameBaseInfo::GetRefereeName().empty();
        default:
            return false;
    }
}

// A button that is done already gets its mark and no listener, so it does not react to taps. One
// that becomes done while the page is open keeps its listener; `HandleGroupBtn` asks again for
// that reason.
void CGainCoinLayer::CtrlBtn(engine::ui::Button* button) {
    int tag = button->getTag();
    if (isDone(tag)) {
        markDone(button);
        return;
    }
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { TouchEventGroupBtn(sender, type); });
}

void CGainCoinLayer::TouchEventBackBtn(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) engine::Director::instance().popScene();
}

void CGainCoinLayer::TouchEventGroupBtn(engine::Ref* sender, engine::ui::TouchEventType type) {
    // The sender is any engine object, so the cast can give null; the tag is then not read.
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type == engine::ui::TouchEventType::Ended && button) HandleGroupBtn(button->getTag());
}

void CGainCoinLayer::markDone(engine::ui::Button* button) {
    // The child named `Finish` shows that the mark is there already, so a repeated call adds no
    // second one. Null is accepted because `takeAnswers` passes on whatever its lookup and cast
    // give.
    if (!button || button->getChildByName("Finish")) return;
    for (const Entry& entry : kEntries) {
        if (entry.tag == button->getTag() && entry.done) button->loadTextures(entry.done);
    }
    engine::ui::ImageView* finish = engine::ui::ImageView::create("GainCoinScene/Finish.png");
    // Measured after the picture change above, so that the mark is placed by the button's present
    // size: at 80 percent of the width and half the height.
    engine::Size size = button->getContentSize();
    finish->setPosition(size.width * 8 / 10, size.height / 2);
    button->addChild(finish, 1, "Finish");
}

void CGainCoinLayer::HandleGroupBtn(int tag) {
    engine::Node* parent = getParent();
    switch (tag) {
        case kInvite:
            if (CShareScene* invite = CShareScene::create(m_strBackground.c_str())) {
                engine::Director::instance().pushScene(invite);
            }
            break;
        // The lucky draw is the coin games: the dial and the slot machine.
        case kLuckDraw:
            if (CNewChooseScene* draw = CNewChooseScene::create()) engine::Director::instance().pushScene(draw);
            break;
        case kPraise:
            if (!tovalin::common::isRewardComment()) tovalin::common::showComment();
            break;
        case kName:
        case kReferrer: {
            // The box is added to the parent, one level above this layer, so without a parent
            // there is nowhere to show it.
            if (isDone(tag) || !parent) break;
            bool name = tag == kName;
            auto callback = [this, name](const std::string& text, const std::string& dialog) {
                name ? ModifyNameCb(text, dialog) : FixReferrerCb(text, dialog);
            };
            if (auto* box = CInputBoxLayerColor::create(name ? kNameBox : kReferrerBox, name ? "rename" : "referee",
                                                        getLocalZOrder() + 1, callback)) {
                parent->addChild(box, getLocalZOrder() + 1);
            }
            break;
        }
        default:
            break;
    }
}

// Both requests go to the score server off the engine thread, so that a slow or silent server never holds a frame;
// the coins follow in the first frame after the server has accepted. One request of each kind at a time.
void CGainCoinLayer::ModifyNameCb(const std::string& text, const std::string&) {
    // Does nothing without a command interface, with an empty text, when a name is on record, or
    // while an earlier rename is still out.
    if (!CNetOper::GetInstance()->commandInterface() || isDone(kName) || text.empty() || m_nameAnswer.pending()) return;
    SUserInfo info;
    info.head.gameId = CGameBaseInfo::GetGameId();
    std::snprintf(info.head.deviceId, sizeof info.head.deviceId, "%s", tovalin::common::getDevId().c_str());
    info.head.userId = CGameBaseInfo::GetGameFlag();
    std::snprintf(info.userName, sizeof info.userName, "%s", text.c_str());
    // Taken from the filled field, not from `text`: `snprintf` cuts a long name to the field's
    // size, and the name saved later must be the one that was sent.
    m_strPendingName = info.userName;
    // The request works on its own copy of `info`, since this function has returned by the time
    // the server answers.
    m_nameAnswer.start([info]() mutable { return CNetOper::GetInstance()->ModifyUserNameNow(info); });
    schedule([this](float) { takeAnswers(); }, "ServerAnswers");
}

void CGainCoinLayer::FixReferrerCb(const std::string& text, const std::string&) {
    if (!allDigits(text) || isDone(kReferrer) || m_referrerAnswer.pending()) return;
    m_referrerAnswer.start([text] {
        SFixRefereeResult result;
        int status = CNetOper::GetInstance()->FixReferee(text.c_str(), result);
        // Joins two results into one number: a failed call gives its status, a completed one the
        // server's code. A status of 0 with a code of 3 gives 3, and `takeAnswers` pays for 0
        // alone.
        return status != 0 ? status : result.code;
    });
    schedule([this](float) { takeAnswers(); }, "ServerAnswers");
}

bool CGainCoinLayer::waitingForServer() const {
    return m_nameAnswer.pending() || m_referrerAnswer.pending();
}

void CGainCoinLayer::takeAnswers() {
    // Empty until the answer is there. `isDone` is asked again because a name may have been
    // recorded while the request was out; then neither the name nor the coins change.
    if (auto status = m_nameAnswer.take(); status && *status == 0 && !isDone(kName)) {
        // Saving the name is what makes `isDone(kName)` true, so a later rename request is refused
        // and brings no further coins.
        CGameBaseInfo::SaveGameUserName(m_strPendingName.c_str());
        MyUserHelper::getInstance()->changeUserGold(kNameCoins);
        markDone(dynamic_cast<engine::ui::Button*>(m_pLayoutBg->getChildByTag(kName)));
    }
    // The accepted referrer is on record already (that is what marks it done), so only the answer is asked.
    if (auto code = m_referrerAnswer.take(); code && *code == 0) {
        MyUserHelper::getInstance()->changeUserGold(kReferrerCoins);
        markDone(dynamic_cast<engine::ui::Button*>(m_pLayoutBg->getChildByTag(kReferrer)));
    }
    // The two requests share one timer, so it stops when both are finished and not after the first
    // answer.
    if (!waitingForServer()) unschedule("ServerAnswers");
}

}  // namespace ns_common
