/*
 * Follows the chooser's text lists from the server's folder to the order in which pictures are
 * shown. Server lists are fetched, compared with the local copies, used to download or delete
 * pictures, and then copied over the local ones; the order functions combine the result with
 * packaged lists and saved works. Much of this runs through globals such as g_updateList and the
 * download counters, so the fixture clears the lists and the running flag before each test.
 * Network tests must keep running Director frames while they wait, since the answers are dealt
 * with there.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/Clock.h"
#include "chooser/ChooserLists.h"
#include "net/HttpClient.h"
#include "scene/Director.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/ListServer.h"
#include "support/TempDir.h"

namespace {

// Writable data and packaged resources get separate folders under one temporary root, so a test
// can tell which side a list or picture came from.
class ChooserLists : public ::testing::Test {
protected:
    void SetUp() override {
        root = dir.path().string() + "/";
        engine::Files::instance().setWritableFolder(root + "data/");
        engine::Files::instance().setResourceRoot(root + "res/");
        engine::Files::instance().setSearchPaths({});
        engine::Files::makeFolders(root + "res/choose/");
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        for (const std::string& f : {chooser::servFolder(), chooser::localFolder(), chooser::downloadFolder()})
            engine::Files::makeFolders(f);
        // These globals outlive a test, so entries left by an earlier one would otherwise show up
        // in the next comparison.
        g_updateList.clear();
        g_staleList.clear();
        g_downloadRunning = false;
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but runs on. ASSERT
    // also needs the function to return void.
    void write(const std::string& path, const std::string& text) {
        ASSERT_TRUE(engine::Files::replaceFile(path, text));
    }
    std::string data(const std::string& name) { return root + "data/" + name; }

    support::TempDir dir;
    std::string root;
};

TEST_F(ChooserLists, LockRecordsFirstWinsAndShortOnesAreSkipped) {
    write(root + "res/choose/0.txt", "3,12,0;5,7,2;4,9;");
    write(chooser::servFolder() + "lastest_0.txt", "3,12,2;6,1,3");
    std::vector<LockConditon> locks;
    ReadLockTxt("choose/0.txt", locks);
    // The second read adds to the same vector, so reading order decides: 3,12 keeps kind 0 from
    // the first file although the second says 2.
    ReadLockTxt(chooser::servFolder() + "lastest_0.txt", locks);
    // Kind 0 stands for no lock. It comes back for the explicit 0 of 3,12, for 4,9 whose record
    // lacks a third number, and for 1,1 which is in neither file.
    const std::tuple<int, int, int> cases[] = {{3, 12, 0}, {5, 7, 2}, {4, 9, 0}, {6, 1, 3}, {1, 1, 0}};
    for (auto [type, number, kind] : cases) EXPECT_EQ(IsLock(locks, type, number), kind) << type << "_" << number;
    // The key is built from type and number, so this entry unlocks 5_7 while 6_1, with no entry,
    // stays locked.
    engine::KeyValueStore::instance().setInt("unlock_5_7", 2);
    EXPECT_TRUE(IsUnlocked(5, 7));
    EXPECT_FALSE(IsUnlocked(6, 1));
}

// New and dropped names per theme; a name that is not a decimal number never reaches a path.
TEST_F(ChooserLists, ComparisonFindsNewAndStaleNames) {
    write(chooser::servFolder() + "lastest_2.txt", "12;15;../../settings;7a");
    write(chooser::localFolder() + "lastest_2.txt", "12;9");
    write(chooser::servFolder() + "lastest_4.txt", "3");
    EXPECT_TRUE(CmpLocalWithServ());
    // Theme 2 shares 12, so 15 is new and 9 is stale. Theme 4 has no local list at all, which
    // makes its 3 new.
    EXPECT_EQ(g_updateList, (std::vector<UpdateCategory>{{2, "15"}, {4, "3"}}));
    EXPECT_EQ(g_staleList, (std::vector<UpdateCategory>{{2, "9"}}));

    // Stale downloads go under their own theme only, whichever theme is cleaned first.
    write(chooser::downloadFolder() + "2_9_0.png", "x");
    // Same number, other theme: a deletion that matched on 9 alone would take this file too.
    write(chooser::downloadFolder() + "1_9_0.png", "x");
    // Themes 0 and 1 have no stale entry, so cleaning them must neither touch theme 2's file nor
    // use up its entry.
    for (int n = 0; n <= 1; ++n) DelPng(n);
    EXPECT_TRUE(engine::Files::isFile(chooser::downloadFolder() + "2_9_0.png"));
    DelPng(2);
    EXPECT_FALSE(engine::Files::isFile(chooser::downloadFolder() + "2_9_0.png"));
    EXPECT_TRUE(engine::Files::isFile(chooser::downloadFolder() + "1_9_0.png"));
    EXPECT_TRUE(g_staleList.empty());
}

TEST_F(ChooserLists, CopyStopsAtTheFirstMissingList) {
    write(chooser::servFolder() + "lastest_1.txt", "5");
    // Copying starts at list 0, which is missing, so list 1 stays behind although it exists. Once
    // list 0 is written, 0 and 1 are copied and the run ends at 2.
    CopyServerLists();
    EXPECT_FALSE(engine::Files::isFile(chooser::localFolder() + "lastest_1.txt"));
    write(chooser::servFolder() + "lastest_0.txt", "1,1,1");
    CopyServerLists();
    EXPECT_EQ(engine::Files::instance().readText(chooser::localFolder() + "lastest_1.txt"), "5");
    EXPECT_FALSE(engine::Files::isFile(chooser::localFolder() + "lastest_2.txt"));
}

// Started pictures first (downloaded, then packaged), then downloaded ones, then the rest; a trailing separator
// leaves a position without a picture; a long list is read whole and cut at 127 positions.
TEST_F(ChooserLists, OrderPutsStartedAndDownloadedPicturesFirst) {
    write(root + "res/choose/3.txt", "1;2;3;");
    write(chooser::localFolder() + "lastest_3.txt", "50;51;52");
    write(data("3_2_1.png"), "x");
    write(data("3_51_1.png"), "x");
    write(chooser::downloadFolder() + "3_52_0.png", "x");
    int order[chooser::kOrderSize];
    ASSERT_EQ(readPicOrder2(3, order), 6);
    // Positions count from 1. Works exist for 51 and 2, so they lead; 52 has its line art in the
    // download folder; 1 and 3 follow, and the trailing separator gives the 0. Picture 50 has
    // neither a work nor a download and is left out.
    EXPECT_EQ(std::vector<int>(order + 1, order + 7), (std::vector<int>{51, 2, 52, 1, 3, 0}));

    std::string many;
    for (int i = 100; i < 300; ++i) many += std::to_string(i) + ";";
    write(root + "res/choose/3.txt", many);
    ASSERT_EQ(readPicOrder2(3, order), chooser::kOrderSize - 1);
    // 51 and 52 still come first, while 2 is no longer listed. Position 3 therefore holds 100, and
    // position 127 holds 100 + 124 = 224.
    EXPECT_EQ(order[chooser::kOrderSize - 1], 100 + 127 - 3);
}

TEST_F(ChooserLists, DownloadedOrderListTakesThePackagedOnesPlace) {
    write(root + "res/choose/1.txt", "1;2");
    engine::HttpResponse answer;
    answer.succeeded = true;
    answer.status = 200;
    // The tag names the list being answered, here theme 1's, and the length of 3 matches the body
    // "8;7".
    answer.tag = "1.txt";
    answer.body = "8;7";
    answer.headers = "Content-Length: 3\r\n";
    CGetPictureOrder::getInstance()->onHttpResponse(answer);
    CGetPictureOrder::destroy();
    int order[chooser::kOrderSize];
    ASSERT_EQ(readPicOrder2(1, order), 2);
    EXPECT_EQ(order[1], 8);
    EXPECT_EQ(order[2], 7);
}

TEST_F(ChooserLists, AnswersNeedAMatchingLength) {
    struct Case {
        const char* headers;
        bool accepted;
    };
    // The body is five bytes long. The header name may be in any case and blanks may precede the
    // value, but the value must be plain digits equal to 5: a sign, a fraction, a second number or
    // a trailing letter is refused, as is an answer without the header.
    const Case cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n", true},
        {"Content-Length:\t 5\r\n", true},
        {"HTTP/2 200\r\ncontent-length: 5\r\n", true},
        {"CONTENT-length:5\r\n", true},
        {"Content-Length: 6\r\n", false},
        {"Content-Length: 5.0\r\n", false},
        {"Content-Length: +5\r\n", false},
        {"Content-Length: 5 5\r\n", false},
        {"Content-Length: 5a\r\n", false},
        {"Server: x\r\n", false},
    };
    for (const Case& c : cases) {
        engine::HttpResponse response;
        response.succeeded = true;
        response.status = 200;
        response.body = "hello";
        response.headers = c.headers;
        EXPECT_EQ(chooser::acceptAnswer(response), c.accepted) << c.headers;
    }
    engine::HttpResponse notFound;
    notFound.succeeded = true;
    notFound.status = 404;
    EXPECT_FALSE(chooser::acceptAnswer(notFound));
}

// A download is over once everything is queued and back, one picture failing or nothing to fetch at all; the lists
// are copied either way, and line art the app carries already is not fetched.
TEST_F(ChooserLists, DownloadCompletesWithAFailureAndWithNothingToFetch) {
    support::ListServer server("127.0.41.1", "org.example.pike");
    server.put("2_15_0.png", "picture");
    server.fail("2_16_0.png");
    // All seven lists must exist, as copying stops at the first gap and list 2 would otherwise not
    // reach the local folder.
    for (int n = 0; n <= 6; ++n) write(chooser::servFolder() + "lastest_" + std::to_string(n) + ".txt", "");
    write(chooser::servFolder() + "lastest_2.txt", "15;16;18");
    write(chooser::downloadFolder() + "2_17_0.png", "old");
    engine::Files::makeFolders(root + "res/picture/");
    write(root + "res/picture/2_18_0.png", "packaged");
    auto runDownload = [&server] {
        startDownload(server.url() + "/kru2/vuskpic/org.example.pike/");
        // The counters alone do not show the end, since both can be 0 before anything is queued;
        // the queued flag has to be set as well. The loop gives up after 500 rounds.
        for (int i = 0; i < 500 && !(g_allDownQueued && g_RealDownCount >= g_ShouldDownCount); ++i) {
            engine::Director::instance().frame(0.016f, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Equality is stricter than the loop's condition: a picture counted twice would end the
        // wait but fail here.
        return g_allDownQueued && g_RealDownCount == g_ShouldDownCount;
    };
    ASSERT_TRUE(CmpLocalWithServ());
    ASSERT_TRUE(runDownload());
    // 15 and 16 are fetched and 18 is packaged, so two are due. The failed 16 still counts as
    // back, or the download would never finish.
    EXPECT_EQ(g_ShouldDownCount, 2);
    EXPECT_EQ(engine::Files::instance().readText(chooser::downloadFolder() + "2_15_0.png"), "picture");
    EXPECT_FALSE(engine::Files::isFile(chooser::downloadFolder() + "2_16_0.png"));
    EXPECT_EQ(engine::Files::instance().readText(chooser::localFolder() + "lastest_2.txt"), "15;16;18");

    // The flag is cleared by hand between the two runs, as SetUp does before the first.
    g_downloadRunning = false;
    write(chooser::servFolder() + "lastest_2.txt", "15;16;18;17");
    ASSERT_TRUE(CmpLocalWithServ());
    ASSERT_TRUE(runDownload());
    // Only 17 is new, and its file is in the download folder already. The failed 16 is not asked
    // for again, because the local list copied after the first run contains it.
    EXPECT_EQ(g_ShouldDownCount, 0);
    EXPECT_EQ(server.asked().size(), 2u);
}

// The seven lists are fetched on the first start of a calendar day only; an answer without a matching length
// leaves the stored list alone.
TEST_F(ChooserLists, ListsAreFetchedOnceADay) {
    support::ListServer server("127.0.41.2", "org.example.pike");
    for (int n = 0; n <= 6; ++n) server.put("lastest_" + std::to_string(n) + ".txt", std::to_string(n));
    server.fail("lastest_3.txt");
    write(chooser::servFolder() + "lastest_3.txt", "kept");
    std::string base = server.url() + "/kru2/vuskpic/org.example.pike/";
    // Returns the server's running total, not the requests of this call. The 20 extra frames give
    // an unwanted request the chance to show up when the expected total is reached at once.
    auto fetch = [&](size_t expected) {
        DownLoadTxt(base);
        for (int i = 0; i < 400 && server.asked().size() < expected; ++i) {
            engine::Director::instance().frame(0.016f, false);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int i = 0; i < 20; ++i) engine::Director::instance().frame(0.016f, false);
        return server.asked().size();
    };
    ASSERT_EQ(fetch(7), 7u);
    // The server counts a request before its answer has been stored, so the file itself has to be
    // waited for.
    for (int i = 0; i < 400 && !engine::Files::isFile(chooser::servFolder() + "lastest_6.txt"); ++i) {
        engine::Director::instance().frame(0.016f, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(engine::Files::instance().readText(chooser::servFolder() + "lastest_6.txt"), "6");
    EXPECT_EQ(engine::Files::instance().readText(chooser::servFolder() + "lastest_3.txt"), "kept");
    EXPECT_EQ(fetch(7), 7u);
    auto& store = engine::KeyValueStore::instance();
    // 86400 seconds put the stored time on the previous day, so all seven lists are asked for
    // again and the total becomes 14.
    store.setInt("VuskLastTm", store.getInt("VuskLastTm", 0) - 86400);
    EXPECT_EQ(fetch(14), 14u);
}

TEST_F(ChooserLists, OlderOrderKeepsTheListAsItStands) {
    write(root + "res/choose/1.txt", "3;2;1");
    write(data("1_1_1.png"), "x");
    int order[chooser::kOrderSize];
    // Picture 1 has a saved work, which readPicOrder ignores and readPicOrder2 uses to move it to
    // the front.
    ASSERT_EQ(readPicOrder(1, order), 3);
    EXPECT_EQ(std::vector<int>(order + 1, order + 4), (std::vector<int>{3, 2, 1}));
    ASSERT_EQ(readPicOrder2(1, order), 3);
    EXPECT_EQ(order[1], 1);
    std::vector<std::string> items{"kept"};
    // A missing file leaves the vector as it was, whereas a file that is read replaces the
    // contents, so "kept" is gone after the second call.
    ReadTxt(root + "res/choose/", "missing.txt", items);
    EXPECT_EQ(items, std::vector<std::string>{"kept"});
    ReadTxt(root + "res/choose/", "1.txt", items);
    EXPECT_EQ(items, (std::vector<std::string>{"3", "2", "1"}));
}

}  // namespace
