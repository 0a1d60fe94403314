/*
 * Builds both score panels in one loop, each a titled container whose digits start at 0, and hands
 * the digits back for updating.
 */
#include "shared/ScorePanels.h"

#include "scene/AtlasLabel.h"
#include "scene/Sprite.h"

std::array<engine::AtlasLabel*, 2> ScorePanels::add(engine::Node* parent, float left, float bottom) {
    const char* const titles[2] = {"StackGame/CTGhighscore.png", "StackGame/CTGcurscore.png"};
    std::array<engine::AtlasLabel*, 2> labels{};
    for (int tag = 0; tag < 2; ++tag) {
        auto* panel = engine::Node::create();
        panel->setContentSize({290, 60});
        panel->setTag(tag);
        // The best panel sits at `bottom` and the current one below it: with `bottom` 1000 they
        // stand at 1000 and 940.
        panel->setPosition(left, bottom - 60 * tag);
        parent->addChild(panel, 1);
        auto* title = engine::Sprite::create(titles[tag]);
        title->setAnchorPoint({0, 0.5f});
        title->setPosition(20, 30);
        panel->addChild(title);
        auto* label = engine::AtlasLabel::create("0", "common/number2.png", 24, 34, '0');
        label->setName("TextScore");
        label->setAnchorPoint({0, 0.5f});
        // The digits start 20 past the title's right edge, so their place follows the picture's
        // width.
        label->setPosition(20 + title->getContentSize().width + 20, 30);
        panel->addChild(label);
        labels[tag] = label;
    }
    return labels;
}
