/*
 * Shows a card that slides up from the bottom with an invitation to a room and a button per
 * messaging app. `init` stores the room and user and builds the widgets; `onEnter` then composes
 * the invitation or removes the layer if it cannot be offered. Choosing an installed app hands the
 * finished text to a `KRUFriendRoomShareSLayer` and closes this one.
 */
#include "promotion/KRUFriendRoomShareFLayer.h"

#include "BaseHelper.h"
#include "PubText.h"
#include "actions/Actions.h"
#include "dialogs/DialogKit.h"
#include "glue/PubGlue.h"
#include "glue/UrlCoding.h"
#include "input/TouchListener.h"
#include "promotion/KRUFriendRoomShareSLayer.h"
#include "scene/Director.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"

// These are widget names in the layout, and their order is the order of `m_pAppButtons`. The app
// id does not come from this index but from the button's tag.
const char* const g_cShareApp[2] = {"btn_weixin", "btn_QQ"};

namespace {
constexpr int kSimplifiedChinese = 1;
// The share text and link of the room invitation in the downloaded share configuration.
constexpr int kRoomShare = 2;
}  // namespace

bool KRUFriendRoomShareFLayer::init(int roomId, const std::string& userName) {
    if (!Layer::init()) return false;
    setName("KRUFriendRoomShareFLayer");
    m_nRoomId = roomId;
    m_strUserName = userName;
    initUI();
    return true;
}

void KRUFriendRoomShareFLayer::initUI() {
    engine::ui::Widget* root = engine::ui::LayoutReader::load("KRUShareFirstLayer.json");
    if (!root) return;
    root->setName("m_root");
    // The root's shade also dims the borders of a frame that keeps the design's aspect.
    root->setFullScreenDrawing(true);
    addChild(root);
    share_bg = engine::ui::LayoutReader::find<engine::ui::Layout>(root, "share_bg");
    if (!share_bg) return;

    m_pText = engine::ui::Text::create("", "", 24);
    m_pText->setPosition(360, 350);
    // Soft grey on the ink bubble that the card draws behind the invitation.
    m_pText->setTextColor({149, 148, 144});
    m_pText->setTextAreaSize({550, 170});
    m_pText->setTextHorizontalAlignment(engine::TextAlign::Center);
    m_pText->setTextVerticalAlignment(engine::TextVAlign::Center);
    share_bg->addChild(m_pText);

    for (int i = 0; i < 2; ++i) {
        m_pAppButtons[i] = engine::ui::LayoutReader::find<engine::ui::Button>(share_bg, g_cShareApp[i]);
        if (!m_pAppButtons[i]) continue;
        m_pAppButtons[i]->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { btnCallBack(sender, type); });
    }

    const engine::Size visible = engine::Director::instance().getVisibleSize();
    const engine::Size box = share_bg->getContentSize();
    // The card starts its full height below the screen and ends at height 0. A card 600 wide in a
    // view 720 wide keeps x at 60 throughout.
    share_bg->setPosition((visible.width - box.width) / 2, -box.height);
    share_bg->runAction(engine::MoveTo::create(0.1f, {(visible.width - box.width) / 2, 0}));

    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    addTouchListener(listener);
    ns_common::closeOnBackKey(this, [this] { removeFromParent(); });
}

void KRUFriendRoomShareFLayer::onEnter() {
    Layer::onEnter();
    // The layer has a parent by now, which it lacks during `init`, so it can remove itself. It may
    // be destroyed by that, hence the immediate return here and below.
    if (ns_common::languageCode() != kSimplifiedChinese) {
        removeFromParent();
        return;
    }
    const std::string share = PUB_KruShareContent(kRoomShare);
    // The length is in bytes and covers the configured text alone, without the room number and
    // link that are appended next.
    m_nShareTextLength = static_cast<int>(share.size());
    if (share.empty()) {
        tovalin::common::showToast("获取数据异常");
        removeFromParent();
        return;
    }
    // With the text "Join " and room 12 this gives "Join 12". The user name and room also travel
    // encoded in the link's `msg` parameter, which is joined with "&" and so relies on the
    // configured link already having a query.
    const std::string text = PUB_strformat("%s%d", share.c_str(), m_nRoomId);
    std::string message;
    encodeUrl(PUB_strformat("{username:'%s',roomid:'%d'}", m_strUserName.c_str(), m_nRoomId), message);
    const std::string link = PUB_KruShareUrl(kRoomShare) + "&msg=" + message;
    if (m_pText) m_pText->setString(text + " " + link);
}

std::string KRUFriendRoomShareFLayer::invitation() const {
    return m_pText ? m_pText->getString() : std::string();
}

void KRUFriendRoomShareFLayer::btnCallBack(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (!button) return;
    const AppID app = button->getTag();
    if (!PUB_IsInstallApp(app)) {
        tovalin::common::showToast("未安装该程序");
        return;
    }
    // The parent is fetched while this layer is still attached. The next layer takes the same
    // z-order and is added before this one is removed.
    engine::Node* parent = getParent();
    if (!parent) return;
    if (auto* next =
            KRUFriendRoomShareSLayer::create(app, m_nRoomId, m_strUserName, m_nShareTextLength, invitation())) {
        parent->addChild(next, getLocalZOrder());
    }
    removeFromParent();
}

bool KRUFriendRoomShareFLayer::onTouchBegan(engine::Touch*) {
    // Claiming the touch is what brings `onTouchEnded`, and with swallowing on it keeps the touch
    // from listeners below.
    return true;
}

void KRUFriendRoomShareFLayer::onTouchEnded(engine::Touch* touch) {
    if (!share_bg || !share_bg->getParent()) return;
    // The bounding box is expressed in the parent's coordinates, so the touch is converted to the
    // parent's space rather than the card's own. A release outside the card closes the layer.
    const engine::Vec2 at = share_bg->getParent()->convertToNodeSpace(touch->getLocation());
    if (!share_bg->getBoundingBox().contains(at)) removeFromParent();
}
