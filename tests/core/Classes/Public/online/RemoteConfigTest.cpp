/*
 * Drives the remote-configuration singleton against a scripted HTTP getter instead of real
 * servers, with the worker switched off. The fixture points the two server settings at loopback
 * bases, logs every requested URL in `asked` and replies from the `answers` table. A test fills
 * that table first, then calls work() or checkMoreAds() on its own thread, and finally looks at
 * the store, the slots and the log. A URL that no key matches gets a 404, which is how the
 * fallback paths are reached.
 */
#include <gtest/gtest.h>

#include "core/Classes/StoreFixture.h"

#include <map>

#include "HostSettings.h"
#include "online/KruCommonParamGet.h"
#include "online/RemoteFetch.h"
#include "player/MyUserHelper.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

using ns_common::KruCommonParamGet;
using ns_common::RemoteAnswer;

namespace {

constexpr const char* kBase = "http://127.0.0.1:9";
constexpr const char* kShareBase = "http://127.0.0.2:9";

class RemoteConfig : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        host::HostSettings::instance().set("config_url", kBase);
        host::HostSettings::instance().set("share_server_url", kShareBase);
        ns_common::setRemoteGetter([this](const std::string& url) {
            asked.push_back(url);
            for (const auto& [prefix, answer] : answers) {
                // A key matches as a prefix of the whole URL or of what follows kBase, so
                // "/kru/adsinfo1.txt" covers that path with anything after it, while a
                // share-server key must carry its own base. The map runs in key order, so if two
                // keys match, the one that sorts first answers.
                if (url.rfind(prefix, 0) == 0 || url.rfind(std::string(kBase) + prefix, 0) == 0) return answer;
            }
            return RemoteAnswer{true, 404, ""};
        });
        KruCommonParamGet::withoutWorker();
        config()->init();
    }
    // The getter captures the fixture by `this`, so it has to be uninstalled before `answers` and
    // `asked` are destroyed.
    void TearDown() override { ns_common::setRemoteGetter({}); }

    static KruCommonParamGet* config() { return KruCommonParamGet::getInstance(); }
    size_t askedFor(const std::string& part) const {
        size_t count = 0;
        for (const auto& url : asked) count += url.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    std::map<std::string, RemoteAnswer> answers;
    std::vector<std::string> asked;
};

TEST_F(RemoteConfig, AFirstStartResetsEverySlot) {
    // Store keys number the slots from 1 and isSlotReady() from 0: "adsversion1" belongs to index
    // 0.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(store().getString("adsversion" + std::to_string(n)), "0");
        EXPECT_EQ(store().getString("showadscontent" + std::to_string(n)), "error");
        EXPECT_FALSE(config()->isSlotReady(n - 1));
    }
    EXPECT_EQ(store().getInt("CODE_ADSCONFIG"), 3);
}

TEST_F(RemoteConfig, ShareConfigurationAndSlotsRefreshOnceADay) {
    answers[std::string(kShareBase) + "/ShareServer/getShare.do?type=1&gameid=21&"] = {
        true, 200, R"({"kru_sharecontent1":"Colour with me","kru_shareurl1":"https://x"})"};
    answers["/kru/adsinfo1.txt"] = {true, 200,
                                    "version:7;order:2,1;{item:pkg.a,https://a,http://pic/a;"
                                    "item:pkg.b,https://b,http://pic/b;}"};
    answers["http://pic/"] = {true, 200, "PNG"};
    config()->work();
    EXPECT_EQ(ns_common::MyUserHelper::getInstance()->getShareContent(1), "Colour with me");
    EXPECT_EQ(askedFor("/ShareServer/"), 1u) << "the share server alone, at its own base";
    EXPECT_TRUE(config()->isSlotReady(0));
    EXPECT_EQ(config()->slotOrder(1), (std::vector<int>{2, 1}));
    EXPECT_EQ(store().getString("adsversion1"), "7");
    size_t before = asked.size();
    config()->work();  // the same day again
    EXPECT_EQ(asked.size(), before);
}

TEST_F(RemoteConfig, AMissingSlotFileFallsBackToTheCommonOne) {
    config()->checkMoreAds();
    EXPECT_EQ(ns_common::s_AdsConfigExpectCount, 8 + 8);  // each slot asks for the common file of its folder
    EXPECT_EQ(askedFor("adsinfo-common"), 8u);
    // A 404 counts as an answer too; otherwise the got count would never reach the 16 expected
    // here.
    EXPECT_EQ(ns_common::s_AdsConfigGotCount, ns_common::s_AdsConfigExpectCount);
}

TEST_F(RemoteConfig, SlotEntriesOrderAndOpenModes) {
    // Slot 3: an entry for this game itself, one with too few fields, and two good ones; the order names entries
    // that do not exist.
    answers["/kru/adsconfig-android/3/"] = {
        true, 200,
        "version:2;order:3,0,9,1;{item:self,l,https://x?a=1&KRU_GAMEID=21,http://pic/s;item:short,l,http://pic/q;"
        "item:pkg.c,https://c,https://c/open&KRU_OPEN=2&KRU_X=1,http://pic/c;"
        "item:pkg.d,https://d,https://d/open&KRU_OPEN=0,http://pic/d;}"};
    answers["http://pic/"] = {true, 200, "PNG"};
    config()->checkMoreAds();
    auto entries = config()->slotEntries(3);
    // Of the four items, `self` and the three-field `short` are dropped before numbering, so pkg.c
    // becomes entry 1 and pkg.d entry 2.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].package, "pkg.c");
    // With two entries left, 3, 0 and 9 name nothing, and 3,0,9,1 shrinks to 1.
    EXPECT_EQ(config()->slotOrder(3), (std::vector<int>{1}));
    std::string path;
    // Index 2 is slot 3, whose first entry in order is pkg.c. Its KRU_OPEN=2 selects the browser,
    // and both KRU_ parameters are gone from the returned link.
    EXPECT_EQ(config()->getShowAdsURLPath(2, path), ns_common::kOpenBrowser);
    EXPECT_EQ(path, "https://c/open");
    EXPECT_TRUE(engine::Files::isFile(dir.file("picads3_1_s.png")));
}

TEST_F(RemoteConfig, AStoredSlotKeepsItsEntryNumbersAcrossASkippedEntry) {
    // As a later start finds it: an entry too short to use, and an open link with commas of its own.
    store().setString("adsversion4", "5");
    store().setString("adsorder4", "3,1");
    // Unlike a fresh download, stored text keeps the number of a skipped item: pkg.a is 1, `short`
    // is 2 and pkg.c is 3. The order 3,1 and the picture file names rely on those numbers.
    store().setString("showadscontent4",
                      "item:pkg.a,https://a,https://a/open&KRU_OPEN=1;item:short,x;"
                      "item:pkg.c,https://c,https://c/o?list=1,2&KRU_OPEN=2;");
    config()->loadMoreAds();
    std::string path;
    EXPECT_EQ(config()->getShowAdsURLPath(3, path), ns_common::kOpenBrowser);
    EXPECT_EQ(path, "https://c/o?list=1,2");
    EXPECT_EQ(config()->getShowAdsPicPath(3, path), 0);
    EXPECT_EQ(path, dir.file("picads4_3_s.png"));
    // Moves slot 4 from the first place in its order, entry 3, to the second, entry 1.
    config()->setShowAdsNext(3);
    EXPECT_EQ(config()->getShowAdsURLPath(3, path), ns_common::kOpenInApp);
    EXPECT_EQ(path, "https://a/open");
}

TEST_F(RemoteConfig, VersionZeroSwitchesASlotOffAndTheSameVersionChangesNothing) {
    answers["/kru/adsinfo1.txt"] = {true, 200, "version:0;order:1;{item:a,b,http://pic/a;}"};
    config()->checkMoreAds();
    EXPECT_EQ(store().getString("adsversion1"), "0");
    EXPECT_FALSE(config()->isSlotReady(0));

    answers["/kru/adsinfo1.txt"] = {true, 200, "version:4;order:1;{item:a,b,http://pic/a;}"};
    answers["http://pic/"] = {true, 200, "PNG"};
    config()->checkMoreAds();
    // Taken after version 4 has fetched its pictures, so the second check with the same version
    // must add none.
    size_t pictures = askedFor("http://pic/");
    config()->checkMoreAds();
    EXPECT_EQ(askedFor("http://pic/"), pictures);
}

TEST_F(RemoteConfig, NoServersNoRequests) {
    host::HostSettings::instance().reset();
    config()->work();
    EXPECT_TRUE(asked.empty());
}

}  // namespace
