/*
 * Exercises the shared dialogs: picture guides, small buttons with a wide tap area, text input,
 * notices and the rating prompt. Files and settings live in a temporary folder, so a test creates
 * just the pictures it needs and the stored counters begin empty. The dialogs are driven mostly by
 * calling their touch handlers directly; the button test alone sends touches through the event
 * dispatcher. Locale and rating policy are global state, which a test sets before it relies on
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "dialogs/CGuideUI.h"
#include "dialogs/CInputBoxLayerColor.h"
#include "dialogs/CTextFieldNewTTF.h"
#include "dialogs/DialogKit.h"
#include "dialogs/GameReputationLayer.h"
#include "image/Image.h"
#include "input/EventDispatcher.h"
#include "input/Touch.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"
#include "text/Language.h"

namespace {

class Dialogs : public ::testing::Test {
protected:
    // Files and KeyValueStore are singletons and have to be pointed at this test's folder before
    // any dialog is made. The empty search path makes names such as "guide/1.png" resolve straight
    // from that folder.
    void SetUp() override {
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
        engine::Files::instance().setResourceRoot(dir.path().string() + "/");
        engine::Files::instance().setSearchPaths({""});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
    }
    // Writes text rather than image data, which is enough where a test needs a file only to exist.
    // For "guide/1.png" the folder part is "guide/"; for a name without a slash, rfind() gives
    // npos, adding 1 wraps it to 0, and the folder part is empty.
    void picture(const std::string& name) {
        engine::Files::makeFolders(dir.file(name.substr(0, name.rfind('/') + 1)));
        std::ofstream(dir.file(name)) << "not decoded in this check";
    }
    support::TempDir dir;
};

TEST_F(Dialogs, GuidePagesRunUntilTheFirstMissingNumber) {
    // With 3.png missing the count stops at two, and 4.png is never reached.
    for (const char* name : {"guide/1.png", "guide/2.png", "guide/4.png"}) picture(name);
    // A folder is accepted with or without its closing slash, and the close picture's path gets
    // exactly one either way.
    for (const char* folder : {"guide", "guide/"}) {
        CGuideUI* guide = CGuideUI::create(folder, nullptr, "png", "");
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->pageCount(), 2) << folder;
        EXPECT_EQ(guide->closePicture(), "guide/CloseNormal.png");
    }
    // A folder without pages still yields a guide, with a count of 0, not a null pointer.
    EXPECT_EQ(CGuideUI::create("empty", nullptr, "png", "")->pageCount(), 0);
}

TEST_F(Dialogs, GuideDotsAreCentredOnTheMiddlePage) {
    float middle = engine::Director::instance().getVisibleSize().width / 2;
    for (const char* name : {"g/1.png", "g/2.png", "g/3.png", "g/4.png"}) picture(name);
    CGuideUI* four = CGuideUI::create("g", nullptr, "png", "");
    // Dots are 45 apart, and dot i of n sits at i - n/2 steps from the middle, in whole-number
    // division. Of four dots the first is 2 steps left (-90) and the last 1 step right (+45), so
    // an even row leans left by half a step. Of three dots they are one step either side.
    EXPECT_EQ(four->dotPosition(0).x, middle - 90);
    EXPECT_EQ(four->dotPosition(3).x, middle + 45);
    // Pages are counted when a guide is created, so a new one is needed to see three.
    std::remove(dir.file("g/4.png").c_str());
    CGuideUI* three = CGuideUI::create("g", nullptr, "png", "");
    EXPECT_EQ(three->dotPosition(0).x, middle - 45);
    EXPECT_EQ(three->dotPosition(2).x, middle + 45);
}

// The colour of a dot node: that of its most opaque vertex (the rim is feathered).
engine::Color4F dotColour(engine::DrawNode* dot) {
    const std::vector<float>& v = dot->vertices();
    // The alpha of -1 lets the first vertex win even if it is fully transparent. A node without
    // vertices returns this start value.
    engine::Color4F best{0, 0, 0, -1};
    // A vertex is six floats: x, y, then red, green, blue and alpha.
    for (size_t i = 0; i + 5 < v.size(); i += 6) {
        if (v[i + 5] > best.a) best = {v[i + 2], v[i + 3], v[i + 4], v[i + 5]};
    }
    return best;
}

TEST_F(Dialogs, TheCurrentPageDotIsOpaqueAndStandsOutFromTheOthers) {
    for (const char* name : {"d/1.png", "d/2.png", "d/3.png"}) picture(name);
    CGuideUI* guide = CGuideUI::create("d", nullptr, "png", "");
    engine::DrawNode* highlight = nullptr;
    std::vector<engine::DrawNode*> dots;
    for (engine::Node* child : guide->getChildren()) {
        // Z-order 1 marks the highlight; other draw nodes are plain dots. The conditional
        // evaluates just the branch it takes, so emplace_back() adds a slot, filled by the
        // assignment, for plain dots alone.
        if (auto* node = dynamic_cast<engine::DrawNode*>(child)) {
            (node->getLocalZOrder() == 1 ? highlight : dots.emplace_back()) = node;
        }
    }
    ASSERT_EQ(dots.size(), 3u);
    ASSERT_NE(highlight, nullptr);
    engine::Color4F plain = dotColour(dots[0]);
    engine::Color4F current = dotColour(highlight);
    EXPECT_FLOAT_EQ(plain.a, 1);
    EXPECT_FLOAT_EQ(current.a, 1);
    EXPECT_NEAR(plain.r, 40 / 255.0f, 1e-3);
    EXPECT_NEAR(current.r, 80 / 255.0f, 1e-3);
    EXPECT_NEAR(current.b, 120 / 255.0f, 1e-3);
    // It covers the first page's dot.
    const std::vector<float>& v = highlight->vertices();
    // The dot is round, so halfway between its leftmost and rightmost vertex is its middle.
    float minX = v[0], maxX = v[0];
    for (size_t i = 0; i < v.size(); i += 6) minX = std::min(minX, v[i]), maxX = std::max(maxX, v[i]);
    EXPECT_NEAR((minX + maxX) / 2, guide->dotPosition(0).x, 0.5f);
}

TEST_F(Dialogs, ATapOnTheLastPageHidesTheGuideAndRunsTheCallbackOnce) {
    picture("one/1.png");
    int closed = 0;
    CGuideUI* guide = CGuideUI::create(
        "one", [&] { ++closed; }, "png", "");
    // The guide has a single page, so this first tap already falls on the last one.
    guide->touchEventLayout();
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(closed, 1);
    // The callback is optional: without one the tap still hides the guide.
    CGuideUI* silent = CGuideUI::create("one", nullptr, "png", "");
    silent->touchEventLayout();
    EXPECT_FALSE(silent->isVisible());
}

// A small picture's button still takes a fingertip: taps within the square around its middle press it, beyond it
// they do not, and a hidden button takes none.
TEST_F(Dialogs, ARoomyButtonTakesTapsAroundItsSmallArt) {
    auto& director = engine::Director::instance();
    auto* scene = engine::Scene::create();
    director.runWithScene(scene);
    std::vector<int> pressed;
    // The final 100 is the side of the tap square, which therefore reaches 50 from the middle in
    // each direction. The 7 is the tag handed to the callback.
    engine::ui::Button* button = ns_common::addRoomyButton(
        scene, "heart.png", {300, 600}, 7, 1, [&](int tag) { pressed.push_back(tag); }, 100);
    ASSERT_NE(button, nullptr);
    // The test writes no heart.png, so the art's size is set by hand: it reaches 38 sideways and
    // 34 up and down.
    button->setContentSize({76, 68});
    director.frame(0, false);
    // Presses and lifts at one point, given as an offset from the button's middle. True means
    // exactly one press with the right tag, so a tap that fires twice counts as a miss.
    auto tap = [&](float dx, float dy) {
        pressed.clear();
        const engine::Vec2 at{300 + dx, 600 + dy};
        director.eventDispatcher().dispatchTouches(engine::TouchPhase::Began, {{0, at}});
        director.eventDispatcher().dispatchTouches(engine::TouchPhase::Ended, {{0, at}});
        director.frame(0, false);
        return pressed.size() == 1 && pressed[0] == 7;
    };
    struct Case {
        float dx, dy;
        bool hit;
    };
    // 48 lies outside the art but within the square's 50, and 53 lies beyond both. In the last
    // case x is inside and y is not, which must miss: both have to fit.
    for (const Case& c : {Case{0, 0, true}, Case{48, 48, true}, Case{-48, -48, true}, Case{30, 0, true},
                          Case{53, 0, false}, Case{0, -53, false}, Case{48, 60, false}}) {
        EXPECT_EQ(tap(c.dx, c.dy), c.hit) << c.dx << " " << c.dy;
    }
    button->setVisible(false);
    EXPECT_FALSE(tap(0, 0));
}

TEST_F(Dialogs, TheInputFieldCountsBytes) {
    auto* parent = engine::Node::create();
    auto* field = ns_common::CTextFieldNewTTF::textFieldWithPlaceHolder("", "", 40, parent, {0, 0, 0});
    field->setMaxStringLength(20);
    // Limits out of range are ignored and the earlier one stays in force.
    for (int bad : {0, 81}) field->setMaxStringLength(bad);
    EXPECT_EQ(field->maxStringLength(), 20);
    field->setString(std::string(20, 'a'));
    // A text over the limit is refused whole, not cut, so the field keeps the 20 letters set
    // before it.
    field->setString(std::string(21, 'a'));
    EXPECT_EQ(field->getString().size(), 20u);
    const std::string sixChinese = "一二三四五六";  // 18 bytes
    field->setString(sixChinese);
    EXPECT_EQ(field->getString(), sixChinese);
    // Each of these characters takes 3 bytes in UTF-8. Cutting the 21 bytes at 20 would split the
    // seventh character; refusing the text leaves the six that were there.
    field->setString(sixChinese + "七");  // 21 bytes
    EXPECT_EQ(field->getString(), sixChinese);
}

TEST_F(Dialogs, TheInputBoxCallsBackOnlyWithText) {
    auto* scene = engine::Scene::create();
    // The director does not run this scene, so the handle is what keeps it alive through the test.
    engine::Handle<engine::Scene> keep(scene);
    std::vector<std::pair<std::string, std::string>> calls;
    auto make = [&] {
        auto* box = ns_common::CInputBoxLayerColor::create(
            ns_common::CInputBoxResource::kDefault, "input", 5,
            [&](const std::string& text, const std::string& name) { calls.emplace_back(text, name); });
        scene->addChild(box);
        return box;
    };
    auto* box = make();
    box->TouchEventGrpBtn(ns_common::CInputBoxLayerColor::kOk);
    EXPECT_EQ(box->getParent(), scene);  // empty: stays open
    box->getTextFieldTTF()->setString("Ada");
    box->TouchEventGrpBtn(ns_common::CInputBoxLayerColor::kOk);
    // One call in all: the earlier OK on the empty field made none.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], std::make_pair(std::string("Ada"), std::string("input")));
    auto* other = make();
    other->getTextFieldTTF()->setString("Bo");
    other->TouchEventGrpBtn(ns_common::CInputBoxLayerColor::kCancel);
    EXPECT_EQ(calls.size(), 1u);
    // OK with a text and Cancel both take their box off the scene.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

// The words a notice shows: the labels on its card.
std::vector<std::string> noticeWords(ns_common::CShowInputInfo* notice) {
    std::vector<std::string> words;
    // Goes through every child of the notice, so a second card would show up as extra words.
    for (engine::Node* card : notice->getChildren()) {
        for (engine::Node* child : card->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) words.push_back(label->getString());
        }
    }
    return words;
}

TEST_F(Dialogs, NoticesSpeakChineseOrEnglishAtTwoAndAHalfTimesAndShowOnlyTheirFirstKnownType) {
    // A real picture this time, opaque white with four bytes a pixel, in place of the placeholder
    // text from picture().
    engine::Image card{40, 30, std::vector<uint8_t>(40 * 30 * 4, 255)};
    engine::Files::makeFolders(dir.file("ShowInputInfo/"));
    ASSERT_TRUE(engine::savePng(card, dir.file("ShowInputInfo/SIIbg.png")));
    using Notice = ns_common::CShowInputInfo;
    const struct {
        const char* locale;
        const char* words;
    } cases[] = {
        {"zh_CN", "只能输入数字和字母"}, {"ja_JP", "Just letters and numbers"}, {"en_US", "Just letters and numbers"}};
    for (const auto& c : cases) {
        engine::setLocale(c.locale);
        Notice* notice = Notice::create(5, false);
        // An unknown type is refused with -1 and does not use up the notice: the next known type
        // still sets the words.
        EXPECT_EQ(notice->setInfoType(static_cast<Notice::INPUT_INFO_TYPE>(8), {0, 0, 0}), -1);
        EXPECT_TRUE(noticeWords(notice).empty());
        EXPECT_EQ(notice->setInfoType(Notice::kLettersAndDigits, {0, 0, 0}), 0);
        // Returns 0 although the words stay those of the first type, so the return value does not
        // tell whether anything changed.
        EXPECT_EQ(notice->setInfoType(Notice::kFailed, {0, 0, 0}), 0);
        EXPECT_EQ(noticeWords(notice), std::vector<std::string>{c.words}) << c.locale;
        notice->setInfoString("Saved", {0, 0, 0});
        for (engine::Node* child : notice->getChildren().back()->getChildren()) {
            if (dynamic_cast<engine::Label*>(child)) {
                EXPECT_FLOAT_EQ(child->getScaleX(), 2.5f);
            }
        }
    }
    // The locale outlives the test, so the last case's is not left behind.
    engine::setLocale("");
}

TEST_F(Dialogs, TheRatingPromptFollowsItsCounters) {
    auto* parent = engine::Node::create();
    engine::Handle<engine::Node> keep(parent);
    // The first number passed is how many requests it takes to reach a prompt, the second the most
    // prompts ever shown. Under policy 2 the third request prompts, and then the day's wait
    // refuses the next ones although a single request would now do.
    s_ReputationConfig = 2;
    EXPECT_FALSE(GameReputationLayer::showReputationDialog(parent, 3, 3));
    EXPECT_FALSE(GameReputationLayer::showReputationDialog(parent, 3, 3));
    EXPECT_TRUE(GameReputationLayer::showReputationDialog(parent, 3, 3));  // the third request
    // The stored count of prompts shown, which is held against the most shows.
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("reputation_times"), 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(GameReputationLayer::showReputationDialog(parent, 1, 3));  // within a day
    // Policy 1 on a store other than Google's waives the day between prompts, up to the most shows.
    s_ReputationConfig = 1;
    // One prompt has been shown, so two more reach the limit of 3 and the fourth is refused.
    EXPECT_TRUE(GameReputationLayer::showReputationDialog(parent, 1, 3));
    EXPECT_TRUE(GameReputationLayer::showReputationDialog(parent, 1, 3));
    EXPECT_FALSE(GameReputationLayer::showReputationDialog(parent, 1, 3));
    EXPECT_EQ(engine::KeyValueStore::instance().getInt("reputation_times"), 3);
}

TEST_F(Dialogs, AReportedRatingEndsThePrompts) {
    auto* parent = engine::Node::create();
    engine::Handle<engine::Node> keep(parent);
    s_ReputationConfig = 1;
    // A stored rating outweighs the rest: no requests are needed, ten shows are allowed and policy
    // 1 waives the wait, yet no prompt appears.
    engine::KeyValueStore::instance().setInt("user_commentCount", 1);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(GameReputationLayer::showReputationDialog(parent, 0, 10));
}

TEST(RatingPolicy, OnlineTables) {
    const std::string google = "1.1=0=0=1=0=0=1,1.2=1=1=3=0=2=5";
    // For version 1.2 outside the USA the policy is 0 through day 3 and 2 from day 4; inside it is
    // 1. A version the table lacks, here 1.3, returns the fallback passed last.
    EXPECT_EQ(ns_common::policyFromGoogleSet(google, "1.2", false, 0, 9), 0);
    EXPECT_EQ(ns_common::policyFromGoogleSet(google, "1.2", false, 3, 9), 0);
    EXPECT_EQ(ns_common::policyFromGoogleSet(google, "1.2", false, 4, 9), 2);
    EXPECT_EQ(ns_common::policyFromGoogleSet(google, "1.2", true, 10, 9), 1);
    EXPECT_EQ(ns_common::policyFromGoogleSet(google, "1.3", false, 10, 9), 9);
    // When a channel and version appear twice the later entry wins, and an unlisted channel keeps
    // the fallback.
    EXPECT_EQ(ns_common::policyFromChannelSet("x=1.0=1;x=1.0=2", "x", "1.0", 0), 2);
    EXPECT_EQ(ns_common::policyFromChannelSet("y=1.0=1", "x", "1.0", 0), 0);
    const std::string limit = "huawei=北京、上海,xiaomi=";
    // A region outside the store's areas gives 2. "上海市" contains the listed "上海", so it counts as
    // inside and keeps the fallback, as does a store whose list is empty.
    EXPECT_EQ(ns_common::policyFromAreaLimit(limit, "huawei", "广东省深圳市", 0), 2);
    EXPECT_EQ(ns_common::policyFromAreaLimit(limit, "huawei", "上海市", 0), 0);
    EXPECT_EQ(ns_common::policyFromAreaLimit(limit, "xiaomi", "上海市", 1), 1);
}

}  // namespace
