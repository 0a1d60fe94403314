// A clipping layout keeps exactly the pixels whose centres lie in its box, whether the box is cut by the scissor (on
// pixel edges) or by a stencil (anywhere else), nested or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "render/Renderer.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Scene.h"
#include "support/DrivenApp.h"
#include "ui/Layout.h"

namespace {

using namespace engine;

struct Box {
    float x, y, width, height;
};

ui::Layout* clipping(const Box& box) {
    auto* layout = ui::Layout::create();
    layout->setClippingEnabled(true);
    layout->setContentSize({box.width, box.height});
    layout->setPosition(box.x, box.y);
    return layout;
}

// Window pixels, one a design unit, whose centres lie inside both boxes.
bool inside(const Box& box, int x, int y) {
    const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
    return cx > box.x && cx < box.x + box.width && cy > box.y && cy < box.y + box.height;
}

TEST(LayoutClip, KeepsThePixelsWhoseCentresLieInItsBox) {
    ASSERT_TRUE(support::startDrivenApp(720, 1280));
    struct Case {
        std::string name;
        Box outer;
        Box inner;                   // in window units; a width of 0 for none
        bool stencilInside = false;  // a clip node's stencil within the inner box as well
    };
    const Case cases[] = {
        {"on pixel edges", {100, 200, 300, 400}, {}},
        {"between pixel edges", {100.3f, 200.7f, 300.2f, 399.6f}, {}},
        {"nested, both on pixel edges", {100, 200, 300, 400}, {250, 150, 300, 200}},
        {"nested, the inner between edges", {100, 200, 300, 400}, {250.4f, 150, 300, 200.25f}},
        {"a stencil inside", {100, 200, 300, 400}, {250, 150, 300, 200}, true},
    };
    auto& director = Director::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* scene = Scene::create();
        ui::Layout* outer = clipping(c.outer);
        scene->addChild(outer);
        Node* holder = outer;
        if (c.inner.width > 0) {
            ui::Layout* inner = clipping({c.inner.x - c.outer.x, c.inner.y - c.outer.y, c.inner.width, c.inner.height});
            outer->addChild(inner);
            holder = inner;
            if (c.stencilInside) {
                // Keeps the left half of the inner box.
                auto* stencil = DrawNode::create();
                stencil->drawTriangle({0, 0}, {c.inner.width / 2, 0}, {0, c.inner.height}, {1, 1, 1, 1});
                stencil->drawTriangle({c.inner.width / 2, 0}, {c.inner.width / 2, c.inner.height}, {0, c.inner.height},
                                      {1, 1, 1, 1});
                auto* clip = ClipNode::create(stencil);
                inner->addChild(clip);
                holder = clip;
            }
        }
        // Colour over the whole window, wherever its holder stands.
        auto* colour = ColorLayer::create({200, 80, 40, 255}, 720, 1280);
        colour->setPosition(-holder->convertToWorldSpace({0, 0}).x, -holder->convertToWorldSpace({0, 0}).y);
        holder->addChild(colour);
        director.replaceScene(scene);
        AppRunner::instance().step(0.1, false);
        director.invalidateDrawing();
        ASSERT_TRUE(director.drawSceneIfChanged());
        const std::vector<unsigned char> frame = director.renderer()->readPixels(0, 0, 720, 1280);
        Box kept = c.inner.width > 0 ? c.inner : c.outer;
        if (c.stencilInside) kept.width /= 2;
        size_t wrong = 0;
        for (int y = 0; y < 1280; ++y) {
            for (int x = 0; x < 720; ++x) {
                const bool shown = frame[(size_t(1279 - y) * 720 + x) * 4] == 200;
                wrong += shown != (inside(c.outer, x, y) && inside(kept, x, y));
            }
        }
        EXPECT_EQ(wrong, 0u);
    }
    support::stopDrivenApp();
}

}  // namespace
