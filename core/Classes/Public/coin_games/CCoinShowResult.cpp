/*
 * Builds the layer that shows how many coins a play won. `create` first notes which game's
 * pictures to use, then `init` builds the layer from them, and `setinfo` fills in the amount. The
 * close button and the scene's back key both end in menuPushCallback, which runs the game's
 * callback and then takes the layer away.
 */
#include "coin_games/CCoinShowResult.h"

#include <string>

#include "TovalinAd.h"
#include "dialogs/DialogKit.h"
#include "render/TextureCache.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace ns_common {
namespace {

struct Pictures {
    const char* background;
    const char* title;
};
constexpr Pictures kDialPictures{"CoinShowResult/CCSRbg.png", "CoinShowResult/ico_get_str.png"};
constexpr Pictures kMachinePictures{"CoinShowResult/CCSRbgTiger.png", "CoinShowResult/ico_get_tiger_str.png"};
// Shared by all layers of this kind. `create` must set it before `init` runs, because `init`
// receives only the z-order.
Pictures chosen = kDialPictures;

// shownAmount returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNothing;

}  // namespace

CCoinShowResult* CCoinShowResult::create(int zOrder, int kind) {
    if (kind == kMachine) chosen = kMachinePictures;
    if (kind == kDial) chosen = kDialPictures;
    return engine::make<CCoinShowResult>(zOrder);
}

bool CCoinShowResult::init(int zOrder) {
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 200})) return false;
    makeModal(this, 200);
    setLocalZOrder(zOrder);
    setName("CCoinShowResult");
    engine::Size size = getContentSize();
    if (engine::Sprite* background = engine::Sprite::create(chosen.background)) {
        background->setPosition(size.width / 2, size.height / 2 + 90);
        addChild(background, 10);
        engine::Size inner = background->getContentSize();
        if (engine::Sprite* hail = engine::Sprite::create("CoinShowResult/ico_ongratulation.png")) {
            hail->setPosition(inner.width / 2, 287);
            background->addChild(hail, 10);
        }
        if (engine::Sprite* title = engine::Sprite::create(chosen.title)) {
            // Anchored at its right edge, so titles of different widths all end at x 340.
            title->setAnchorPoint({1, 0.5f});
            title->setPosition(340, 110);
            background->addChild(title, 10);
        }
    }
    engine::TextureCache::instance().removeUnused();
    auto* close = engine::ui::MenuItemImage::create("CoinShowResult/CCSRrt.png", "CoinShowResult/CCSRrt.png",
                                                    [this](engine::Ref* sender) { menuPushCallback(sender); });
    close->setPosition(size.width / 2, size.height / 3 + 100);
    engine::ui::Menu* menu = engine::ui::Menu::createWithItems(close);
    menu->setPosition(0, 0);
    addChild(menu, 19);
    TovalinAd::showInterstitial(1);
    return true;
}

// The first call makes the label, later ones only change its text. If the label can't be made the
// pointer stays null, and the next call tries again.
void CCoinShowResult::setinfo(int coins) {
    std::string text = std::to_string(coins);
    if (m_pLabel) {
        m_pLabel->setString(text);
        return;
    }
    engine::Size size = getContentSize();
    // The tiles start at '0', so the text must be digits: '7' is tile 7, counting from 0.
    m_pLabel = engine::AtlasLabel::create(text, "CoinShowResult/CCSRlb.png", 17, 22, '0');
    if (!m_pLabel) return;
    m_pLabel->setScale(2);
    m_pLabel->setPosition(size.width / 2 + 138, size.height / 3 + 230);
    m_pLabel->setColor({220, 60, 60});
    addChild(m_pLabel, 19);
}

const std::string& CCoinShowResult::shownAmount() const {
    return m_pLabel ? m_pLabel->getString() : kNothing;
}

void CCoinShowResult::menuPushCallback(engine::Ref*) {
    // The layer may be the last owner of the game below it; keep it for the callback.
    engine::Handle<CCoinShowResult> keep(this);
    // Runs while the layer is still in the scene, and is given null rather than the layer.
    if (m_callback) m_callback(nullptr);
    removeFromParent();
}

}  // namespace ns_common
