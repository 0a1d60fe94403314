/*
 * Checks the host's settings through the one shared HostSettings instance: its defaults, the lines
 * a settings file may hold, the lines it refuses and the command line. The fixture resets the
 * instance before and after each case, because it outlives them, and keeps the settings file in a
 * temporary folder. loadFile and parseArguments answer an empty string for success and a message
 * otherwise, so the cases compare that text.
 */
#include "HostSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"

namespace {

class HostSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { settings.reset(); }
    void TearDown() override { settings.reset(); }

    // Each call overwrites the same run.conf. The unnamed stream is destroyed at the end of its
    // statement, so the text is flushed and the file closed before the path is returned.
    std::string write(const std::string& text) {
        std::string path = dir.file("run.conf");
        std::ofstream(path) << text;
        return path;
    }

    host::HostSettings& settings = host::HostSettings::instance();
    support::TempDir dir;
};

TEST_F(HostSettingsTest, DefaultsLeaveEveryServerUnsetAndAnswerAsADesktopWithoutStore) {
    for (const char* server : {"score_server", "catalogue_server", "app_list_server", "online_param_server",
                               "fallback_server", "dns_resolver", "config_url", "share_server_url", "ip_lookup_url",
                               "picture_storage_url", "list_server_url", "address_record_url", "store_url"}) {
        EXPECT_FALSE(settings.isSet(server)) << server;
    }
    EXPECT_EQ(settings.get("host.version_type"), "HIDDEN_COMMENT0");
    // rfind from position 0 can match only at the very start, so this tests the prefix; the same
    // form is used for error messages below.
    EXPECT_EQ(settings.get("share_url").rfind("https://example.org/", 0), 0u);
    EXPECT_FALSE(settings.videoOn());
    EXPECT_EQ(settings.shareMode(), 0);
    EXPECT_FALSE(settings.onlineParameter("interadtimes"));
}

TEST_F(HostSettingsTest, FileLinesAreTakenWithBlanksCommentsAndSpacesAroundTheEqualsSign) {
    // The frame key line has spaces at both ends and none around its equals sign, while other
    // lines have them around it. 0xDEADBEEF does not fit a signed 32-bit int, so the key has to be
    // read as unsigned. A name after "host.param." becomes the name asked of onlineParameter.
    const auto path = write(
        "# a test server\n\nscore_server = 127.0.4.2\n  frame_key=0xDEADBEEF  \n"
        "host.video = on\nhost.share_mode = 1\nhost.param.interadtimes = 3\n"
        "host.param.ShareUrl =\nconfig_url = http://127.0.4.2:8080/config/\n");
    ASSERT_EQ(settings.loadFile(path), "");
    EXPECT_EQ(settings.get("score_server"), "127.0.4.2");
    EXPECT_EQ(settings.frameKey(), 0xDEADBEEFu);
    EXPECT_TRUE(settings.videoOn());
    EXPECT_EQ(settings.shareMode(), 1);
    EXPECT_EQ(settings.onlineParameter("interadtimes"), "3");
    // An online parameter may be set to the empty text, which is not the same as having none.
    EXPECT_EQ(settings.onlineParameter("ShareUrl"), "");
    EXPECT_EQ(settings.get("config_url"), "http://127.0.4.2:8080/config/");
}

TEST_F(HostSettingsTest, ABadLineNamesFileLineAndReasonAndKeepsNothingOfTheFile) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // `reason` is only a fragment of the expected message. Some lines sit just past a limit: port
    // 99999 is above 65535, 0x123456789 has nine digits, and 0xGG has the prefix but no hex digit.
    const Case cases[] = {
        {"scores = 1.2.3.4", "unknown key \"scores\""},
        {"score_server 1.2.3.4", "expected key = value"},
        {"= 1.2.3.4", "expected key = value"},
        {"score_server = 1.2.3.4:6600", "host name"},
        {"score_server = ", "host name"},
        {"score_server = bad..name", "host name"},
        {"config_url = ftp://example.org/", "http or https URL"},
        {"config_url = https://", "http or https URL"},
        {"config_url = http://host:99999/", "http or https URL"},
        {"frame_key = 12345678", "0x and up to 8 hex digits"},
        {"frame_key = 0x123456789", "0x and up to 8 hex digits"},
        {"frame_key = 0xGG", "0x and up to 8 hex digits"},
        {"host.video = yes", "on or off"},
        {"host.share_mode = one", "whole number"},
        {"host.param. = 3", "needs a name"},
    };
    for (const auto& c : cases) {
        // Without this, a value left by the previous round could decide the isSet check below.
        settings.reset();
        // The bad line comes second, after a good one. So the message has to begin with the path
        // and ":2: ", and dns_resolver has to stay unset, which shows that good lines are not
        // applied before the whole file is accepted.
        const auto path = write(std::string("dns_resolver = 127.0.0.53\n") + c.line + "\n");
        const std::string error = settings.loadFile(path);
        EXPECT_EQ(error.rfind(path + ":2: ", 0), 0u) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
        EXPECT_FALSE(settings.isSet("dns_resolver")) << c.line;
    }
    EXPECT_NE(settings.loadFile(dir.file("absent.conf")).find("cannot be read"), std::string::npos);
}

TEST_F(HostSettingsTest, CommandLineTakesEveryOptionAndRefusesBadOnes) {
    const auto path = write("catalogue_server = pictures.test\n");
    // --window and --verbose take no value, the other options take the next argument. 360x640 is
    // width, then height.
    ASSERT_EQ(settings.parseArguments({"--data", "/tmp/x", "--config", path, "--lang", "zh-TW", "--seed", "42",
                                       "--size", "360x640", "--window", "--verbose"}),
              "");
    EXPECT_EQ(settings.dataFolder(), "/tmp/x");
    EXPECT_EQ(settings.get("catalogue_server"), "pictures.test");
    EXPECT_EQ(settings.language(), "zh-TW");
    EXPECT_EQ(settings.seed(), 42u);
    EXPECT_EQ(settings.windowWidth(), 360);
    EXPECT_EQ(settings.windowHeight(), 640);
    EXPECT_TRUE(settings.showWindow());
    EXPECT_TRUE(settings.verbose());

    // 4294967296 is 2^32, one more than a 32-bit unsigned seed can hold. 10x10 has the right form
    // and is refused for its size, 720 for its form; the lone --seed lacks its value.
    const std::vector<std::vector<std::string>> bad = {
        {"--lang", "fr"},    {"--seed", "-1"}, {"--seed", "4294967296"}, {"--size", "720"},
        {"--size", "10x10"}, {"--seed"},       {"--frobnicate"},         {"--config", dir.file("absent.conf")},
    };
    for (const auto& arguments : bad) {
        EXPECT_NE(settings.parseArguments(arguments), "") << arguments[0];
    }
}

}  // namespace
