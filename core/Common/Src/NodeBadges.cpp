/*
 * Attaches small overlays to existing nodes: a dot or an icon at the upper right corner, or a logo
 * that can be tapped. A dot or icon sits in a clear layer of its own, which badgeLayer adds to the
 * node, while the logo's menu is added to the node directly. The creators return the new object,
 * or null when the node or the picture is not there.
 */
#include "BaseHelper.h"
#include "BaseHelperAndroid.h"
#include "scene/ColorLayer.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"

namespace tovalin::common {
namespace {

// A transparent layer over the node's whole box, which the badge sits in.
engine::ColorLayer* badgeLayer(engine::Node* node) {
    engine::Size size = node->getBoundingBox().size;
    auto* layer = engine::ColorLayer::create({0, 0, 0, 0}, size.width, size.height);
    layer->setPosition(0, 0);
    layer->setAnchorPoint({0, 0});
    node->addChild(layer);
    return layer;
}

}  // namespace

void nodeClearUp(engine::Node* node) {
    if (node) node->removeFromParent();
}

engine::DrawNode* createDotOnNode(engine::Node* node, float radius, const engine::Color4F& colour) {
    if (!node) return nullptr;
    engine::Size size = node->getBoundingBox().size;
    auto* dot = engine::DrawNode::create();
    // The centre lies one radius inside both edges, so the dot touches them: a 100 by 40 box with
    // radius 5 puts it at (95, 35).
    dot->drawDot({size.width - radius, size.height - radius}, radius, colour);
    badgeLayer(node)->addChild(dot);
    return dot;
}

engine::Sprite* createIconOnNode(engine::Node* node, const char* file) {
    if (!node || !file) return nullptr;
    engine::Size size = node->getBoundingBox().size;
    auto* icon = engine::Sprite::create(file);
    // Checked before badgeLayer runs, so a picture that fails to load leaves no empty layer on the
    // node.
    if (!icon) return nullptr;
    icon->setAnchorPoint({0.5f, 0.5f});
    // The icon is centred on the corner itself, so part of it reaches beyond the box.
    icon->setPosition(size.width, size.height);
    badgeLayer(node)->addChild(icon);
    return icon;
}

}  // namespace tovalin::common

namespace tovalin::common::android {

engine::ui::Menu* createPubLogo(engine::Node* node, engine::Vec2 position, engine::Size box, int z,
                                engine::Vec2 anchor) {
    constexpr const char* kLogo = "PubLogo.png";
    if (!node || !engine::Files::instance().exists(kLogo)) return nullptr;
    auto* item = engine::ui::MenuItemImage::create(kLogo, kLogo, [](engine::Ref*) { logClickCallback(); });
    if (!item) return nullptr;
    engine::Size size = item->getContentSize();
    // The smaller ratio fits the whole logo into the box and keeps its proportions: 200 by 100 in
    // a box of 100 by 100 gives 0.5, so 100 by 50. The test guards the division against an empty
    // size.
    if (size.width > 0 && size.height > 0) item->setScale(std::min(box.width / size.width, box.height / size.height));
    auto* menu = engine::ui::Menu::createWithItems(item);
    menu->setPosition(position);
    menu->setAnchorPoint(anchor);
    node->addChild(menu, z);
    return menu;
}

}  // namespace tovalin::common::android
