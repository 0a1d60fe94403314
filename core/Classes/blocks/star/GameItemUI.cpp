/*
 * A modal dialog that offers one game item with its price and the player's gold, and runs the
 * caller's action on confirmation. getInstance() builds it hidden under a parent, showGameItem()
 * or showGameItem2() fills it and makes it visible, and the buttons hide it again. Widgets are
 * looked up by name in a layout file and may be null, so each use is guarded.
 */
#include "star/GameItemUI.h"

#include <cstring>

#include "UserHelper.h"
#include "input/TouchListener.h"
#include "player/MyUserHelper.h"
#include "scene/Director.h"
#include "shared/BlocksText.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"

const char* gp_item_shiyong = "CashGift/CGLbtok.png";
const char* gp_item_quxiao = "CashGift/CGLbtno.png";

namespace {

// A null root gives null, so a layout that failed to load leaves every widget pointer null instead
// of crashing the lookups.
template <class T>
T* find(engine::Node* root, const char* name) {
    return root ? engine::ui::LayoutReader::find<T>(root, name) : nullptr;
}

// Acts on the end of a touch, not its start, and skips a null widget. The action is moved into the
// listener, which owns it from then on.
void onEnded(engine::ui::Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener([action = std::move(action)](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) action();
    });
}

}  // namespace

// Despite the name, nothing is shared: each call creates another dialog and adds it to `parent`,
// which must not be null. Callers should keep the pointer to show it again.
GameItemUI* GameItemUI::getInstance(engine::Node* parent) {
    GameItemUI* dialog = create();
    if (!dialog) return nullptr;
    dialog->setPosition(0, 0);
    parent->addChild(dialog, 100);
    return dialog;
}

bool GameItemUI::init() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    if (!ColorLayer::init(engine::Color4B{0, 0, 0, 192}, size.width, size.height)) return false;
    initUI();
    // Modal while shown: every touch stops here, and only the buttons act on it.
    auto* touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    // A hidden dialog stays in the scene, so it must refuse touches or it would block everything
    // beneath it.
    touches->onTouchBegan = [this](engine::Touch*) { return isVisible(); };
    addTouchListener(touches);
    return true;
}

void GameItemUI::initUI() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    layout = engine::ui::LayoutReader::load("GameItemLayer.json");
    if (layout) {
        // Only x is computed, and y stays as the layout file has it: a 600 wide layout on a 640
        // wide screen goes to x 20.
        layout->setPosition(size.width / 2 - layout->getContentSize().width / 2, layout->getPosition().y);
        addChild(layout);
    }
    titleText = find<engine::ui::Text>(layout, "txt_item_title");
    infoText = find<engine::ui::Text>(layout, "txt_item_info");
    memoText = find<engine::ui::Text>(layout, "txt_item_memo");
    priceText = find<engine::ui::Text>(layout, "txt_item_price");
    goldText = find<engine::ui::Text>(layout, "txt_user_gold");
    itemImage = find<engine::ui::ImageView>(layout, "img_item");
    okButton = find<engine::ui::Button>(layout, "btn_ok");
    cancelButton = find<engine::ui::Button>(layout, "btn_cancel");
    if (auto* description = find<engine::ui::Text>(layout, "txt_description")) description->setVisible(false);
    // The ad facade has no offer wall, so the footnote that would open it stays hidden.
    if (memoText) memoText->setVisible(false);
    if (okButton) okButton->loadTextureNormal(gp_item_shiyong);
    if (cancelButton) cancelButton->loadTextureNormal(gp_item_quxiao);
    onEnded(okButton, [this] { okCallBack(); });
    onEnded(cancelButton, [this] { cancelCallback(); });
    setVisible(false);
}

void GameItemUI::showGameItem(const GAME_ITEM& item, const char* price, std::function<void()> confirm) {
    showGameItem2(item.name, item.info, item.memo, item.icon, price, std::move(confirm));
}

void GameItemUI::showGameItem2(const char* name, const char* info, const char* memo, const char* icon,
                               const char* price, std::function<void()> confirm) {
    if (titleText) titleText->setString(name ? name : "");
    if (infoText) {
        infoText->setString(info ? info : "");
        // strlen counts bytes, not characters: 15 Chinese characters in UTF-8 are 45 bytes and
        // already get the taller area, while 44 plain letters do not.
        infoText->setTextAreaSize(memo && std::strlen(memo) > 44 ? engine::Size{500, 225} : engine::Size{500, 180});
    }
    if (memoText) memoText->setString(memo ? memo : "");
    if (priceText) priceText->setString(price ? price : "");
    // Read on every showing, so the amount follows gold won or spent since the last one.
    if (goldText) goldText->setString(std::to_string(ns_common::MyUserHelper::getInstance()->getTotalUserGold()));
    // With a null or empty icon the picture from the previous showing stays.
    if (itemImage && icon && *icon) itemImage->loadTexture(icon);
    onConfirm = std::move(confirm);
    setVisible(true);
}

void GameItemUI::okCallBack() {
    // A second press that arrives once the dialog is hidden must not run the action again.
    if (!isVisible()) return;
    // Hidden first, so that an item that opens a dialog of its own is not covered by this one.
    auto confirm = onConfirm;
    hiddenUI();
    if (confirm) confirm();
}

// The stored action is not run; the next showing replaces it.
void GameItemUI::cancelCallback() {
    hiddenUI();
}

void GameItemUI::goldCallback() {
    UserHelper::showGoldGet();
    hiddenUI();
}
