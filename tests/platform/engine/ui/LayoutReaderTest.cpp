#include <gtest/gtest.h>

#include "UiStage.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace engine::ui {
namespace {

constexpr const char* kScreen = R"({"version": 1, "root": {"type": "Layout", "name": "root", "size": [720, 1280],
  "children": [
    {"type": "Button", "name": "btn_pause", "tag": 5, "position": [650, 1200], "image": "pause.png"},
    {"type": "Layout", "name": "pl_level", "position": [20, 1100], "backgroundImage": "panel.png", "visible": false,
     "children": [
       {"type": "ImageView", "name": "level_str", "position": [50, 30], "image": "missing.png"},
       {"type": "TextAtlas", "name": "level_num", "position": [150, 30], "text": "7", "atlas": "digits.png",
        "cellWidth": 17, "cellHeight": 22}]},
    {"type": "ScrollView", "name": "list", "size": [720, 400], "innerSize": [720, 900],
     "children": [{"type": "Text", "name": "first_row", "text": "Hello", "position": [360, 850]}]},
    {"type": "PageView", "name": "pages", "size": [720, 300], "position": [0, 500],
     "children": [{"type": "Layout", "name": "page0"}, {"type": "Layout", "name": "page1"}]}
  ]}})";

TEST(LayoutReader, BuildsTheTreeWithItsNamesTagsAndPictureSizes) {
    UiStage stage;
    // The pictures have to exist before the load, which takes sizes from them. The digits picture
    // is 170 wide, ten cells of 17.
    stage.picture("pause.png", 88, 88);
    stage.picture("panel.png", 300, 60);
    stage.picture("digits.png", 170, 22);
    bool loaded = false;
    Widget* root = LayoutReader::load(stage.file("Main.json", kScreen), &loaded);
    ASSERT_TRUE(loaded);
    stage.scene()->addChild(root);

    auto* pause = LayoutReader::find<Button>(root, "btn_pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(LayoutReader::findByTag(root, 5), pause);
    EXPECT_EQ(pause->getContentSize(), Size(88, 88));
    // The file says nothing about touch; a button takes it by default.
    EXPECT_TRUE(pause->isTouchEnabled());

    auto* panel = LayoutReader::find<Layout>(root, "pl_level");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(300, 60));  // from its background
    EXPECT_EQ(panel->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FALSE(panel->isVisible());
    auto* word = LayoutReader::find<ImageView>(root, "level_str");
    ASSERT_NE(word, nullptr);
    EXPECT_TRUE(word->loadFailed());  // a missing picture leaves an empty widget in a whole tree
    // The number sits under the hidden panel, so lookups must reach into invisible branches too.
    EXPECT_EQ(LayoutReader::find<TextAtlas>(root, "level_num")->getString(), "7");

    auto* list = LayoutReader::find<ScrollView>(root, "list");
    ASSERT_NE(list, nullptr);
    // The inner container is 900 high in a view of 400, and y grows upwards: 400 - 900 = -500
    // brings the two top edges together.
    EXPECT_EQ(list->getInnerContainerPosition().y, -500);  // opens at its top
    auto* row = LayoutReader::find<Text>(root, "first_row");
    ASSERT_NE(row, nullptr);
    // Children listed under a scroll view go into its inner container, or they would not move with
    // the scrolling.
    EXPECT_EQ(row->getParent(), list->getInnerContainer());

    auto* pages = LayoutReader::find<PageView>(root, "pages");
    ASSERT_NE(pages, nullptr);
    // Children of a page view become its pages, in file order.
    EXPECT_EQ(pages->getPageCount(), 2u);
    EXPECT_EQ(pages->getPage(1)->getName(), "page1");
    EXPECT_EQ(LayoutReader::findByName(root, "nothing"), nullptr);
}

TEST(LayoutReader, AMissingOrDamagedFileGivesOneLogLineAndAnEmptyLayout) {
    UiStage stage;
    // Valid JSON whose opacity is a word, so it fails in the layout reading and not in the JSON
    // parsing.
    stage.file("Broken.json", R"({"root": {"type": "Layout", "opacity": "full"}})");
    for (const char* path : {"Nowhere.json", "Broken.json"}) {
        int missedBefore = missingAssetCount();
        // Starts as true so that the load has to clear it; an untouched flag would fail the check.
        bool loaded = true;
        Widget* root = LayoutReader::load(path, &loaded);
        // A failed load still gives a widget, so a caller can add it and search it; the searches
        // then return null.
        ASSERT_NE(root, nullptr) << path;
        EXPECT_FALSE(loaded) << path;
        EXPECT_EQ(root->getChildrenCount(), 0u);
        EXPECT_EQ(LayoutReader::findByName(root, "btn_pause"), nullptr);
        EXPECT_EQ(missingAssetCount(), missedBefore + 1) << path;
    }
}

}  // namespace
}  // namespace engine::ui
