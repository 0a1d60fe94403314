/*
 * Checks the record file class through its calls and through the raw bytes on disk. A record is a
 * 32-bit length with the low byte first, then for scrambled ones a marker, then the payload and
 * the closing "over". Write has the record on disk when it returns, while Write_v2 leaves it
 * pending for a background writer, and a read gives the newest of the two. Hand-made and random
 * files show that a damaged record ends in a failed read.
 */
#include "CFileRD.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include "storage/Files.h"
#include "support/FrameServer.h"
#include "support/TempDir.h"

namespace {

using support::Bytes;
using support::operator+;
using support::le32;
using support::text;

class CFileRDTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Files::instance().setWritableFolder(dir.path().string() + "/"); }

    Bytes fileBytes(const std::string& name) {
        std::ifstream in(dir.file(name), std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void writeBytes(const std::string& name, const Bytes& bytes) {
        std::ofstream out(dir.file(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string readAll(CFileRD& file) {
        void* buffer = nullptr;
        int n = 0;
        if (!file.Read(&buffer, &n)) return "<none>";
        std::string value(static_cast<char*>(buffer), static_cast<size_t>(n));
        // Read puts a zero behind the payload that n does not count.
        EXPECT_EQ(static_cast<char*>(buffer)[n], '\0');
        CFileRD::ReleaseBuff(static_cast<char*>(buffer));
        return value;
    }

    support::TempDir dir;
};

TEST_F(CFileRDTest, LayoutOfPlainAndScrambledRecords) {
    CFileRD file("cfg.dat");
    // Starts at -1, so the 0 below proves that the call wrote it.
    int n = -1;
    file.getConfigLength(n);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(readAll(file), "<none>");

    ASSERT_TRUE(file.Write("hello", 5, false));
    EXPECT_EQ(fileBytes("cfg.dat"), le32(5) + text("hello") + text("over"));
    EXPECT_EQ(readAll(file), "hello");

    ASSERT_TRUE(file.Write("hi", 2, true));
    Bytes scrambled = fileBytes("cfg.dat");
    // Length, the marker "encrypt" and a zero, the payload XOR the key byte, "over".
    ASSERT_EQ(scrambled.size(), 4u + 8 + 2 + 4);
    EXPECT_EQ(Bytes(scrambled.begin(), scrambled.begin() + 12), le32(2) + text("encrypt") + Bytes{0});
    // One key byte covers the whole payload and cancels out, (h ^ k) ^ (i ^ k) = h ^ i, so the
    // check needs no key.
    EXPECT_EQ(scrambled[12] ^ scrambled[13], 'h' ^ 'i');
    EXPECT_NE(scrambled[12], 'h');
    EXPECT_EQ(Bytes(scrambled.end() - 4, scrambled.end()), text("over"));
    EXPECT_EQ(readAll(file), "hi");
}

TEST_F(CFileRDTest, HandMadeFilesReadOrFailWithoutAllocating) {
    // The length must fit the bytes that follow: 40 promises more than the four present, and
    // 0xFFFFFFF0 is -16 as an int. The end marker must stand complete right behind the payload,
    // but what comes after it is ignored.
    struct Case {
        const char* what;
        Bytes bytes;
        const char* result;
    } cases[] = {
        {"plain", le32(4) + text("abcd") + text("over"), "abcd"},
        {"short plain", le32(2) + text("ab") + text("over"), "ab"},
        {"bytes after the end marker", le32(2) + text("ab") + text("overGARBAGE"), "ab"},
        {"end marker cut off", le32(4) + text("abcd") + text("ov"), "<none>"},
        {"wrong end marker", le32(4) + text("abcd") + text("done"), "<none>"},
        {"payload cut short", le32(40) + text("abcd"), "<none>"},
        {"negative length", le32(0xFFFFFFF0) + text("abcdover"), "<none>"},
        {"huge length", le32(0x7FFFFFFF) + text("abcdover"), "<none>"},
        {"length alone", le32(4), "<none>"},
        {"empty file", {}, "<none>"},
    };
    for (const auto& c : cases) {
        writeBytes("hand.dat", c.bytes);
        CFileRD file("hand.dat");
        EXPECT_EQ(readAll(file), c.result) << c.what;
    }
    // A folder where the record should be is no record either, and does not throw.
    engine::Files::makeFolders(dir.file("folder.dat"));
    CFileRD folder("folder.dat");
    EXPECT_EQ(readAll(folder), "<none>");
}

TEST_F(CFileRDTest, ShorterRecordOverALongerOne) {
    CFileRD file("size.dat");
    std::string hundred(100, 'x');
    ASSERT_TRUE(file.Write(hundred.data(), 100, false));
    // This record takes 4 + 10 + 4 = 18 bytes where the one before took 108; nothing of the old
    // payload or length may show through.
    ASSERT_TRUE(file.Write("0123456789", 10, false));
    EXPECT_EQ(readAll(file), "0123456789");
    int n = 0;
    file.getConfigLength(n);
    EXPECT_EQ(n, 10);
}

TEST_F(CFileRDTest, WriteBehindKeepsTheNewestAndFlushesOnDestruction) {
    {
        // The inner scope exists for its end, where the destructor has to bring the pending record
        // to disk.
        CFileRD file("behind.dat");
        ASSERT_TRUE(file.Write_v2("first", 5, false));
        ASSERT_TRUE(file.Write_v2("second", 6, false));
        ASSERT_TRUE(file.Write_v2("3rd", 3, true));
        // Readers see the pending record before the writer has taken it.
        EXPECT_EQ(readAll(file), "3rd");
        int n = 0;
        file.getConfigLength(n);
        EXPECT_EQ(n, 3);
    }
    // Read straight from disk without a wait, so the destructor must have finished the write
    // before it returned. The scrambled form shows that the last of the three records won.
    Bytes bytes = fileBytes("behind.dat");
    ASSERT_EQ(bytes.size(), 4u + 8 + 3 + 4);
    EXPECT_EQ(Bytes(bytes.begin() + 4, bytes.begin() + 11), text("encrypt"));
    CFileRD again("behind.dat");
    EXPECT_EQ(readAll(again), "3rd");
}

TEST_F(CFileRDTest, SynchronousWriteSupersedesAPendingOne) {
    CFileRD file("race.dat");
    // How the writer thread and the synchronous write interleave varies from run to run, so many
    // rounds give a late older record a chance to show.
    for (int round = 0; round < 50; ++round) {
        std::string older = "older" + std::to_string(round);
        std::string newer = "newer" + std::to_string(round);
        file.Write_v2(older.data(), static_cast<int>(older.size()), false);
        ASSERT_TRUE(file.Write(newer.data(), static_cast<int>(newer.size()), false));
        EXPECT_EQ(readAll(file), newer);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the writer has had its turn
    EXPECT_EQ(readAll(file), "newer49");
    // A write that cannot be made supersedes nothing.
    file.Write_v2("kept", 4, false);
    // Null data with a length and a negative length are both refused before anything is given up,
    // so the pending "kept" is still what a read returns.
    EXPECT_FALSE(file.Write(nullptr, 3, false));
    EXPECT_FALSE(file.Write("x", -1, false));
    EXPECT_EQ(readAll(file), "kept");
}

TEST_F(CFileRDTest, FailedWriteReportsAndKeepsTheOldRecord) {
    std::filesystem::create_directory(dir.file("sub"));
    CFileRD file("sub/keep.dat");
    ASSERT_TRUE(file.Write("old", 3, false));
    // With a plain file where its folder was, nothing can be written beside the record, not even by root.
    std::filesystem::rename(dir.file("sub"), dir.file("sub.away"));
    writeBytes("sub", text("in the way"));
    EXPECT_FALSE(file.Write("new", 3, false));
    // The obstacle goes first and the folder returns to its name, so that the same path leads to
    // the old record again.
    std::filesystem::remove(dir.file("sub"));
    std::filesystem::rename(dir.file("sub.away"), dir.file("sub"));
    EXPECT_EQ(readAll(file), "old");
}

}  // namespace

namespace {

TEST_F(CFileRDTest, RandomFilesReadOrFailWithinTheirBytes) {
    // The fixed seed gives the same files on every run, so a failing round can be repeated.
    std::mt19937 chance(11);
    for (int round = 0; round < 300; ++round) {
        Bytes bytes(chance() % 40);
        // Extra 'o' bytes, the first letter of "over", make a partial match of the end marker more
        // frequent.
        for (auto& byte : bytes) byte = static_cast<uint8_t>(chance() % 8 == 0 ? 'o' : chance());
        if (bytes.size() >= 4 && round % 2) {
            // Odd rounds get a length from 0 to 23, low byte first. A fully random one would
            // almost always exceed the file, and the checks behind the length would hardly be
            // reached.
            uint32_t n = chance() % 24;
            for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(n >> (8 * i));
        }
        writeBytes("random.dat", bytes);
        CFileRD file("random.dat");
        std::string value = readAll(file);
        if (value != "<none>") {
            // Length and end marker take 8 bytes, so a file of 39 can hold at most 31 of payload;
            // a longer value would have been read from beyond the file.
            EXPECT_LE(value.size() + 8, bytes.size());
        }
    }
}

}  // namespace
