/*
 * Builds the dialog that hands a room invitation over to another app, and acts on its two buttons.
 * Set-up keeps the app id, the room and the text, loads the card from a JSON layout, centres its
 * panel and connects both buttons to one handler. Pasting fills the clipboard and the shared
 * intent before the app is opened; declining or the back key just closes the dialog.
 */
#include "promotion/KRUFriendRoomShareSLayer.h"

#include "PubText.h"
#include "dialogs/DialogKit.h"
#include "dialogs/TouchHandlers.h"
#include "glue/PubGlue.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"

namespace {
// The intent field the host reads is 128 bytes with its terminator.
constexpr size_t kIntentBytes = 127;
constexpr int kRoomShare = 2;
}  // namespace

std::string KRUFriendRoomShareSLayer::intentText(int roomId, const std::string& userName) {
    // Room 1234 and user Ann give type=2&msg={username:'Ann',roomid:'1234'}, which is 41 bytes.
    // The fixed part takes 34 of the 127, so name and room number together have 93 bytes.
    std::string text = PUB_strformat("type=%d&msg={username:'%s',roomid:'%d'}", kRoomShare, userName.c_str(), roomId);
    if (text.size() > kIntentBytes) text.resize(kIntentBytes);
    return text;
}

bool KRUFriendRoomShareSLayer::init(AppID app, int roomId, const std::string& userName, int shareTextLength,
                                    const std::string& text) {
    if (!Layer::init()) return false;
    setName("KRUFriendRoomShareSLayer");
    m_app = app;
    m_nRoomId = roomId;
    m_strUserName = userName;
    m_nShareTextLength = shareTextLength;
    m_strText = text;

    engine::ui::Widget* root = engine::ui::LayoutReader::load("KRUShareSecondLayer.json");
    if (!root) return true;
    root->setName("m_root");
    // The root's shade also dims the borders of a frame that keeps the design's aspect.
    root->setFullScreenDrawing(true);
    addChild(root);
    if (auto* panel = engine::ui::LayoutReader::find<engine::ui::Layout>(root, "share_bg2")) {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        const engine::Size box = panel->getContentSize();
        // Half of the leftover space goes on each side: a panel 660 wide in a visible width of 720
        // starts at x 30.
        panel->setPosition((visible.width - box.width) / 2, (visible.height - box.height) / 2);
        auto* message = engine::ui::Text::create(m_strText, "", 24);
        message->setPosition(330, 212);
        // Soft grey on the ink bubble that the card draws behind the invitation.
        message->setTextColor({149, 148, 149});
        message->setTextAreaSize({550, 170});
        message->setTextHorizontalAlignment(engine::TextAlign::Center);
        message->setTextVerticalAlignment(engine::TextVAlign::Center);
        panel->addChild(message);
        // Both buttons share one listener, and btnCallBack tells them apart by these names, so a
        // rename in the layout has to be made in both places.
        for (const char* name : {"btn_noSharing", "btn_paste"}) {
            if (auto* button = engine::ui::LayoutReader::find<engine::ui::Button>(panel, name)) {
                button->addTouchEventListener(
                    [this](engine::Ref* sender, engine::ui::TouchEventType type) { btnCallBack(sender, type); });
            }
        }
    }
    // Faint rules between the dialog's title and its two buttons.
    engine::DrawNode* rules = engine::DrawNode::create();
    const engine::Color4F faint{1.0f, 1.0f, 1.0f, 0.2f};
    rules->drawSegment({30, 515}, {690, 515}, 0.5f, faint);
    rules->drawSegment({355, 515}, {355, 440}, 0.5f, faint);
    root->addChild(rules);

    ns_common::listenTouches(this);
    ns_common::closeOnBackKey(this, [this] { removeFromParent(); });
    return true;
}

void KRUFriendRoomShareSLayer::btnCallBack(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    auto* widget = dynamic_cast<engine::Node*>(sender);
    if (!widget) return;
    if (widget->getName() == "btn_paste") {
        // The clipboard and the intent are filled first, because the opened app may look for them
        // as soon as it comes to the front.
        copyMsgToClipboard(m_strText.c_str());
        PUB_SetGlobelIntent(intentText(m_nRoomId, m_strUserName));
        PUB_OpenApp(m_app);
    } else if (widget->getName() != "btn_noSharing") {
        // A sender with any other name leaves the dialog open.
        return;
    }
    // Removal comes last: the parent may hold the last reference to this layer, so no member is
    // used after it.
    removeFromParent();
}

bool KRUFriendRoomShareSLayer::onTouchBegan(engine::Touch*) {
    return true;
}
