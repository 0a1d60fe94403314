/*
 * Runs the recommended-apps page against local servers: one sends the app list in frames, another
 * the icons over HTTP. An icon passes from the download to the file writer, then to a row in
 * CommendApp.db, and the tests stop it at each of these steps to check the order. Other tests
 * cover the layout of the rows, their links, the status line and leaving the page. Since answers
 * come in real time, most tests draw frames until a condition holds and only then look at the
 * page.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>

#include "core/Classes/StoreFixture.h"

#include "HostSettings.h"
#include "dialogs/CTextFieldNewTTF.h"
#include "net/HttpClient.h"
#include "promotion/CMoreExcitingScene.h"
#include "promotion/PageTexts.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "storage/FileWriter.h"
#include "support/FrameServer.h"
#include "support/HttpServer.h"
#include "support/Loopback.h"
#include "text/Language.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

using support::Bytes;
using support::operator+;
using support::FrameReply;
using support::FrameServer;
using support::le32;
using support::text;

// The fields of a list record follow each other without lengths, so the closing zero is what
// separates them.
Bytes zt(const std::string& value) {
    return text(value) + Bytes{0};
}

class MoreExciting : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        // The same key is passed to each FrameServer below. Change it in both places, or the page
        // and the server no longer agree.
        host::HostSettings::instance().set("frame_key", "0x0BADF00D");
        address = support::loopbackAddress();
        host::HostSettings::instance().set("app_list_server", address);
        engine::Director::instance().runWithScene(engine::Scene::create());
        engine::Director::instance().frame(0, false);
    }
    void TearDown() override {
        // Downloads are cancelled while the director still has its scenes, so none is left running
        // when the pages go.
        engine::HttpClient::instance().cancelAll();
        engine::Director::instance().reset();
        host::HostSettings::instance().reset();
    }
    /// Frames until `done` holds or five seconds have gone by; downloads answer in real time.
    template <class Done>
    static bool frameUntil(Done done, int seconds = 5) {
        // Each frame passes a time step of 0, so real time goes by but a timeout that counts frame
        // time does not move. The deadline keeps a lost answer from hanging the test.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (!done() && std::chrono::steady_clock::now() < deadline) engine::Director::instance().frame(0, false);
        // Asked once more, so a condition met by the very last frame still counts although the
        // deadline has passed.
        return done();
    }
    // Serves one record: name, size, description, icon link and app link, in that order, after a
    // count of 1. The answer lives as long as the returned server, and the port is fixed, so only
    // one listing can exist at a time. The records are captured by value because the handler
    // outlives this call.
    std::unique_ptr<FrameServer> listing(const std::string& iconUrl, const std::string& about = "A game") {
        Bytes records = zt("Stars") + zt("3 MB") + zt(about) + zt(iconUrl) + zt("http://a/1");
        return std::make_unique<FrameServer>(address, 6505, 0x0BADF00D, [records](const Bytes&) {
            return FrameReply::answer(Bytes{0, 1, 0x02, 0x10} + le32(1) + records);
        });
    }
    /// The line that stands where the rows would, or empty when there is none.
    static std::string status(CMoreExcitingLayer* page) {
        auto* label = dynamic_cast<engine::Label*>(page->getChildByName("MoreExcitingStatus"));
        return label ? label->getString() : std::string();
    }
    // The row bears the app's name and holds the icon sprite. Call it only once appCount() has
    // reported the row, since before that there may be no scroll view to search.
    static engine::Sprite* iconOf(CMoreExcitingLayer* page) {
        engine::Node* row = page->getScrollView()->getChildByName("Stars");
        return row ? dynamic_cast<engine::Sprite*>(row->getChildByName("Litimg")) : nullptr;
    }

    /// Holds the file writer until the returned promise is kept, as a slow disk would.
    std::promise<void> holdWriter() {
        // A file called "held" occupies the writer, and whatever is queued later waits behind it.
        // Sharing the future keeps the lambda copyable, which a plain future would not. The wait
        // ends when the promise is kept, when it is destroyed by a test that returns early, or
        // after ten seconds.
        std::promise<void> open;
        engine::FileWriter::instance().replace(dir.file("held"), [opened = open.get_future().share()] {
            opened.wait_for(std::chrono::seconds(10));
            return std::vector<uint8_t>{'x'};
        });
        return open;
    }
    /// The icon file that the stored row of "Stars" names, or empty when there is no such row.
    static std::string storedIcon() {
        // Opened read-only, so that looking does not create the database. The conditions stop at
        // the first failure and leave the name empty. The column text belongs to the statement and
        // is therefore copied before the statement is finalized. Both closing calls run on every
        // path, as SQLite accepts null for either and a failed open can still leave a handle to
        // close.
        std::string name;
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        const std::string path = engine::Files::instance().writableFolder() + "CommendApp.db";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "select LocalPicName from RecommendApp where AppName = 'Stars'", -1, &statement,
                               nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return name;
    }

    std::string address;
};

// A real packaged picture, since the tests check that the sprite ends up with a texture. A missing
// file gives an empty string, which the first test asserts against.
std::string pngBytes() {
    std::ifstream file(std::string(PIKE_RES) + "/PublicRes/pub/LuckyDial/coin1.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(MoreExciting, IconIsSavedUnderASafeNameAndCachedForTheNextVisit) {
    std::string icon = pngBytes();
    ASSERT_FALSE(icon.empty());
    support::HttpServer pictures(address, 0, [&](const support::HttpRequest&) {
        support::HttpAnswer answer;
        answer.body = icon;
        return answer;
    });
    // The server names the file; a name that climbs out of the icon folder must not reach the settings.
    auto apps = listing(pictures.url() + "/icons/..%2F..%2Fsettings.json");
    CMoreExcitingLayer* page = CMoreExcitingLayer::create(0, nullptr);
    ASSERT_NE(page, nullptr);
    engine::Director::instance().getRunningScene()->addChild(page);
    ASSERT_TRUE(frameUntil([&] { return page->appCount() == 1; }));
    EXPECT_EQ(status(page), "") << "the rows replace the loading text";
    ASSERT_TRUE(frameUntil([&] { return iconOf(page)->hasTexture(); }));
    std::string name = CMoreExcitingLayer::safeIconName(pictures.url() + "/icons/..%2F..%2Fsettings.json");
    // The name is what follows the last plain slash, "..%2F..%2Fsettings.json". Its leading dots
    // are gone and each % has become _, so no later decoding can turn %2F back into a slash.
    EXPECT_EQ(name, "_2F.._2Fsettings.json");
    EXPECT_TRUE(std::filesystem::exists(CMoreExcitingLayer::iconFolder() + name));
    // The drawn width is 150 whatever the picture's own width, so the scale has to be worked out
    // from the loaded picture.
    EXPECT_EQ(iconOf(page)->getContentSize().width * iconOf(page)->getScaleX(), 150);
    page->removeFromParent();

    CMoreExcitingLayer* again = CMoreExcitingLayer::create(0, nullptr);
    engine::Director::instance().getRunningScene()->addChild(again);
    ASSERT_TRUE(frameUntil([&] { return again->appCount() == 1; }));
    EXPECT_TRUE(iconOf(again)->hasTexture());  // from the cache, as soon as the row is there
    // Still the one request of the first visit: the second page took the icon from disk.
    EXPECT_EQ(pictures.requests().size(), 1u);
    again->removeFromParent();

    // The service names a new picture for the app: it is fetched again and replaces the stored row.
    apps.reset();
    // The old server had to go first. Assigning alone would build the new one while the old still
    // held port 6505.
    apps = listing(pictures.url() + "/icons/fresh.png");
    CMoreExcitingLayer* third = CMoreExcitingLayer::create(0, nullptr);
    engine::Director::instance().getRunningScene()->addChild(third);
    ASSERT_TRUE(frameUntil([&] { return third->appCount() == 1; }));
    ASSERT_TRUE(frameUntil([&] { return iconOf(third)->hasTexture(); }));
    EXPECT_EQ(pictures.requests().size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(CMoreExcitingLayer::iconFolder() + "fresh.png"));
    // Drops the list in memory before reading the file again, so the row found below can only come
    // from the database.
    third->ReleaseCommendList();
    ASSERT_EQ(third->ReadRecommentFromDb((engine::Files::instance().writableFolder() + "CommendApp.db").c_str(),
                                         "RecommendApp"),
              0);
    // Only the name is filled in and the rest is zero, as the lookup needs no more than that.
    app_info stars{};
    std::snprintf(stars.appName, sizeof stars.appName, "Stars");
    const CCommendApp* row = third->FindCommendAppBy(&stars);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->localPicName, "fresh.png");
}

// The icon is written off the frame; its row and its place in the page follow only once it is on disk, also when
// the page was left meanwhile, and never when it could not be written.
TEST_F(MoreExciting, AnIconIsRecordedOnlyOnceItIsOnDisk) {
    std::string png = pngBytes();
    support::HttpServer pictures(address, 0, [&](const support::HttpRequest&) {
        support::HttpAnswer answer;
        answer.body = png;
        return answer;
    });
    // The three cases are an ordinary visit, a page left during the write, and a write that cannot
    // succeed. Only the last may end without a file and a row.
    struct Case {
        const char* file;
        bool leave;    // the page is left while its icon is being written
        bool blocked;  // a folder stands where the icon would go
    } cases[] = {{"kept.png", false, false}, {"left.png", true, false}, {"blocked.png", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string icon = CMoreExcitingLayer::iconFolder() + c.file;
        // The folder gets a subfolder so that it is not empty; an empty one might be replaced by
        // the file instead of blocking it.
        if (c.blocked) std::filesystem::create_directories(icon + "/inside");
        auto apps = listing(pictures.url() + "/icons/" + c.file);
        // The writer must be held before the page is made, or the icon could be on disk before the
        // checks look.
        std::promise<void> held = holdWriter();
        CMoreExcitingLayer* page = CMoreExcitingLayer::create(0, nullptr);
        engine::Director::instance().getRunningScene()->addChild(page);
        // Two pending writes are the held file and the icon behind it. At that point the download
        // has ended but nothing of the icon has been written.
        ASSERT_TRUE(frameUntil([] { return engine::FileWriter::instance().pending() == 2; }))
            << "the icon never reached the writer";
        EXPECT_FALSE(std::filesystem::is_regular_file(icon)) << "the frame wrote the icon itself";
        EXPECT_NE(storedIcon(), c.file) << "recorded before it was on disk";
        if (c.leave) page->removeFromParent();
        held.set_value();
        // finish() waits until the writer is done, and the frame after it lets the page side take
        // up the result. Without that frame the row might not be recorded yet.
        engine::FileWriter::instance().finish();
        engine::Director::instance().frame(0, false);
        const bool written = !c.blocked;
        // Asks for a regular file and not just for existence, because in the blocked case a folder
        // is there under the same name.
        EXPECT_EQ(std::filesystem::is_regular_file(icon), written);
        EXPECT_EQ(storedIcon() == c.file, written);
        if (c.leave) {
            // The next visit shows the icon kept by the page that was left, without asking for it again.
            const size_t asked = pictures.requests().size();
            page = CMoreExcitingLayer::create(0, nullptr);
            engine::Director::instance().getRunningScene()->addChild(page);
            ASSERT_TRUE(frameUntil([&] { return page->appCount() == 1; }));
            EXPECT_EQ(pictures.requests().size(), asked);
        }
        // Gives the page a frame to show the icon. In the left case this is already the second
        // page, because the pointer was replaced above.
        engine::Director::instance().frame(0, false);
        EXPECT_EQ(iconOf(page)->hasTexture(), written);
        page->removeFromParent();
    }
}

TEST_F(MoreExciting, ADownloadEndingAfterThePageIsGoneTouchesNothing) {
    support::HttpServer pictures(address, 0, [](const support::HttpRequest&) {
        support::HttpAnswer answer;
        answer.body = "late";
        answer.delayMs = 300;
        return answer;
    });
    auto apps = listing(pictures.url() + "/late.png");
    CMoreExcitingLayer* page = CMoreExcitingLayer::create(0, nullptr);
    engine::Director::instance().getRunningScene()->addChild(page);
    ASSERT_TRUE(frameUntil([&] { return page->appCount() == 1; }));
    page->removeFromParent();  // gone without its back action, so the download is still under way
    // The condition never holds, so this draws frames for a full second, well past the 300 ms
    // after which the picture arrives. The result is false by design and is not checked.
    frameUntil([] { return false; }, 1);
    EXPECT_FALSE(std::filesystem::exists(CMoreExcitingLayer::iconFolder() + "late.png"));
}

TEST_F(MoreExciting, AShortListStartsUnderTheTitleAndALongDescriptionFitsItsBox) {
    // No picture is needed here, as the test looks only at the row's place and its description.
    auto apps = listing("http://127.0.0.1:1/none.png",
                        "Chess puzzles for the small hours, from easy to fiendish, with a hint when you are stuck.");
    CMoreExcitingLayer* page = CMoreExcitingLayer::create(0, nullptr);
    engine::Director::instance().getRunningScene()->addChild(page);
    ASSERT_TRUE(frameUntil([&] { return page->appCount() == 1; }));
    engine::ui::ScrollView* list = page->getScrollView();
    ASSERT_NE(list, nullptr);
    engine::Node* row = list->getChildByName("Stars");
    ASSERT_NE(row, nullptr);
    // Measured from the top of the content, since y counts upwards: a single row placed from the
    // bottom would leave the gap under the title.
    EXPECT_EQ(row->getPosition().y + 207, list->getContentSize().height);
    for (engine::Node* child : row->getChildren()) {
        auto* text = dynamic_cast<engine::ui::Text*>(child);
        // The description is found by its first word. It must have been set smaller than 30 to
        // fit, and its label may be no taller than 100.
        if (text && text->getString().rfind("Chess", 0) == 0) {
            EXPECT_LT(text->getFontSize(), 30);
            EXPECT_LE(text->getLabel()->getContentSize().height, 100);
        }
    }
}

TEST_F(MoreExciting, TwoAppsOfOneNameEachOpenTheirOwnLink) {
    Bytes first = zt("Stars") + zt("3 MB") + zt("One") + zt("http://127.0.0.1:1/a.png") + zt("http://a/1");
    Bytes second = zt("Stars") + zt("4 MB") + zt("Two") + zt("http://127.0.0.1:1/b.png") + zt("http://a/2");
    // The handler refers to both records, which is fine because they are declared before the
    // server and so outlive it.
    FrameServer apps(address, 6505, 0x0BADF00D, [&](const Bytes&) {
        return FrameReply::answer(Bytes{0, 1, 0x02, 0x10} + le32(2) + first + second);
    });
    CMoreExcitingLayer* page = CMoreExcitingLayer::create(0, nullptr);
    engine::Director::instance().getRunningScene()->addChild(page);
    ASSERT_TRUE(frameUntil([&] { return page->appCount() == 2; }));
    std::vector<std::string> links;
    // The name cannot tell the two rows apart, so the link is asked for by node. The row and each
    // button in it must give the same answer, whichever of them is tapped.
    for (engine::Node* row : page->getScrollView()->getChildren()) {
        if (row->getName() != "Stars") continue;
        links.push_back(page->appLinkOf(row));
        for (engine::Node* child : row->getChildren()) {
            if (dynamic_cast<engine::ui::Button*>(child)) {
                EXPECT_EQ(page->appLinkOf(child), links.back());
            }
        }
    }
    // Sorted because the order of the rows is not part of this test. A lookup by name would give
    // the same link twice and fail here.
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (std::vector<std::string>{"http://a/1", "http://a/2"}));
}

TEST_F(MoreExciting, WithNoServerThePageStillOpensAndLeaves) {
    host::HostSettings::instance().set("app_list_server", "");
    auto& director = engine::Director::instance();
    director.pushScene(CMoreExcitingScene::create(0, nullptr));
    director.frame(0, false);
    ASSERT_EQ(director.sceneStackSize(), 2u);
    auto* page = dynamic_cast<CMoreExcitingLayer*>(director.getRunningScene()->getChildren().front());
    ASSERT_NE(page, nullptr);
    // No scroll view is made without rows, so code that uses it has to allow for null.
    EXPECT_EQ(page->getScrollView(), nullptr);
    // Offline is the default: the page tells at once that it has nothing, rather than stand blank.
    ASSERT_TRUE(frameUntil([&] { return status(page) != Ln_Rank_Loading; }, 2));
    EXPECT_EQ(status(page), ns_common::pageText(ns_common::PageText::NoRecommendations));
    page->onKeyReleased(6);
    director.frame(0, false);
    EXPECT_EQ(director.sceneStackSize(), 1u);

    bool left = false;
    // Given a back action, the page calls it instead of popping a scene. This page was never added
    // to one, and the other key value, 7, leaves just as 6 does.
    CMoreExcitingLayer* own = CMoreExcitingLayer::create(0, [&] { left = true; });
    own->onKeyReleased(7);
    EXPECT_TRUE(left);
}

// The loading line follows the player's language even when no page has read the texts since it changed.
TEST_F(MoreExciting, TheLoadingLineIsInThePlayersLanguageOnTheFirstPage) {
    // The silent server keeps the loading line on the page, since no list or refusal can replace
    // it during the test.
    FrameServer apps(address, 6505, 0x0BADF00D, [](const Bytes&) { return FrameReply::silent(); });
    engine::setLocale("ja");
    initAppPubLangDict();
    // Kept for comparison before the shared texts are turned back to English. The locale then
    // changes to Japanese without a reload, so the page has to bring the texts up to date itself.
    const std::string japanese = Ln_Rank_Loading;
    engine::setLocale("en");
    initAppPubLangDict();
    // The player's language changes, and no name field has been made since.
    engine::setLocale("ja");
    auto& director = engine::Director::instance();
    director.pushScene(CMoreExcitingScene::create(0, nullptr));
    director.frame(0, false);
    auto* page = dynamic_cast<CMoreExcitingLayer*>(director.getRunningScene()->getChildren().front());
    // Put back before the first assertion that can end the test, so that a failure does not leave
    // Japanese to the next one. The status line was set when the page opened and keeps its text.
    engine::setLocale("");
    initAppPubLangDict();
    ASSERT_NE(page, nullptr);
    // Rules out a missing translation: were both texts the English one, the next check would pass
    // without proving anything.
    EXPECT_NE(japanese, "Loading...");
    EXPECT_EQ(status(page), japanese);
}

// A silent app-list server holds no frame: the page opens at once, draws on without rows and still leaves.
TEST_F(MoreExciting, ASilentServerHoldsNoFrame) {
    FrameServer apps(address, 6505, 0x0BADF00D, [](const Bytes&) { return FrameReply::silent(); });
    auto& director = engine::Director::instance();
    auto start = std::chrono::steady_clock::now();
    director.pushScene(CMoreExcitingScene::create(0, nullptr));
    for (int i = 0; i < 10; ++i) director.frame(0, false);
    // Ten frames within 500 ms show that neither opening the page nor drawing it waits for the
    // server.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    auto* page = dynamic_cast<CMoreExcitingLayer*>(director.getRunningScene()->getChildren().front());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getScrollView(), nullptr);
    EXPECT_EQ(status(page), Ln_Rank_Loading);
    // A wait a player accepts, then the page's failure text.
    for (int i = 0; i < 9; ++i) director.frame(1, false);
    EXPECT_EQ(status(page), Ln_Rank_Loading);
    // Nine steps of one second still show the loading line; 1.1 more makes 10.1 seconds and brings
    // the failure text. The wait is counted in frame time, so the ten earlier frames of 0 add
    // nothing and the test need not really wait.
    director.frame(1.1f, false);
    EXPECT_EQ(status(page), ns_common::pageText(ns_common::PageText::NoRecommendations));
    page->onKeyReleased(6);
    director.frame(0, false);
    // The page still leaves after the failure text, although the server has never answered.
    EXPECT_EQ(director.sceneStackSize(), 1u);
}

}  // namespace
