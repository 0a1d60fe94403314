/*
 * Asks the player for a comment, with a yes that opens the host's comment function and a no that
 * just closes. The view comes from a layout file when one exists and is otherwise built in code
 * from language-dependent pictures. Both routes end in the same two menu handlers, so a change to
 * what yes or no does belongs there.
 */
#include "dialogs/PellisReputationLayer.h"

#include "BaseHelper.h"
#include "dialogs/TouchHandlers.h"
#include "input/EventDispatcher.h"
#include "input/TouchListener.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "ui/LayoutReader.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kLayoutFile = "GameReputationLayer.json";
// The host's plain language number for Chinese; every other language gets the English pictures.
constexpr int kPlainChinese = 1;

}  // namespace

std::string PellisReputationLayer::picture(const std::string& base, bool yes) {
    std::string name = base;
    // The second yes picture is used once a comment has been counted or comments are limited. With
    // a count of 1 and language 1, the base pass_barrier_reputation_yes gives
    // pellis_reputation/pass_barrier_reputation_yes2_zh.png; with a count of 0 and no limit the 2
    // is left out.
    if (yes && (tovalin::common::getCommentCount() > 0 || tovalin::common::isLimitComment())) name += "2";
    const int language = tovalin::common::getSystemLanguage();
    name += language == kPlainChinese ? "_zh" : "_en";
    return "pellis_reputation/" + name + ".png";
}

bool PellisReputationLayer::init() {
    if (!engine::Layer::init()) return false;
    if (engine::Files::instance().exists(kLayoutFile)) {
        initUIView();
    } else {
        initView();
    }
    m_listener = ns_common::listenTouches(this);
    return true;
}

// Claims every touch that reaches it, wherever it lands.
bool PellisReputationLayer::onTouchBegan(engine::Touch*) {
    return true;
}

PellisReputationLayer::~PellisReputationLayer() = default;

void PellisReputationLayer::initUIView() {
    engine::ui::Widget* root = engine::ui::LayoutReader::load(kLayoutFile);
    if (!root) return;
    addChild(root);
    using Handler = void (PellisReputationLayer::*)(engine::Ref*, engine::ui::TouchEventType);
    // Looks through the root's direct children only, so a widget nested deeper in the layout is
    // not found. The names in the layout must match those passed below exactly, or the button
    // stays without a handler.
    auto bind = [root, this](const char* name, Handler handler) {
        for (engine::Node* child : root->getChildren()) {
            auto* widget = dynamic_cast<engine::ui::Widget*>(child);
            if (!widget || widget->getName() != name) continue;
            widget->setTouchEnabled(true);
            // The handler is captured by value because the listener outlives this function.
            widget->addTouchEventListener([this, handler](engine::Ref* sender, engine::ui::TouchEventType type) {
                (this->*handler)(sender, type);
            });
        }
    };
    bind("img_confirm", &PellisReputationLayer::confirmCallback);
    bind("img_cancel", &PellisReputationLayer::cancelCallback);
}

void PellisReputationLayer::initView() {
    auto& director = engine::Director::instance();
    engine::Size v = director.getVisibleSize();
    float oy = director.getVisibleOrigin().y;
    engine::ColorLayer* shade = engine::ColorLayer::create({10, 10, 10, 160}, v.width, v.height);
    // The shade goes behind the background at -1, and the menu goes above both at 1.
    addChild(shade, -1);
    if (engine::Sprite* bg = engine::Sprite::create(picture("pass_barrier_reputation_bg", false))) {
        bg->setPosition(v.width / 2, v.height / 2);
        addChild(bg);
    }
    auto* yes = engine::ui::MenuItemImage::create(picture("pass_barrier_reputation_yes", true), "",
                                                  [this](engine::Ref* sender) { menuYesCallback(sender); });
    auto* no = engine::ui::MenuItemImage::create(picture("pass_barrier_reputation_no", false), "",
                                                 [this](engine::Ref* sender) { menuNoCallback(sender); });
    // Only items whose picture could be made go into the menu, so one missing picture does not
    // take the other button away.
    std::vector<engine::ui::MenuItem*> items;
    if (yes) {
        // Yes stands 100 below no: with a view 1000 high and an origin of 0 they are at y 364 and
        // 464.
        yes->setPosition(v.width / 2, v.height / 2 + oy - 136);
        items.push_back(yes);
    }
    if (no) {
        no->setPosition(v.width / 2, v.height / 2 + oy - 36);
        items.push_back(no);
    }
    if (auto* menu = engine::ui::Menu::create(items)) {
        // With the menu at the origin, the item positions above count as positions in this layer.
        menu->setPosition(0, 0);
        addChild(menu, 1);
    }
}

void PellisReputationLayer::confirmCallback(engine::Ref* sender, engine::ui::TouchEventType type) {
    // A widget reports the other stages of a touch here too; acting on the release alone answers
    // once per press.
    if (type == engine::ui::TouchEventType::Ended) menuYesCallback(sender);
}

void PellisReputationLayer::cancelCallback(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) menuNoCallback(sender);
}

void PellisReputationLayer::menuYesCallback(engine::Ref*) {
    // The host is called first and the removal comes last, since the layer may be gone after it.
    tovalin::common::showComment();
    removeFromParent();
}

void PellisReputationLayer::menuNoCallback(engine::Ref*) {
    removeFromParent();
}
