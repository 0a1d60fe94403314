/*
 * Exercises the picture catalogue at three levels: the byte layout of replies and cache files, the
 * worker that compares ids and keeps the known list, and the client talking to a server on a
 * loopback address. Small builders make the messages and records, so an expected number can be
 * traced back to the argument it came from. The worker tests that use files share one
 * CNetCmdHandle and the process-wide file singleton, so they set the writable folder themselves
 * before looking at results.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "ByteReader.h"
#include "HostSettings.h"
#include "PubTime.h"
#include "catalogue/AccessImagesServer.h"
#include "catalogue/CNetCmdHandle.h"
#include "catalogue/CatalogueRecords.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/CatalogueServer.h"
#include "support/FrameServer.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

namespace {

using support::Bytes;
using support::operator+;

// The server side is given this key directly, while SetUp stores the same value as text under
// frame_key; the two must stay equal.
constexpr uint32_t kKey = 0x0BADF00D;

// Builds a four-byte head: the bytes 0 and 1, then the command with its low byte first, so command
// 1 gives 00 01 01 00.
Bytes head(uint16_t command) {
    return {0x00, 0x01, uint8_t(command & 0xff), uint8_t(command >> 8)};
}

// Each value becomes a 12-byte record of three 32-bit integers: the id, the id plus 100, and zero.
// Thus 6 is read back as id 6 with value 106.
Bytes ids(std::initializer_list<int> values) {
    tovalin::sdk::ByteWriter writer;
    for (int v : values) {
        writer.i32(v);
        writer.i32(v + 100);
        writer.i32(0);
    }
    return writer.data();
}

// The third field, fixed at 2, is the type under which CmpIds and forget look these records up.
IMAGES_INFO record(int catalogueId, int pictureId, int order) {
    return {catalogueId, pictureId, 2, order, 1, "http://thumbs", "http://pictures"};
}

TEST(CatalogueRecords, RepliesAreCheckedAndCutToWholeRecords) {
    // Two records take 24 bytes and the six stray ones make the body 30, so the remainder must not
    // turn into a third entry.
    Bytes reply = head(1) + ids({5, 6}) + Bytes(6, 0xee);
    const uint8_t* body = nullptr;
    size_t size = 0;
    ASSERT_TRUE(catalogue::replyBody(reply.data(), reply.size(), 1, &body, &size));
    auto entries = catalogue::decodeIds(body, size);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].id, 6);
    EXPECT_EQ(entries[1].value, 106);
    Bytes swapped = Bytes{0x01, 0x00, 1, 0} + ids({5});
    EXPECT_FALSE(catalogue::replyBody(swapped.data(), swapped.size(), 1, &body, &size));
    EXPECT_FALSE(catalogue::replyBody(reply.data(), reply.size(), 2, &body, &size)) << "the wrong command echoed";
    // Three bytes are shorter than the head, so the length has to be checked before the command is
    // read.
    EXPECT_FALSE(catalogue::replyBody(reply.data(), 3, 1, &body, &size));
}

TEST(CatalogueRecords, RecordsKeepTheirFieldsAndUrlsStayInTheirFields) {
    IMAGES_INFO info = record(9, 39, 4);
    info.thumbBase = std::string(120, 'a');  // longer than its field
    auto bytes = catalogue::encodeInfos({info, record(10, 40, 1)});
    // A record is 180 bytes: five 32-bit integers (20) and two URL fields of 80 each. The first
    // thumbBase fills bytes 20 to 99, and a longer URL is cut to 79 characters to leave room for
    // its terminator.
    ASSERT_EQ(bytes.size(), 360u);
    auto back = catalogue::decodeInfos(bytes.data(), bytes.size() - 1);
    ASSERT_EQ(back.size(), 1u) << "a partial record is ignored";
    EXPECT_EQ(back[0].pictureId, 39);
    EXPECT_EQ(back[0].thumbBase, std::string(79, 'a'));
    EXPECT_EQ(back[0].pictureBase, "http://pictures");
    // A field filled to its last byte without a terminator is cut at the field's end, not read on into the next.
    bytes[20 + 79] = 'b';
    EXPECT_EQ(catalogue::decodeInfos(bytes.data(), bytes.size())[0].thumbBase, std::string(79, 'a') + "b");
}

TEST(CatalogueRecords, IdsCacheKeepsTheFirst128AndSkipsEmptySlots) {
    catalogue::CategoryIds big{3, {}};
    // Id i carries value 2i, so the 128th and last one kept must read back as 256; a wrong cut
    // shows in the value as well as in the count.
    for (int i = 1; i <= 200; ++i) big.ids.push_back({i, i * 2, 0});
    auto bytes = catalogue::encodeIdsCache({{1, {{7, 70, 0}}}, big});
    // A category takes the same space however few ids it has. The first one uses a single slot of
    // its 128, and decoding must not return the other 127 as ids.
    ASSERT_EQ(bytes.size(), 2 * catalogue::kIdsRecordSize);
    auto back = catalogue::decodeIdsCache(bytes.data(), bytes.size());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].ids.size(), 1u);
    EXPECT_EQ(back[1].ids.size(), 128u);
    EXPECT_EQ(back[1].ids.back().value, 256);
}

TEST(CatalogueWorker, CmpIdsTakesAtMostSixUnknownIds) {
    std::vector<IMAGE_IDS> server;
    for (int i = 1; i <= 10; ++i) server.push_back({i, i, 0});
    std::vector<IMAGES_INFO> known = {record(2, 2, 0), record(3, 3, 0)};
    std::vector<int> missing;
    CNetCmdHandle::CmpIds(2, server, known, missing);
    // Ids 2 and 3 are known, so the walk in server order collects 1, 4, 5, 6, 7 and 8, then stops
    // at six and leaves 9 and 10.
    EXPECT_EQ(missing, (std::vector<int>{1, 4, 5, 6, 7, 8}));
    missing.clear();
    CNetCmdHandle::CmpIds(5, server, known, missing);  // the known records are of type 2
    EXPECT_EQ(missing.front(), 1);
    // The PNG signature at the start is accepted, while an HTML error page delivered in place of a
    // picture is not.
    EXPECT_TRUE(CNetCmdHandle::looksLikePicture("\x89PNG\r\n\x1a\nrest"));
    EXPECT_FALSE(CNetCmdHandle::looksLikePicture("<html>not found</html>"));
}

TEST(CatalogueWorker, TheHubReadsTheLocalIdsOnlyUnderTheCommandMutex) {
    support::TempDir dir;
    engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    auto bytes = catalogue::encodeIdsCache({{2, {{21, 210, 0}, {22, 220, 0}}}});
    ASSERT_TRUE(engine::Files::replaceFile(dir.file("VuskIdFile.dat"), bytes.data(), bytes.size()));
    // Today's refresh is done, so the start queues no command and takes the mutex only for the ids.
    engine::KeyValueStore::instance().open(dir.file("settings.json"));
    engine::KeyValueStore::instance().setInt("VuskUpdateLastTm", static_cast<int>(PUB_GetCurrentTime()));
    CNetCmdHandle* worker = CNetCmdHandle::getInstance();
    // The worker holds the mutex while it compares against the ids: a hub start must wait for it.
    std::promise<void> held, release;
    std::thread comparer([&] {
        std::lock_guard lock(worker->mutex());
        held.set_value();
        release.get_future().wait();
    });
    // Without this wait init() could reach the mutex before the comparer holds it, and the timeout
    // expected below would depend on thread timing.
    held.get_future().wait();
    auto start = std::async(std::launch::async, [&] { worker->init(); });
    EXPECT_EQ(start.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    // The release must come before join() and get(): the comparer waits for it and init() waits
    // for the comparer's lock, so the other order would hang.
    release.set_value();
    comparer.join();
    start.get();
    std::lock_guard lock(worker->mutex());
    ASSERT_EQ(worker->localIds().count(2), 1u);
    EXPECT_EQ(worker->localIds().at(2).size(), 2u);
}

TEST(CatalogueWorker, TheKnownListIsThatOfTheCurrentWritableFolder) {
    support::TempDir first, second;
    auto bytes = catalogue::encodeInfos({record(1, 101, 1), record(2, 102, 2)});
    ASSERT_TRUE(engine::Files::replaceFile(first.file("VuskRemotePicCfgPath.dat"), bytes.data(), bytes.size()));
    // The instance is obtained before the folder is set, so known() has to follow the folder in
    // use at the time of the call.
    CNetCmdHandle* worker = CNetCmdHandle::getInstance();
    engine::Files::instance().setWritableFolder(first.path().string() + "/");
    EXPECT_EQ(worker->known().size(), 2u);
    engine::Files::instance().setWritableFolder(second.path().string() + "/");
    EXPECT_TRUE(worker->known().empty());
    // A forgotten picture is written to the folder now in use, by the file writer, and the other folder keeps its
    // list; once the last picture is forgotten there is no list.
    engine::Files::instance().setWritableFolder(first.path().string() + "/");
    std::promise<void> open;
    // This task occupies the file writer for up to ten seconds, so the list that forget() hands
    // over cannot reach the disk yet. share() makes the captured future copyable, and with it the
    // lambda.
    engine::FileWriter::instance().replace(first.file("held"), [opened = open.get_future().share()] {
        opened.wait_for(std::chrono::seconds(10));
        return std::vector<uint8_t>{'x'};
    });
    worker->forget(2, 101);
    ASSERT_EQ(worker->known().size(), 1u);
    EXPECT_EQ(worker->known().front().pictureId, 102);
    EXPECT_EQ(std::filesystem::file_size(first.file("VuskRemotePicCfgPath.dat")), bytes.size())
        << "the frame wrote the list itself";
    open.set_value();
    // Nothing here waits for the writer after the gate opens, so read() itself has to take account
    // of a replacement still under way.
    EXPECT_EQ(engine::Files::instance().read(first.file("VuskRemotePicCfgPath.dat")).value_or(std::vector<uint8_t>{}),
              catalogue::encodeInfos({record(2, 102, 2)}));
    EXPECT_FALSE(engine::Files::isFile(second.file("VuskRemotePicCfgPath.dat")));
    worker->forget(2, 102);
    EXPECT_FALSE(engine::Files::isFile(first.file("VuskRemotePicCfgPath.dat")));
}

// TearDown resets HostSettings because it is process-wide, and a key left there would carry over
// into later tests.
class CatalogueServer : public ::testing::Test {
protected:
    void SetUp() override {
        host::HostSettings::instance().set("frame_key", "0x0BADF00D");
        address = support::loopbackAddress();
        engine::Files::instance().setWritableFolder(dir.path().string() + "/");
    }
    void TearDown() override { host::HostSettings::instance().reset(); }
    std::string address;
    support::TempDir dir;
};

TEST_F(CatalogueServer, IdsAndRecordsOverOneConnection) {
    support::CatalogueServer server(address, AccessImagesServer::VUSK_SERV_PORT, kKey, [](const Bytes& request) {
        // Byte 2 is the low byte of the command, enough to tell an ids request from a records
        // request.
        if (request.size() >= 4 && request[2] == 1) return head(1) + ids({11, 12, 13});
        return head(2) + catalogue::encodeInfos({record(11, 39, 2), record(12, 40, 1)});
    });
    AccessImagesServer client;
    ASSERT_TRUE(client.Connect(address, AccessImagesServer::VUSK_SERV_PORT));
    EXPECT_FALSE(client.Connect(address, AccessImagesServer::VUSK_SERV_PORT)) << "one client per object";
    std::vector<IMAGE_IDS> got;
    EXPECT_FALSE(client.GetImageIDs(-1, got));
    ASSERT_TRUE(client.GetImageIDs(2, got));
    ASSERT_EQ(got.size(), 3u);
    std::vector<IMAGES_INFO> infos;
    // The result is a code and not a count: the oversized request gives 1000, while the next call
    // gives 1 with two records filled in.
    EXPECT_EQ(client.GetImagesInfor(std::vector<int>(1001, 1), infos), 1000);
    EXPECT_EQ(client.GetImagesInfor({11, 12}, infos), 1);
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].pictureBase, "http://pictures");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u) << "the negative category and the 1001 ids sent nothing";
    // The category follows the head as a 32-bit integer, low byte first. The records request is 4
    // bytes of head plus 4 for each of two ids, 12 in all.
    EXPECT_EQ(requests[0], head(1) + Bytes({2, 0, 0, 0}));
    EXPECT_EQ(requests[1].size(), 12u);
    EXPECT_EQ(server.connections(), 1);
}

TEST_F(CatalogueServer, AnIdsRequestAnsweredWithRecordsIsRefused) {
    // The body is a well-formed id record, so it is the echoed command 2 that makes the reply
    // unacceptable.
    support::CatalogueServer server(address, AccessImagesServer::VUSK_SERV_PORT, kKey,
                                    [](const Bytes&) { return head(2) + ids({1}); });
    AccessImagesServer client;
    ASSERT_TRUE(client.Connect(address, AccessImagesServer::VUSK_SERV_PORT));
    std::vector<IMAGE_IDS> got;
    EXPECT_FALSE(client.GetImageIDs(1, got));
}

}  // namespace
