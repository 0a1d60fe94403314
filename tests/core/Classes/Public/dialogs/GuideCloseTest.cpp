#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "dialogs/CGuideUI.h"
#include "scene/Node.h"
#include "storage/Files.h"
#include "support/TempDir.h"

// Every game's guide callback removes the guide and then goes on with its own captures: the guide must outlive it.
TEST(GuideClose, TheLastPageCallbackMayRemoveTheGuide) {
    support::TempDir dir;
    engine::Files::instance().setResourceRoot(dir.path().string() + "/");
    engine::Files::instance().setSearchPaths({""});
    engine::Files::makeFolders(dir.file("one/"));
    std::ofstream(dir.file("one/1.png")) << "not decoded in this check";
    engine::Node* owner = engine::Node::create();
    owner->retain();
    auto closed = std::make_shared<int>(0);
    CGuideUI* guide = CGuideUI::create(
        "one",
        [owner, closed] {
            owner->removeAllChildren();
            ++*closed;
        },
        "png", "");
    ASSERT_NE(guide, nullptr);
    owner->addChild(guide);
    guide->touchEventLayout();
    EXPECT_EQ(*closed, 1);
    EXPECT_TRUE(owner->getChildren().empty());
    owner->release();
}
