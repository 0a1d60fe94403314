/*
 * Checks how requests for ads and videos become calls on the Java host, and how the video button
 * follows the host's video setting. TovalinAd keeps its state in static members that outlive a
 * test, so setup restores the ads and the pacing test resets the request counter. Most checks
 * count or search method names in the recorded calls. The two button tests build scene nodes, and
 * the last one sends a touch through the director.
 */
#include "TovalinAd.h"

#include <gtest/gtest.h>

#include "CVideoBtn.h"
#include "HostJvm.h"
#include "HostSettings.h"
#include "image/Image.h"
#include "input/EventDispatcher.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

int count(const std::string& calls, const std::string& method) {
    int found = 0;
    // The quotes around the name keep it from matching inside a longer one. The search goes on one
    // character behind each hit.
    for (size_t at = calls.find("\"" + method + "\""); at != std::string::npos;
         at = calls.find("\"" + method + "\"", at + 1))
        ++found;
    return found;
}

class TovalinAdTest : public ::testing::Test {
protected:
    void SetUp() override {
        jvm = std::make_unique<support::HostJvm>(std::vector<std::string>{"--data", dir.path().string()});
        ASSERT_NE(jvm->env(), nullptr);
        // Without this, ads removed by an earlier test would stay away here too.
        TovalinAd::setRestoreAds();
        jvm->takeCalls();
    }
    static void setParam(const std::string& name, const std::string& value) {
        host::HostSettings::instance().set("host.param." + name, value);
    }

    support::TempDir dir;
    std::unique_ptr<support::HostJvm> jvm;
};

TEST_F(TovalinAdTest, InterstitialsArePacedByTheOnlineIntervalOrTheArgument) {
    // A positive number from the online parameter wins over the argument. With none, with 0 or
    // with a word, the argument 3 counts. Nine requests then show 9 / 3 = 3, 9 / 1 = 9 or 9 / 9 =
    // 1 ads.
    struct Case {
        const char* interval;  // null: no online parameter
        int shown;             // of nine requests with every = 3
    } cases[] = {{nullptr, 3}, {"0", 3}, {"soon", 3}, {"1", 9}, {"9", 1}};
    for (const auto& c : cases) {
        // A parameter stays set for the rows that follow, so the row without one must come first.
        if (c.interval) setParam("interadtimes", c.interval);
        // Each row starts its count from zero, or requests left over from the row before would
        // shift the result.
        TovalinAd::m_InterstitialReqTimes = 0;
        for (int i = 0; i < 9; ++i) TovalinAd::showInterstitial(3);
        EXPECT_EQ(count(jvm->takeCalls(), "showInterstitialStatic"), c.shown) << (c.interval ? c.interval : "none");
    }
}

TEST_F(TovalinAdTest, RemovedAdsStayAwayUntilRestored) {
    TovalinAd::setRemoveAds();
    TovalinAd::showBanner(1);
    TovalinAd::showInterstitialExc();
    std::string calls = jvm->takeCalls();
    EXPECT_EQ(count(calls, "showBannerStatic"), 0) << calls;
    EXPECT_EQ(count(calls, "showInterstitialStatic"), 0) << calls;
    // Exactly one hide is sent over the removal and the two refused requests.
    EXPECT_EQ(count(calls, "hideBannerStatic"), 1) << calls;
    // The position is kept although no banner was shown.
    EXPECT_EQ(TovalinAd::m_bannerPos, 1);
    TovalinAd::setRestoreAds();
    TovalinAd::showBanner(2);
    TovalinAd::showInterstitialExc();
    calls = jvm->takeCalls();
    EXPECT_NE(calls.find(R"({"method":"showBannerStatic","args":[2]})"), std::string::npos) << calls;
    EXPECT_EQ(count(calls, "showInterstitialStatic"), 1) << calls;
}

TEST_F(TovalinAdTest, VideoResultsReachTheLastCallback) {
    TovalinAd::afterVideo(1);  // nothing asked for yet
    // A start value that the callback isn't given here, so the 1 below proves that it ran.
    int result = -1;
    TovalinAd::playVideo(0, [&](int r) { result = r; });
    EXPECT_NE(jvm->takeCalls().find(R"({"method":"showVideoStatic","args":[0]})"), std::string::npos);
    // playVideo only sends the request. The result comes back through afterVideo, which passes it
    // to the callback stored last.
    TovalinAd::afterVideo(1);
    EXPECT_EQ(result, 1);
}

TEST_F(TovalinAdTest, BannerOffsetsAreWholeNumbersOrZero) {
    // The key is AdOffset followed by the place's name. A value with anything but digits, such as
    // 4x, counts as no offset, and so does a null name.
    setParam("AdOffsetMenu", "48");
    setParam("AdOffsetBad", "4x");
    EXPECT_EQ(TovalinAd::getAdBannerOffset("Menu"), 48);
    EXPECT_EQ(TovalinAd::getAdBannerOffset("Bad"), 0);
    EXPECT_EQ(TovalinAd::getAdBannerOffset("None"), 0);
    EXPECT_EQ(TovalinAd::getAdBannerOffset(nullptr), 0);
}

TEST_F(TovalinAdTest, VideoButtonFallsBackOnItsPictureAndHidesWithoutVideo) {
    engine::Handle<engine::Node> parent = engine::Node::create();
    // The named picture doesn't exist, so the button takes the one that goes with its flag.
    CVideoBtn* button = TovalinAd::createVideoPalyBtn(parent, "missing.png", {10, 20}, 3, VIDEO_FLAG_REWARD, {});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName(), "VideoBtn");
    EXPECT_EQ(button->describedImage().value_or(""), "ico_video.png");
    EXPECT_FALSE(button->isVisible());  // the host has video off
    // Visible and bright are separate states: this status shows the button but leaves it dimmed.
    TovalinAd::setVideoButtonStatus(1);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isBright());
    parent->removeAllChildren();
}

TEST_F(TovalinAdTest, ATapOnTheVideoButtonPlaysAVideoForItsPlacement) {
    host::HostSettings::instance().set("host.video", "on");
    // The button's picture is looked up through the search paths, so they must lead to the
    // directory it is saved in, and both must be ready before the button is made.
    engine::Files::instance().setSearchPaths({dir.path().string() + "/"});
    // Four bytes for each of the 80 by 80 pixels.
    engine::Image picture{80, 80, std::vector<uint8_t>(80 * 80 * 4, 200)};
    ASSERT_TRUE(engine::savePng(picture, dir.file("ico_video_alive.png")));
    auto& director = engine::Director::instance();
    director.setDesignSize(720, 1280, engine::FitRule::Stretch);
    auto* scene = engine::Scene::create();
    director.runWithScene(scene);
    director.frame(1.0f / 60, false);
    // The button stands in the middle of the 720 by 1280 design area, where the touch below is
    // aimed.
    CVideoBtn* button = TovalinAd::createVideoPalyBtn(scene, "absent.png", {360, 640}, 3, VIDEO_FLAG_REVIVE, {});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->describedImage().value_or(""), "ico_video_alive.png");
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isBright());
    // Leaves only the calls that the tap causes.
    jvm->takeCalls();
    // A tap is a begin and an end of the same touch at the same place, with a frame after each so
    // that the scene can handle it.
    for (auto phase : {engine::TouchPhase::Began, engine::TouchPhase::Ended}) {
        director.eventDispatcher().dispatchTouches(phase, {{0, {360, 640}}});
        director.frame(1.0f / 60, false);
    }
    EXPECT_NE(jvm->takeCalls().find(R"({"method":"showVideoStatic","args":[1]})"), std::string::npos);
    // The director is shared, so the scene and its button are let go before the next test.
    director.reset();
}

}  // namespace
