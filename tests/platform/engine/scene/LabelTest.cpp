/*
 * Checks how two text nodes arrive at their content size: one from its text, font size, box and
 * wrapping width, the other from a fixed cell for each character. No scene or director is started,
 * and sizes are read straight after each setter.
 */
#include "scene/Label.h"

#include <gtest/gtest.h>

#include "scene/AtlasLabel.h"

namespace {

using namespace engine;

TEST(Label, ItsSizeFollowsTheTextTheFontSizeAndTheBox) {
    Handle<Label> label = Label::create("Hollow", 24);
    Size one = label->getContentSize();
    EXPECT_GT(one.width, 0);
    label->setString("Hollow Pike");
    EXPECT_GT(label->getContentSize().width, one.width);
    float wide = label->getContentSize().width;
    label->setFontSize(48);
    EXPECT_GT(label->getContentSize().width, wide * 1.5f);
    label->setDimensions(200, 120);
    EXPECT_EQ(label->getContentSize(), Size(200, 120));
    label->setString("");
    // Empty text is still a described text: the optional holds "" rather than being empty itself.
    EXPECT_EQ(label->describedText(), std::optional<std::string>(""));
    // Wrapping without a box makes the label taller, not wider.
    Handle<Label> wrapped = Label::create("one two three four five six", 24);
    float line = wrapped->getContentSize().height;
    wrapped->setMaxLineWidth(80);
    EXPECT_LE(wrapped->getContentSize().width, 80);
    EXPECT_GT(wrapped->getContentSize().height, line * 2);
}

TEST(AtlasLabel, TakesACellPerCharacterAndRefusesABadCell) {
    Handle<AtlasLabel> digits = AtlasLabel::create("120", "nowhere.png", 15, 20, '0');
    ASSERT_NE(digits.get(), nullptr);
    EXPECT_FALSE(digits->hasTexture());
    // Three characters of 15 by 20 give 45 by 20, although no texture was loaded.
    EXPECT_EQ(digits->getContentSize(), Size(45, 20));
    digits->setString("9");
    EXPECT_EQ(digits->getContentSize(), Size(15, 20));
    EXPECT_EQ(AtlasLabel::create("1", "nowhere.png", 0, 20, '0'), nullptr);
}

}  // namespace
