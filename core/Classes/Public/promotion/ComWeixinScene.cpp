/*
 * Shows an account page as a pushed scene: `ComWeixinScene` supplies the scene and the back key,
 * and `ComWeixin` is the white layer on it that holds the pictures, the name and the buttons. Both
 * buttons report to `touchEventItem` with a code. The account name is fetched once while the page
 * is built and kept in `m_strName` for the copy button.
 */
#include "promotion/ComWeixinScene.h"

#include "BaseHelper.h"
#include "dialogs/DialogKit.h"
#include "dialogs/TouchHandlers.h"
#include "glue/PubGlue.h"
#include "input/KeyListener.h"
#include "online/KruCommonParamGet.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "storage/KeyValueStore.h"
#include "ui/Text.h"

namespace ns_common {

engine::ui::Button* ComWeixinScene::createWeixinBtn(engine::Node*, engine::Vec2, int, bool, const char*) {
    return nullptr;
}

void ComWeixinScene::weixinClickCallback() {
    if (ComWeixinScene* scene = create()) engine::Director::instance().pushScene(scene);
    auto& store = engine::KeyValueStore::instance();
    // The flag is kept in the key-value store and reads as false until it is set, so later calls
    // skip the event.
    if (!store.getBool("wechat_gift", false)) {
        tovalin::common::onEvent("wechat_gift");
        store.setBool("wechat_gift", true);
    }
}

bool ComWeixinScene::init() {
    if (!CBaseScene::init()) return false;
    // Without the layer the scene is still valid and can be left with the back key.
    if (ComWeixin* page = ComWeixin::create(getLocalZOrder() + 1)) addChild(page, getLocalZOrder() + 1);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    return true;
}

void ComWeixinScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode == engine::kKeyBack || keyCode == engine::kKeyBackspace) engine::Director::instance().popScene();
}

bool ComWeixin::init(int zOrder) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 255})) return false;
    setLocalZOrder(zOrder);
    setOpacity(255);
    setFullScreenDrawing(true);
    setName("CWeixin");
    engine::Size visible = engine::Director::instance().getVisibleSize();
    // The contents are placed for an upright view, for example at height 1200. In a view at least
    // as wide as it is high, the layer stays plain white.
    if (visible.width < visible.height) initUI();
    ns_common::listenTouches(this);
    return true;
}

void ComWeixin::initUI() {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    if (engine::Sprite* background = engine::Sprite::create("com_weixin/bg.png")) {
        background->setPosition(visible.width / 2, visible.height / 2);
        // This holds for a view of exactly 3:4. At 960 by 1280 both sides are 320, and the picture
        // is widened by a third; at 720 by 1280 they are 240 and 320, and it keeps its width.
        if (visible.width / 3 == visible.height * 0.25f) background->setScaleX(4.0f / 3);
        background->setFullScreenDrawing(true);
        addChild(background, 1);
    }
    auto handler = [this](int code) { touchEventItem(code); };
    addButton(this, "com_weixin/return.png", {80, 1200}, kReturn, 2, handler);
    if (engine::Sprite* coin = engine::Sprite::create("com_weixin/coin.png")) {
        coin->setPosition(visible.width / 2, 920);
        addChild(coin, 2);
    }
    addButton(this, "com_weixin/copy.png", {visible.width / 2, 660}, kCopy, 2, handler);
    std::string picture;
    // This must precede the text below, which shows `m_strName`. `picture` is the path for the
    // code sprite, which is left out if it cannot be created.
    KruCommonParamGet::getInstance()->getWeixinInfo(m_strName, picture);
    engine::ui::Text* name = engine::ui::Text::create(m_strName, "", 40);
    name->setTextColor({40, 100, 200});
    name->setPosition(visible.width / 2, 740);
    addChild(name, 2);
    if (engine::Sprite* code = engine::Sprite::create(picture)) {
        code->setPosition(visible.width / 2, 300);
        addChild(code, 2);
    }
}

void ComWeixin::touchEventItem(int code) {
    if (code == kCopy) {
        copyMsgToClipboard(m_strName.c_str());
    } else if (code == kReturn) {
        // Removal can destroy this layer, so nothing after it may touch a member; the director
        // call does not.
        removeFromParent();
        engine::Director::instance().popScene();
    }
}

}  // namespace ns_common
