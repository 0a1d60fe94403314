#include "OnlineServices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "HostSettings.h"
#include "storage/Files.h"
#include "support/FrameServer.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

namespace {

using support::Bytes;
using support::operator+;
using support::field;
using support::FrameReply;
using support::FrameServer;
using support::le32;
using support::text;

constexpr uint32_t kKey = 0x0BADF00D;

Bytes zt(const std::string& value) {
    return text(value) + Bytes{0};
}

class OnlineServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& settings = host::HostSettings::instance();
        settings.set("frame_key", "0x0BADF00D");
        address = support::loopbackAddress();
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    }
    void TearDown() override { host::HostSettings::instance().reset(); }

    std::string address;
    support::TempDir dir;
};

TEST_F(OnlineServicesTest, AppListRequestAndRecords) {
    host::HostSettings::instance().set("app_list_server", address);
    Bytes records = zt("Stars") + zt("3 MB") + zt("A game") + zt("http://p/1.png") + zt("http://a/1");
    FrameServer server(address, 6505, kKey, [&](const Bytes&) {
        return FrameReply::answer(Bytes{0, 1, 0x02, 0x10} + le32(1) + records);
    });
    std::list<app_info*> apps;
    std::string longPackage(80, 'p');
    EXPECT_EQ(GetAppInfo(apps, longPackage.c_str(), "google"), 0);
    ASSERT_EQ(apps.size(), 1u);
    EXPECT_STREQ(apps.front()->appName, "Stars");
    EXPECT_STREQ(apps.front()->appUrl, "http://a/1");
    ReleaseAppList(apps);
    EXPECT_TRUE(apps.empty());
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0],
              (Bytes{0, 1, 2, 0} + field(std::string(63, 'p'), 64) + field("google", 64) + le32(0)));
}

TEST_F(OnlineServicesTest, AppListRepliesThatAreNoList) {
    host::HostSettings::instance().set("app_list_server", address);
    struct Case {
        const char* what;
        Bytes body;
        int result;
        size_t apps;
    } cases[] = {
        {"no records", Bytes{0, 1, 2, 0x10} + le32(0), 0, 0},
        {"another type", Bytes{0, 1, 1, 0x10} + le32(0), -1, 0},
        {"count beyond the records",
         Bytes{0, 1, 2, 0x10} + le32(1000000) + zt("a") + zt("b") + zt("c") + zt("d") + zt("e"), 0, 1},
        {"unterminated text", Bytes{0, 1, 2, 0x10} + le32(1) + text("abc"), 0, 0},
        {"cut before the count", Bytes{0, 1, 2, 0x10, 1}, -1, 0},
        {"an overlong name is cut to its field",
         Bytes{0, 1, 2, 0x10} + le32(1) + zt(std::string(400, 'n')) + zt("") + zt("") + zt("") + zt(""), 0, 1},
    };
    for (const auto& c : cases) {
        FrameServer server(address, 6505, kKey, [&](const Bytes&) { return FrameReply::answer(c.body); });
        std::list<app_info*> apps;
        EXPECT_EQ(GetAppInfo(apps, "pkg", "ch"), c.result) << c.what;
        EXPECT_EQ(apps.size(), c.apps) << c.what;
        for (app_info* app : apps) EXPECT_LT(strnlen(app->appName, sizeof app->appName), sizeof app->appName);
        ReleaseAppList(apps);
    }
}

TEST_F(OnlineServicesTest, UnsetServersFailAtOnce) {
    std::list<app_info*> apps;
    EXPECT_EQ(GetAppInfo(apps, "pkg", "ch"), -1);
    char value[16];
    EXPECT_FALSE(GetOnlineParamValue2("pkg", "name", value, sizeof value));
}

TEST_F(OnlineServicesTest, OnlineParameterIsCutToTheBuffer) {
    host::HostSettings::instance().set("online_param_server", address);
    Bytes body = Bytes{0, 1, 1, 0x10} + zt("a value longer than sixteen bytes");
    FrameServer server(address, 6500, kKey, [&](const Bytes&) { return FrameReply::answer(body); });
    char value[16];
    ASSERT_TRUE(GetOnlineParamValue2("com.pkg", "ReputationCfg", value, sizeof value));
    EXPECT_STREQ(value, "a value longer ");
    EXPECT_EQ(server.requests()[0], (Bytes{0, 1, 1, 0} + field("com.pkg", 64) + field("ReputationCfg", 128)));

    body = Bytes{0, 1, 1, 0x10} + text("no end");
    ASSERT_TRUE(GetOnlineParamValue2("com.pkg", "x", value, sizeof value));
    EXPECT_STREQ(value, "no end");
    body = Bytes{0, 1, 2, 0x10} + zt("1");
    EXPECT_FALSE(GetOnlineParamValue2("com.pkg", "x", value, sizeof value));
}

TEST_F(OnlineServicesTest, OpenAppAsksOnceADayAndCachesTheSwitches) {
    host::HostSettings::instance().set("app_list_server", address);
    FrameServer server(address, 6505, kKey, [](const Bytes&) {
        return FrameReply::answer(Bytes{0, 1, 4, 0x10, 1, 0});
    });
    {
        std::ofstream cache(dir.file("GetOpenAppInfo"), std::ios::binary);
        cache.write("\0\0\0\0", 4);
    }
    EXPECT_FALSE(GetOpenAppInfo("com.pkg", 1.5f));
    auto waitFor = [&](auto done) {
        for (int i = 0; i < 400 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    waitFor([&] { return std::filesystem::file_size(dir.file("GetOpenAppInfo")) == 12; });
    EXPECT_TRUE(GetOpenAppInfo("com.pkg", 1.5f));
    EXPECT_FALSE(GetWeixinOK("com.pkg", 1.5f));
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));  // the worker takes the later asks
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0], (Bytes{0, 1, 4, 0} + field("com.pkg", 64) + Bytes{0, 0, 0xC0, 0x3F}));
}

}  // namespace

// The answer belongs to the data folder it was kept in: a start on another folder asks again and keeps it there.
TEST_F(OnlineServicesTest, OpenAppAsksAgainForANewDataFolder) {
    host::HostSettings::instance().set("app_list_server", address);
    FrameServer server(address, 6505, kKey, [](const Bytes&) {
        return FrameReply::answer(Bytes{0, 1, 4, 0x10, 1, 0});
    });
    auto waitFor = [&](auto done) {
        for (int i = 0; i < 400 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    GetOpenAppInfo("com.pkg", 1.5f);
    waitFor([&] { return std::filesystem::exists(dir.file("GetOpenAppInfo")); });
    ASSERT_TRUE(GetOpenAppInfo("com.pkg", 1.5f));

    support::TempDir other;
    engine::Files::instance().setWritableFolder(other.path().string() + "/");
    EXPECT_FALSE(GetOpenAppInfo("com.pkg", 1.5f)) << "nothing kept in the new folder yet";
    waitFor([&] { return std::filesystem::exists(other.file("GetOpenAppInfo")); });
    EXPECT_TRUE(GetOpenAppInfo("com.pkg", 1.5f));
    EXPECT_EQ(server.requests().size(), 2u);
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
}
