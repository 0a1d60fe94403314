#include "star/WordRow.h"

#include <gtest/gtest.h>

#include "base/Ref.h"
#include "image/Image.h"
#include "scene/AtlasLabel.h"
#include "scene/Node.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "support/TempDir.h"
#include "text/Language.h"

namespace {

// A picture `width` wide whose ink runs over the columns [from, to).
engine::Image inked(int width, int from, int to) {
    engine::Image image{width, 10, std::vector<uint8_t>(static_cast<size_t>(width) * 10 * 4, 0)};
    for (int y = 0; y < 10; ++y) {
        for (int x = from; x < to; ++x) image.pixel(x, y)[3] = 255;
    }
    return image;
}

class WordRow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::instance().setSearchPaths({dir.path().string() + "/"});
        // Paths of their own, since a picture's ink is read once per path.
        ASSERT_TRUE(engine::savePng(inked(100, 20, 60), dir.file("row_word.png")));
        ASSERT_TRUE(engine::savePng(inked(50, 0, 50), dir.file("row_tail.png")));
        ASSERT_TRUE(engine::savePng(inked(30, 0, 0), dir.file("row_blank.png")));
        ASSERT_TRUE(engine::savePng(inked(100, 0, 100), dir.file("row_digits.png")));
    }
    void TearDown() override {
        engine::setLocale("");
        engine::drainReleasePool();
    }
    // The word (ink 40 of its 100, from 20), the digits "45" (20, all ink), a blank picture, the tail (50, all ink).
    std::vector<engine::Node*> parts() {
        word = engine::Sprite::create("row_word.png");
        digits = engine::AtlasLabel::create("45", "row_digits.png", 10, 10, '0');
        blank = engine::Sprite::create("row_blank.png");
        tail = engine::Sprite::create("row_tail.png");
        return {word, nullptr, digits, blank, tail};
    }
    support::TempDir dir;
    engine::Node* word = nullptr;
    engine::Node* digits = nullptr;
    engine::Node* blank = nullptr;
    engine::Node* tail = nullptr;
};

TEST_F(WordRow, PartsStandOneWordGapAfterTheInkBeforeThemAndTheCentredRowCentresItsInk) {
    struct Case {
        const char* locale;
        float gap;
    };
    for (const Case& c : {Case{"en", 10}, Case{"ja", 4}, Case{"zh", 4}}) {
        SCOPED_TRACE(c.locale);
        engine::setLocale(c.locale);
        engine::Handle<engine::Node> line(engine::Node::create());
        const std::vector<engine::Node*> row = parts();
        const float end = layWordRow(line.get(), row, 100);
        EXPECT_EQ(line->getChildrenCount(), 4u);
        // The word's ink starts at 100, so its box starts 20 before.
        EXPECT_FLOAT_EQ(word->getPosition().x, 80);
        EXPECT_FLOAT_EQ(word->getPosition().y, 25);
        EXPECT_FLOAT_EQ(digits->getPosition().x, 140 + c.gap);
        // A picture without ink takes no room and no gap.
        EXPECT_FLOAT_EQ(blank->getPosition().x, 160 + c.gap);
        EXPECT_FLOAT_EQ(tail->getPosition().x, 160 + 2 * c.gap);
        EXPECT_FLOAT_EQ(end, 210 + 2 * c.gap);

        engine::Handle<engine::Node> centred(engine::Node::create());
        const std::vector<engine::Node*> again = parts();
        layWordRowCentred(centred.get(), again, 100, 360);
        const float inkStart = word->getPosition().x + 20;
        const float inkEnd = tail->getPosition().x + 50;
        EXPECT_FLOAT_EQ((inkStart + inkEnd) / 2, 360);
        EXPECT_FLOAT_EQ(digits->getPosition().x - (word->getPosition().x + 60), c.gap);
    }
}

}  // namespace
