/*
 * Tests the level pack update from the version file to the unpacked files, then the unpacker and
 * the version file parser by themselves. The fixture runs without a worker thread: a check only
 * queues a job, and the test runs it through RunOnce on its own thread, so each result can be read
 * straight afterwards. Requests go to a map of prepared answers and are recorded in order. An
 * update takes two checks, the first reading the version file and setting a flag in the store, the
 * second fetching the pack.
 */
#include <gtest/gtest.h>

#include "core/Classes/StoreFixture.h"

#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "HostSettings.h"
#include "PubTime.h"
#include "ZipFixture.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CConfigFileParser.h"
#include "online/RemoteFetch.h"
#include "online/UnZip.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

using ns_common::CCheckUpdateLevels;
using ns_common::RemoteAnswer;

namespace {

// A file that cannot be opened reads as an empty string, so comparing it with expected content
// fails without a separate check.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives the local day of the month, 1 to 31, so a stamp of today never equals the 0 that a cleared
// or missing key reads as.
int today() {
    time_t now = PUB_GetCurrentTime();
    tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

class LevelPacks : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        host::HostSettings::instance().set("config_url", "http://127.0.0.1:9/");
        // The URL is recorded first, then the hook runs, and only then is the answer looked up. A
        // URL without a prepared answer counts as a failed request, not as a 404.
        ns_common::setRemoteGetter([this](const std::string& url) {
            asked.push_back(url);
            if (during) during();
            auto found = answers.find(url);
            return found == answers.end() ? RemoteAnswer{false, -1, ""} : found->second;
        });
        CCheckUpdateLevels::withoutWorker();
    }
    // The getter holds a pointer to this fixture, so it must be replaced before the fixture is
    // destroyed.
    void TearDown() override { ns_common::setRemoteGetter({}); }

    static int key(const std::string& name) { return engine::KeyValueStore::instance().getInt(name, 0); }
    // Runs until no job is left, including jobs queued while an earlier one was running.
    void run() {
        while (levels()->RunOnce()) {
        }
    }
    static CCheckUpdateLevels* levels() { return CCheckUpdateLevels::Instance(); }

    const std::string versionUrl = "http://127.0.0.1:9/kru/aa_update/game_levels_update.txt";
    const std::string packUrl = "http://127.0.0.1:9/kru/aa_update/levels11.zip";
    std::map<std::string, RemoteAnswer> answers;
    std::vector<std::string> asked;
    // Called inside each request when set, which lets a test act while a job is halfway through.
    std::function<void()> during;
};

TEST_F(LevelPacks, ANewerPackIsFetchedAndUnpackedOverTwoChecks) {
    // The comment line and the stray spaces are deliberate: the parser has to yield 1.1 and
    // levels11.zip from them.
    answers[versionUrl] = {true, 200, "# levels\n version = 1.1 ;\nfilename= levels11.zip;\n"};
    answers[packUrl] = {true, 200, support::storedZip({{"db/", ""}, {"db/Hurdle.db", "levels"}})};

    EXPECT_EQ(levels()->CheckHasNewLevels("aa_update", "1.0"), 0);
    run();
    EXPECT_EQ(key("aa_update_updateflag"), 1);
    EXPECT_EQ(key("aa_updateupdatetime"), 0);  // cleared, so that the next check downloads at once

    levels()->CheckHasNewLevels("aa_update", "1.0");
    // The check itself sets this state, before the job has run.
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsDownloading);
    run();
    EXPECT_EQ(asked.back(), packUrl);
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsDone);
    EXPECT_EQ(readFile(dir.file("aa_update/db/Hurdle.db")), "levels");
    EXPECT_EQ(levels()->HasDownLoadlevels("aa_update"), 1);
    EXPECT_EQ(key("aa_update_updateflag"), 0);
}

// Version 1.0 against 1.0 is no update: the flag stays 0 and the day is stored. The second check
// finds today's stamp and queues nothing, so the version file remains the only request.
TEST_F(LevelPacks, TheSameVersionOnlyStampsTheDayAndTheSameDayAsksNothing) {
    answers[versionUrl] = {true, 200, "version=1.0;\nfilename=levels10.zip;\n"};
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    EXPECT_EQ(key("aa_updateupdatetime"), today());
    EXPECT_EQ(key("aa_update_updateflag"), 0);
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    EXPECT_EQ(asked.size(), 1u);
}

TEST_F(LevelPacks, AFailedPackKeepsTheFlagForTheNextCheck) {
    answers[versionUrl] = {true, 200, "version=1.1;\nfilename=levels11.zip;\n"};
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();  // no answer for the pack
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsFailed);
    // The flag is cleared only by a successful unpack, so a later check goes for the pack again.
    EXPECT_EQ(key("aa_update_updateflag"), 1);
    EXPECT_EQ(levels()->HasDownLoadlevels("aa_update"), 0);
}

TEST_F(LevelPacks, APackNameThatLeavesTheGameFolderIsNotAsked) {
    answers[versionUrl] = {true, 200, "version=1.1;\nfilename=../other/levels.zip;\n"};
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    // The one request is the version file; the pack's name is refused before any URL is asked.
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsFailed);
}

TEST_F(LevelPacks, AJobQueuedWhileAnotherRunsWaitsForItsTurn) {
    answers[versionUrl] = {true, 200, "version=1.1;\nfilename=levels11.zip;\n"};
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    // While the pack of one game downloads, a version file of another is asked for.
    during = [this] {
        // Cleared first, so that the hook queues the second game once and not again on every later
        // request.
        during = nullptr;
        levels()->CheckHasNewLevels("bb_update", "1.0");
    };
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    // In order: the version file of aa_update, its pack, which fails for want of an answer, and
    // then the version file of bb_update. The failure does not stop the queue.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[2], "http://127.0.0.1:9/kru/bb_update/game_levels_update.txt");
}

TEST_F(LevelPacks, DestroyDropsTheQueuedJobAndTheNextInstanceStartsEmpty) {
    answers[versionUrl] = {true, 200, "version=1.1;\nfilename=levels11.zip;\n"};
    levels()->CheckHasNewLevels("aa_update", "1.0");
    CCheckUpdateLevels::Destroy();
    // Destroy removed the old instance, so this call makes a new one, whose queue must be empty.
    EXPECT_FALSE(levels()->RunOnce());
    EXPECT_TRUE(asked.empty());
    // The fresh instance takes jobs as the first did.
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    EXPECT_EQ(asked, std::vector<std::string>{versionUrl});
}

TEST_F(LevelPacks, APackDroppedByDestroyHasFailedAndTheNextInstanceFetchesIt) {
    answers[versionUrl] = {true, 200, "version=1.1;\nfilename=levels11.zip;\n"};
    answers[packUrl] = {true, 200, support::storedZip({{"db/", ""}, {"db/Hurdle.db", "levels"}})};
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    levels()->CheckHasNewLevels("aa_update", "1.0");
    ASSERT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsDownloading);
    CCheckUpdateLevels::Destroy();
    // Destroy turns the pending download into a failure; otherwise the state would go on saying
    // that a download is under way with no job behind it.
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsFailed);
    levels()->DownloadLevels("aa_update");
    run();
    EXPECT_EQ(asked.back(), packUrl);
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsDone);
}

TEST_F(LevelPacks, NoServerNoQuestion) {
    // The reset removes config_url, which leaves no server to ask.
    host::HostSettings::instance().reset();
    levels()->CheckHasNewLevels("aa_update", "1.0");
    run();
    EXPECT_TRUE(asked.empty());
}

TEST(Unpacking, EntriesStayInsideTheFolderWhateverTheSeparator) {
    support::TempDir dir;
    std::string folder = dir.file("pack");
    const char* hostile[] = {"../escape.txt", "..\\escape.txt", "a/../../escape.txt", "/tmp/escape.txt",
                             "a\\..\\..\\escape.txt"};
    for (const char* name : hostile) {
        std::string zip = support::storedZip({{"ok.txt", "fine"}, {name, "bad"}});
        EXPECT_EQ(ns_common::UnZipFromMemBuf(zip.data(), static_cast<int>(zip.size()), folder), 0) << name;
        // The target is the folder pack inside dir, so one step too far up, as in
        // a/../../escape.txt, would put the file here.
        EXPECT_FALSE(engine::Files::isFile(dir.file("escape.txt"))) << name;
    }
    // A backslash counts as a separator too: the first entry makes the folder sub and the second
    // lands in sub/a.txt.
    std::string good = support::storedZip({{"sub\\", ""}, {"sub\\a.txt", "A"}});
    EXPECT_EQ(ns_common::UnZipFromMemBuf(good.data(), static_cast<int>(good.size()), folder), 1);
    EXPECT_EQ(readFile(folder + "/sub/a.txt"), "A");
    EXPECT_EQ(ns_common::UnZipFromMemBuf("not a zip", 9, folder), 0);
    EXPECT_EQ(ns_common::UnZipFromMemBuf(good.data(), static_cast<int>(good.size()), ""), 0);
}

TEST(Unpacking, AnEntryThatCannotBeWrittenFailsThePack) {
    support::TempDir dir;
    std::string folder = dir.file("pack");
    // A folder already has the entry's name, so the file cannot be opened for writing.
    engine::Files::makeFolders(folder + "/taken/");
    std::string zip = support::storedZip({{"taken", "a file where a folder stands"}});
    EXPECT_EQ(ns_common::UnZipFromMemBuf(zip.data(), static_cast<int>(zip.size()), folder), 0);
}

TEST(Unpacking, APackLargerThanTheLimitWritesNothing) {
    support::TempDir dir;
    std::string folder = dir.file("pack");
    // Two entries, each within the limit, that together exceed it by one byte.
    std::string half(ns_common::kMaxUnpackedBytes / 2, 'x');
    std::string zip = support::storedZip({{"a.bin", half}, {"b.bin", half + "y"}});
    EXPECT_EQ(ns_common::UnZipFromMemBuf(zip.data(), static_cast<int>(zip.size()), folder), 0);
    // The first entry would fit by itself; its absence shows that the total size is checked before
    // anything is written.
    EXPECT_FALSE(engine::Files::isFile(folder + "/a.bin"));
}

TEST(VersionFile, KeysAndValuesAreTrimmed) {
    support::TempDir dir;
    // Covers a commented key, a line without an equals sign, blanks around key and value, and a
    // carriage return after the semicolon.
    std::ofstream(dir.file("v.txt")) << "#version=9\nnoequals\n  version \t=  1.2 ;\r\nfilename=p.zip;\n";
    CConfigFileParser parser(dir.file("v.txt").c_str());
    char value[128];
    ASSERT_EQ(parser.GetValueByKey("version", value, sizeof value), 0);
    EXPECT_STREQ(value, "1.2");
    // p.zip needs 6 bytes with its terminator and only 4 are offered.
    EXPECT_EQ(parser.GetValueByKey("filename", value, 4), -1);  // too long for the room given
    EXPECT_EQ(parser.GetValueByKey("missing", value, sizeof value), -1);
}

}  // namespace
