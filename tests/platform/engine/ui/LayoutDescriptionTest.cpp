/*
 * Hands JSON texts to parseLayout and checks what comes back: either a document whose root holds
 * the nested widget descriptions, or no document and an error that tells what was wrong. Only
 * descriptions are examined here; no widget is built, and the pictures named in the texts are not
 * supplied.
 */
#include "ui/LayoutDescription.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(LayoutDescription, ReadsATreeWithKindDefaultsAndEveryFamilyOfKeys) {
    auto result = parseLayout(R"({
      "version": 1, "designSize": [720, 1280],
      "root": {"type": "Layout", "name": "root", "size": [720, 1280], "backgroundColor": [10, 20, 30],
               "backgroundOpacity": 128, "clip": true,
        "children": [
          {"type": "Button", "name": "btn_pause", "tag": 7, "position": [60, 1080], "image": "main/ico_stop.png",
           "pressedScale": false, "text": "Go", "fontSize": 30, "scale": 1.5},
          {"type": "TextAtlas", "name": "level_num", "text": "12", "atlas": "n.png", "cellWidth": 17,
           "cellHeight": 22, "firstChar": "0", "anchor": [0, 0.5]},
          {"type": "ScrollView", "name": "list", "direction": "horizontal", "innerSize": [1400, 136],
           "children": [{"type": "CheckBox", "image": "box.png", "markImage": "mark.png", "selected": true}]}
        ]}
    })");
    // Stops the test here on a refusal, since the next line dereferences the document.
    ASSERT_TRUE(result.document) << result.error;
    const WidgetDescription& root = result.document->root;
    EXPECT_EQ(root.kind, WidgetKind::Layout);
    EXPECT_EQ(root.anchor.x, 0);  // layouts stand on their corner
    ASSERT_TRUE(root.backgroundColor);
    EXPECT_EQ(root.backgroundColor->b, 30);
    EXPECT_EQ(root.backgroundOpacity, 128);
    // The children keep the order of the file, and the checks below reach them by index, so the
    // count has to hold first.
    ASSERT_EQ(root.children.size(), 3u);

    const WidgetDescription& button = root.children[0];
    EXPECT_EQ(button.kind, WidgetKind::Button);
    EXPECT_EQ(button.tag, 7);
    EXPECT_EQ(button.anchor.x, 0.5f);  // everything else on its centre
    EXPECT_FALSE(button.pressedScale);
    EXPECT_EQ(button.scale.x, 1.5f);
    // A single number for the scale applies to both axes.
    EXPECT_EQ(button.scale.y, 1.5f);

    const WidgetDescription& atlas = root.children[1];
    EXPECT_EQ(atlas.cellWidth, 17);
    EXPECT_EQ(atlas.anchor.x, 0);
    EXPECT_EQ(atlas.anchor.y, 0.5f);

    const WidgetDescription& scroll = root.children[2];
    EXPECT_EQ(scroll.direction, ScrollDirection::Horizontal);
    EXPECT_EQ(scroll.innerSize.x, 1400);
    ASSERT_EQ(scroll.children.size(), 1u);
    EXPECT_TRUE(scroll.children[0].selected);
}

TEST(LayoutDescription, RefusesDamagedFilesWithTheirPlace) {
    struct Case {
        const char* json;
        // A fragment the error must contain. For a bad key it includes the path from the root, as
        // in root.children[0].opacity, so the culprit can be found in a large file.
        const char* mentions;
    } cases[] = {
        {"", "not JSON"},
        {R"({"root": {"type": "Layout"},)", "not JSON"},
        {"[1, 2]", "one object"},
        {R"({"version": 1})", "no root"},
        {R"({"version": 2, "root": {"type": "Layout"}})", "version"},
        {R"({"root": {"type": "Slider"}})", "Slider"},
        {R"({"root": {"name": "x"}})", "type"},
        {R"({"root": {"type": "Layout", "colour": [1, 2, 3]}})", "root.colour: unknown key"},
        {R"({"root": {"type": "Layout", "children": [{"type": "Text", "opacity": 300}]}})", "root.children[0].opacity"},
        {R"({"root": {"type": "Layout", "size": [-1, 5]}})", "negative"},
        {R"({"root": {"type": "Layout", "position": [1e30, 0]}})", "out of range"},
        {R"({"root": {"type": "TextAtlas", "atlas": "a.png", "cellWidth": 0, "cellHeight": 2}})", "cell size"},
        {R"({"root": {"type": "Layout", "children": {"type": "Text"}}})", "list of widgets"},
        {R"({"root": {"type": "ScrollView", "direction": "diagonal"}})", "diagonal"},
    };
    // One fault is enough to lose the whole document, even in a nested child: an opacity of 300 on
    // a single Text refuses its parent too.
    for (const Case& c : cases) {
        auto result = parseLayout(c.json);
        EXPECT_FALSE(result.document) << c.json;
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << c.json << " gave: " << result.error;
    }
}

TEST(LayoutDescription, RefusesNestingBeyondTheLimitWithoutExhaustingTheStack) {
    std::string deep;
    // Each round opens an object and a list, so 5000 widgets nest about 10000 JSON levels deep.
    // The closing loop has to run equally often, or the text would be refused as broken JSON
    // instead of for its depth.
    for (int i = 0; i < 5000; ++i) deep += R"({"type": "Layout", "children": [)";
    deep += R"({"type": "Layout"})";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    auto result = parseLayout(R"({"root": )" + deep + "}");
    EXPECT_FALSE(result.document);
    // The depth has to be checked on the way down. A recursive reader that went to the bottom
    // first could overflow the stack and take the test program with it.
    EXPECT_NE(result.error.find("nested too deeply"), std::string::npos) << result.error;
}

}  // namespace
}  // namespace engine::ui
