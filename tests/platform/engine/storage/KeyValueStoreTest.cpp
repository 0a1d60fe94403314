/*
 * Checks a key-value store kept in a JSON file: setters change values in memory, flush or a
 * background thread writes them out, and open switches the store to another path. The tests share
 * one instance, so each begins by opening a file in its own temporary folder. Opening a second
 * path and then the first again makes the values come from disk and not from memory. Failures are
 * checked as well: damaged files, unwritable paths and values of the wrong type.
 */
#include "storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

using engine::KeyValueStore;

std::string readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder is listed in no particular order, so the names are sorted to make checks by index
// meaningful.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(KeyValueStore, TypedValuesSurviveReopening) {
    support::TempDir dir;
    auto& store = KeyValueStore::instance();
    store.open(dir.file("settings.json"));
    store.setBool("giveGold", true);
    store.setInt("User_Gold", -300);
    store.setFloat("volume", 0.7f);
    // One third has no finite decimal form, so the exact comparison below holds only if enough
    // digits are saved; six of them, 0.333333, would read back as another number.
    store.setDouble("ratio", 1.0 / 3);
    // Quotes, a line break and non-ASCII text must all pass through JSON escaping unchanged.
    store.setString("GameUserName", "名字 \"quoted\"\n");
    store.setInt("gone", 1);
    store.remove("gone");
    ASSERT_TRUE(store.flush());

    // A file that does not exist yet opens as an empty store, and the values of the previous file
    // are no longer seen.
    store.open(dir.file("other.json"));
    EXPECT_FALSE(store.has("User_Gold"));
    store.open(dir.file("settings.json"));
    EXPECT_TRUE(store.getBool("giveGold"));
    EXPECT_EQ(store.getInt("User_Gold"), -300);
    EXPECT_EQ(store.getFloat("volume"), 0.7f);
    EXPECT_EQ(store.getDouble("ratio"), 1.0 / 3);
    EXPECT_EQ(store.getString("GameUserName"), "名字 \"quoted\"\n");
    EXPECT_FALSE(store.has("gone"));
    // The second argument is what an absent key yields, here 42 for the removed one.
    EXPECT_EQ(store.getInt("gone", 42), 42);
}

TEST(KeyValueStore, ReadsAcrossTypesAsCallersExpect) {
    support::TempDir dir;
    auto& store = KeyValueStore::instance();
    store.open(dir.file("settings.json"));
    store.setString("digits", "1250");
    store.setString("words", "many");
    store.setInt("count", 7);
    // Far above 2147483647, the largest 32-bit int, so getInt has to give the fallback and not a
    // cut-down number.
    store.setDouble("huge", 1e12);
    store.setBool("flag", true);

    EXPECT_EQ(store.getInt("digits"), 1250);
    // Text that is no number counts as no value, so the fallback -1 comes back, while "1250" above
    // converts.
    EXPECT_EQ(store.getInt("words", -1), -1);
    EXPECT_EQ(store.getString("count"), "7");
    EXPECT_EQ(store.getDouble("count"), 7.0);
    EXPECT_EQ(store.getInt("huge", -1), -1) << "out of range is no value";
    EXPECT_EQ(store.getInt("flag"), 1);
    EXPECT_EQ(store.getString("flag"), "true");
    EXPECT_TRUE(store.getBool("count"));
}

TEST(KeyValueStore, JsonOfSingleKeys) {
    support::TempDir dir;
    auto& store = KeyValueStore::instance();
    store.open(dir.file("settings.json"));
    // An absent key reads as the JSON word null, and storing null further down removes the key, so
    // the two directions agree.
    EXPECT_EQ(store.getJson("absent"), "null");
    EXPECT_TRUE(store.setJson("n", "12"));
    EXPECT_TRUE(store.setJson("s", "\"text\""));
    EXPECT_TRUE(store.setJson("b", "false"));
    EXPECT_EQ(store.getInt("n"), 12);
    EXPECT_EQ(store.getJson("s"), "\"text\"");
    EXPECT_EQ(store.getJson("b"), "false");
    // Only single values are taken: an object is refused, and so is text that goes on after a
    // complete value, as in "12 13".
    EXPECT_FALSE(store.setJson("n", "{\"nested\":1}"));
    EXPECT_FALSE(store.setJson("n", "12 13"));
    // The refused calls have left the earlier 12 in place.
    EXPECT_EQ(store.getInt("n"), 12);
    EXPECT_TRUE(store.setJson("n", "null"));
    EXPECT_FALSE(store.has("n"));
}

TEST(KeyValueStore, DamagedFileIsSetAsideNotOverwritten) {
    support::TempDir dir;
    const std::string path = dir.file("settings.json");
    // Cut in the middle of true. The gold entry before the cut is complete, yet nothing is
    // salvaged from a file that does not parse, so the read below gives -1.
    const std::string damaged = "{\"User_Gold\": 300, \"giveGold\": tr";
    std::ofstream(path) << damaged;

    auto& store = KeyValueStore::instance();
    store.open(path);
    EXPECT_EQ(store.getInt("User_Gold", -1), -1);
    // Saving a new value is the step that would destroy the damaged text if it had not been moved
    // away first.
    store.setInt("User_Gold", 5);
    ASSERT_TRUE(store.flush());

    auto names = namesIn(dir.path());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "settings.json");
    // rfind with position 0 looks only at the start of the name, which makes it a prefix test.
    EXPECT_EQ(names[1].rfind("settings.json.damaged-", 0), 0u) << names[1];
    EXPECT_EQ(readBack(dir.file(names[1])), damaged);

    store.open(path);
    EXPECT_EQ(store.getInt("User_Gold"), 5);
}

TEST(KeyValueStore, WritesFromManyThreadsAllLand) {
    support::TempDir dir;
    auto& store = KeyValueStore::instance();
    store.open(dir.file("settings.json"));
    std::vector<std::thread> threads;
    // Eight threads write 200 keys each, 1600 different ones in all, so no write may replace
    // another and a missing key means a lost update.
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&store, t] {
            for (int n = 0; n < 200; ++n) {
                store.setInt("k" + std::to_string(t) + "_" + std::to_string(n), n);
                // Thread 0 writes this key while the others ask for it, which mixes reads in with
                // the writes.
                store.getInt("k0_0");
            }
        });
    }
    for (auto& thread : threads) thread.join();
    ASSERT_TRUE(store.flush());
    // The detour through another file makes the last open load what flush has written.
    store.open(dir.file("elsewhere.json"));
    store.open(dir.file("settings.json"));
    for (int t = 0; t < 8; ++t) EXPECT_EQ(store.getInt("k" + std::to_string(t) + "_199", -1), 199);
}

// The writer thread saves changes soon without a flush, so a crash loses at most the last moment.
TEST(KeyValueStore, ChangesReachTheDiskWithoutFlush) {
    support::TempDir dir;
    const std::string path = dir.file("settings.json");
    auto& store = KeyValueStore::instance();
    store.open(path);
    store.setInt("TagSound", 1);
    // The limit only bounds a failing run, as the loop ends once the key appears. A steady clock
    // keeps changes of the system time from stretching or cutting the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Until the file exists readBack gives an empty string, so the loop simply goes on.
    while (readBack(path).find("TagSound") == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_NE(readBack(path).find("\"TagSound\": 1"), std::string::npos);
}

TEST(KeyValueStore, FlushReportsAFileThatCannotBeWritten) {
    support::TempDir dir;
    std::ofstream(dir.file("plain")) << "x";
    auto& store = KeyValueStore::instance();
    // The parent, plain, is a regular file, so nothing can be created at this path.
    store.open(dir.file("plain/settings.json"));
    store.setInt("a", 1);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.getInt("a"), 1) << "the value stays in memory";
}

}  // namespace
