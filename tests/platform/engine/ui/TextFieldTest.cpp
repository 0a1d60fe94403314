/*
 * Types into text fields through the shared Keyboard and checks which field receives the text and
 * what it keeps. Attaching a field makes it the keyboard's only listener; typing and deleting then
 * change that field through its virtual setString, so a subclass can refuse a change. Enter, or
 * the death of the field, closes the keyboard.
 */
#include <gtest/gtest.h>

#include "UiStage.h"
#include "input/Keyboard.h"
#include "ui/TextField.h"

namespace engine::ui {
namespace {

// A field with a byte limit that refuses longer text, as the input box does.
class LimitedField : public TextField {
public:
    static LimitedField* create(size_t limit) {
        auto* field = make<LimitedField>("", "", 40.0f);
        // The limit is still 0 while make runs, when only empty text would be accepted; the field
        // is made with empty strings for that reason.
        field->limit = limit;
        return field;
    }
    void setString(const std::string& text) override {
        if (text.size() > limit) {
            // A refused text leaves the old one whole; nothing is cut to fit.
            ++refused;
            return;
        }
        TextField::setString(text);
    }
    size_t limit = 0;
    int refused = 0;
};

TEST(TextField, TypedTextGoesToTheFieldThatHoldsTheKeyboard) {
    UiStage stage;
    auto* first = TextField::create("name", "", 30);
    auto* second = TextField::create("", "", 30);
    stage.scene()->addChild(first);
    stage.scene()->addChild(second);
    EXPECT_EQ(first->describedText(), "");

    first->attachWithIME();
    Keyboard::instance().type("画家");
    second->attachWithIME();
    EXPECT_FALSE(first->isAttached());
    Keyboard::instance().type("x");
    EXPECT_EQ(first->getString(), "画家");
    EXPECT_EQ(second->getString(), "x");

    // Attaching again keeps the text, so deleting works on what was typed earlier.
    first->attachWithIME();
    Keyboard::instance().backspace();
    EXPECT_EQ(first->getString(), "画");  // one whole character
    // The z after the line break is dropped, since typing is over by then.
    Keyboard::instance().type("y\nz");
    EXPECT_EQ(first->getString(), "画y");  // Enter ends the typing
    EXPECT_FALSE(Keyboard::instance().isOpen());
}

TEST(TextField, EveryChangeGoesThroughSetStringSoALimitHolds) {
    UiStage stage;
    auto* field = LimitedField::create(20);
    stage.scene()->addChild(field);
    field->attachWithIME();
    for (const char* c : {"一", "二", "三", "四", "五", "六", "七"}) Keyboard::instance().type(c);
    EXPECT_EQ(field->getString(), "一二三四五六");  // 18 bytes; the seventh would make 21
    EXPECT_EQ(field->refused, 1);
    // 18 + 2 = 20 bytes, exactly the limit, which still passes.
    Keyboard::instance().type("ab");
    EXPECT_EQ(field->getString(), "一二三四五六ab");
    Keyboard::instance().type("\x01\xFF");  // controls and stray bytes never enter
    EXPECT_EQ(field->getString(), "一二三四五六ab");
}

TEST(TextField, StaysOnOneLineWhateverItsMaximumWidth) {
    UiStage stage;
    auto* field = TextField::create("", "", 30);
    field->setString("one");
    float oneLine = field->getContentSize().height;
    // A width of 1 would break an ordinary text at nearly every character.
    field->setMaxLineWidth(1);
    field->setString("a rather long name that would wrap anywhere");
    EXPECT_EQ(field->getContentSize().height, oneLine);
    EXPECT_GT(field->getContentSize().width, 100);
}

TEST(TextField, AFieldThatDiesWhileTypingLetsGoOfTheKeyboard) {
    UiStage stage;
    {
        auto* field = TextField::create("", "", 30);
        stage.scene()->addChild(field);
        field->attachWithIME();
        field->removeFromParent();
        // The frame lets the removed field be released before the keyboard is looked at.
        stage.frame();
    }
    EXPECT_FALSE(Keyboard::instance().isOpen());
    Keyboard::instance().type("nobody listens");
}

}  // namespace
}  // namespace engine::ui
