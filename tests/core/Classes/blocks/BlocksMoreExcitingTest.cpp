/*
 * Opens the page that lists other apps in two situations, with no server set and with a server
 * that stays silent, and checks that it ends in words and not in a loading line. The fixture sets
 * the resource search paths and the frame key before a test opens the page, and resets the host
 * settings afterwards. The first test polls against the real clock, the second moves game time
 * across the page's own wait.
 */
#include <chrono>

#include "BlockScreenTest.h"

#include "HostSettings.h"
#include "dialogs/CTextFieldNewTTF.h"
#include "scene/Label.h"
#include "shared/BlocksText.h"
#include "shared/CBlocksMoreExciting.h"
#include "support/FrameServer.h"
#include "support/Loopback.h"

namespace {

class BlocksMoreExciting : public BlockScreenTest {
protected:
    BlocksMoreExciting() : BlockScreenTest(GAME_SET_MODE_FREE) {}
    void SetUp() override {
        BlockScreenTest::SetUp();
        engine::Files::instance().setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
        initBlocksDict();
        host::HostSettings::instance().set("frame_key", "0x0BADF00D");
    }
    void TearDown() override {
        BlockScreenTest::TearDown();
        // The settings are a singleton, so the server address one test sets would otherwise reach
        // the next.
        host::HostSettings::instance().reset();
    }
    static CBlocksMoreExcitingLayer* open() {
        show(CBlocksMoreExcitingScene::create(), 1.0f / 60);
        return dynamic_cast<CBlocksMoreExcitingLayer*>(scene()->getChildren().front());
    }
    /// Frames without game time until `done` holds or two seconds have gone by: the list comes from a thread.
    template <class Done>
    static bool frameUntil(Done done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done() && std::chrono::steady_clock::now() < deadline) engine::Director::instance().frame(0, false);
        // Asked once more after the loop, so a result that arrives with the last frame still
        // counts.
        return done();
    }
};

TEST_F(BlocksMoreExciting, WithoutAServerThePageSaysThereAreNoAppsInsteadOfStayingBlank) {
    CBlocksMoreExcitingLayer* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->notice(), nullptr);
    // The loading line (the block games' or the shell page's own) gives way to words that say there is nothing.
    EXPECT_TRUE(frameUntil([&] {
        const std::string shown = page->notice()->getString();
        return !shown.empty() && shown != Ln_Loading && shown != Ln_Rank_Loading;
    }));
    EXPECT_EQ(page->getScrollView(), nullptr);
}

TEST_F(BlocksMoreExciting, AServerThatNeverAnswersEndsInTheNoticeAfterTheWait) {
    const std::string address = support::loopbackAddress();
    host::HostSettings::instance().set("app_list_server", address);
    support::FrameServer apps(address, 6505, 0x0BADF00D,
                              [](const support::Bytes&) { return support::FrameReply::silent(); });
    CBlocksMoreExcitingLayer* page = open();
    ASSERT_NE(page, nullptr);
    const std::string waiting = page->notice()->getString();
    // Opening took 1/60 s, so this stops just under a second before the limit; the next 1.1 s end
    // about 0.1 s past it.
    frames(CBlocksMoreExcitingLayer::kListWait - 1);
    EXPECT_EQ(page->notice()->getString(), waiting);
    frames(1.1f);
    ASSERT_STRNE(Ln_NoAppsStr, "");
    EXPECT_EQ(page->notice()->getString(), Ln_NoAppsStr);
}

}  // namespace
