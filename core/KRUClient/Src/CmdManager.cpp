/*
 * Speaks the score server's binary protocol, one request and one reply per command. Each command
 * method writes its payload, `request` puts the head before it, and `exchange` sends the frame
 * over a new connection and checks the head of the reply. The method then tests the payload's
 * length before decoding it, as the length tells a result from a bare server code. `GetInstance`
 * must have succeeded first, because it stores the address that all commands use.
 */
#include "CmdManager.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "AndroidLog.h"
#include "ByteReader.h"
#include "KRUClient.h"
#include "KRUClientLib/SWL_Public.h"

using tovalin::sdk::ByteReader;
using tovalin::sdk::ByteWriter;

// Null before the first successful `GetInstance` and again after `DestroyInstance`; no lock guards
// it.
CCmdManager* CCmdManager::s_pInstance = nullptr;

namespace {

enum Command {
    kCreateUser = 1,
    kModifyUserName = 2,
    kSetMissionPoints = 3,
    kSearchUserRank = 4,
    kSearchMultiPoints = 5,
    kSearchNearBy = 6,
    kChaptRequest = 9,
    kChaptURL = 10,
    kSearchRankOnce = 11,
    kSearchMyPostion = 12,
    kFixReferee = 13,
    kSearchReferee = 14,
};

constexpr uint16_t kRequestType = 1;
constexpr uint16_t kReplyType = 0x1001;
// Three 4-byte integers leave 32 bytes for the name; `readEntries` stays in step only while
// `userName` has that size.
constexpr int kListEntrySize = 44;

// A request: the 12-byte head, then the payload that `fill` writes.
template <class Fill>
std::vector<uint8_t> request(int command, Fill fill) {
    // The payload is built first because its size belongs in the head. The head is 1 + 1 + 2 + 4 +
    // 4 = 12 bytes, so a 4-byte payload makes a 16-byte frame.
    ByteWriter payload;
    fill(payload);
    ByteWriter frame;
    frame.u8(0);
    frame.u8(1);
    frame.u16(kRequestType);
    frame.i32(command);
    frame.i32(static_cast<int32_t>(payload.size()));
    frame.bytes(payload.data().data(), payload.size());
    return std::move(frame.data());
}

// Goes first in the payload of the commands that carry it. The device id always fills its whole
// field, so the fields behind it keep fixed offsets.
void writeHead(ByteWriter& out, const SCommonHead& head) {
    out.i32(head.gameId);
    out.fixedText(head.deviceId, sizeof head.deviceId);
    out.i32(head.userId);
}

// The payload of an accepted reply; empty `ok` when the reply is not one.
struct Reply {
    // True once bytes went out and came back; `accepted` also needs a matching head.
    // `setCustomData` logs the two failures separately.
    bool exchanged = false;
    bool accepted = false;
    std::vector<uint8_t> payload;
    int length() const { return static_cast<int>(payload.size()); }
    // Read as signed, so byte 0xFF means -1. The payload must not be empty; callers check the
    // length first.
    int serverCode() const { return static_cast<int8_t>(payload[0]); }
};

std::vector<SPointListEntry> readEntries(const Reply& reply) {
    std::vector<SPointListEntry> entries;
    ByteReader in(reply.payload.data(), reply.payload.size());
    for (int i = 0; i < reply.length() / kListEntrySize; ++i) {
        SPointListEntry entry;
        entry.userId = in.i32();
        entry.value = in.i32();
        // Every text handed on is terminated, also when the server filled its whole field.
        std::string name = in.fixedText(sizeof entry.userName);
        std::memcpy(entry.userName, name.data(), std::min(name.size(), sizeof entry.userName - 1));
        entry.position = in.i32();
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace

ICmdManager* ICmdManager::GetInterfaceInstance(const char* server, unsigned short port) {
    return CCmdManager::GetInstance(server, port);
}

void ICmdManager::DestroyInstance(ICmdManager*) {
    CCmdManager::DestroyInstance();
}

CCmdManager* CCmdManager::GetInstance(const char* server, unsigned short port) {
    if (!s_pInstance) {
        auto* made = new CCmdManager();
        if (!made->init(server, port)) {
            delete made;
            return nullptr;
        }
        s_pInstance = made;
    }
    return s_pInstance;
}

void CCmdManager::DestroyInstance() {
    if (!s_pInstance) return;
    s_pInstance->clear();
    delete s_pInstance;
    s_pInstance = nullptr;
}

bool CCmdManager::init(const char* server, unsigned short port) {
    // Refused before `SWL_Init`, so a failed `init` leaves nothing for `clear` to undo.
    if (!server || !*server) return false;
    // Copies at most 99 characters into the zeroed array, so the last byte remains as terminator
    // and a longer name is cut.
    std::strncpy(_server, server, sizeof _server - 1);
    _port = port;
    SWL_Init();
    return true;
}

void CCmdManager::clear() {
    SWL_Quit();
}

bool CCmdManager::CmdSender(char* request, int length, char*& reply, int& replyLen) {
    reply = nullptr;
    replyLen = 0;
    // Lives for this one exchange; the reply buffer outlives it and belongs to the caller.
    KRUClient client(_server, _port);
    return client.SendAndRecv(request, length, &reply, &replyLen);
}

namespace {

// Takes the bytes by value because `CmdSender` wants a mutable buffer. A failure at any stage
// leaves `accepted` false and the payload empty.
Reply exchange(CCmdManager& manager, int command, std::vector<uint8_t> bytes) {
    Reply result;
    char* raw = nullptr;
    int rawLength = 0;
    result.exchanged =
        manager.CmdSender(reinterpret_cast<char*>(bytes.data()), static_cast<int>(bytes.size()), raw, rawLength);
    // Owns the reply from here on, so each of the returns below frees it.
    std::unique_ptr<char[]> owned(raw);
    if (!result.exchanged || !raw) return result;
    ByteReader in(raw, static_cast<size_t>(rawLength));
    in.skip(2);
    uint16_t type = in.u16();
    int32_t cmd = in.i32();
    int32_t length = in.i32();
    // Checks that the whole head was there, that the reply answers this very command, and that the
    // announced length fits. Of 20 bytes received, 12 are head, so a length of 8 passes and 9 is
    // refused; surplus bytes at the end are ignored.
    if (!in.ok() || type != kReplyType || cmd != command || length < 0 || static_cast<size_t>(length) > in.remaining())
        return result;
    const uint8_t* payload = in.bytes(static_cast<size_t>(length));
    result.payload.assign(payload, payload + length);
    // An empty payload is accepted as well, so callers must test the length before they read.
    result.accepted = true;
    return result;
}

}  // namespace

int CCmdManager::CreateUser(SUserCreateParam& param) {
    Reply reply = exchange(*this, kCreateUser, request(kCreateUser, [&](ByteWriter& out) {
        out.i32(param.gameId);
        out.fixedText(param.deviceId, sizeof param.deviceId);
    }));
    // Any failure gives 0 here, not `kCmdNetError`, and that includes a one-byte server code.
    if (!reply.accepted || reply.length() != 4) return 0;
    return ByteReader(reply.payload.data(), 4).i32();
}

int CCmdManager::ModifyUserName(SUserInfo& info) {
    Reply reply = exchange(*this, kModifyUserName, request(kModifyUserName, [&](ByteWriter& out) {
        writeHead(out, info.head);
        out.fixedText(info.userName, sizeof info.userName);
    }));
    if (!reply.accepted || reply.length() != 1) return kCmdNetError;
    return reply.serverCode();
}

int CCmdManager::SetMissionPoints(SPointSetParam& param, std::vector<eErrCode>& codes) {
    if (param.points.empty()) return kCmdBadArgument;
    Reply reply = exchange(*this, kSetMissionPoints, request(kSetMissionPoints, [&](ByteWriter& out) {
        writeHead(out, param.head);
        for (const auto& point : param.points) {
            out.i32(point.value);
            out.fixedText(point.key, sizeof point.key);
            out.u8(static_cast<uint8_t>(point.order));
            // Fills the order byte up to four bytes, so the next record starts on a multiple of
            // four if the key's size is one.
            out.zeros(3);
        }
    }));
    // The server answers one byte per point, in the order sent. With a single point that byte is
    // the point's own code and goes into `codes`, not into the return value.
    if (!reply.accepted || reply.length() != static_cast<int>(param.points.size())) return kCmdNetError;
    for (uint8_t code : reply.payload) codes.push_back(static_cast<int8_t>(code));
    return kCmdOk;
}

int CCmdManager::SearchUserRank(SPointSearchRankParam& param, std::vector<SPointSearchRankResult>& out) {
    if (param.keys.empty()) return kCmdBadArgument;
    Reply reply = exchange(*this, kSearchUserRank, request(kSearchUserRank, [&](ByteWriter& w) {
        writeHead(w, param.head);
        // Every key takes exactly 16 bytes, whatever its length, so the server can tell the keys
        // apart without separators.
        for (const char* key : param.keys) w.fixedText(key, 16);
    }));
    if (!reply.accepted) return kCmdNetError;
    // Cannot be mistaken for a result, whose length is a multiple of 16.
    if (reply.length() == 1) return reply.serverCode();
    // Sixteen bytes per key are four integers, so three keys need exactly 48 bytes. Results follow
    // the order of `keys` and are appended to what `out` already holds.
    if (reply.length() != static_cast<int>(param.keys.size()) * 16) return kCmdNetError;
    ByteReader in(reply.payload.data(), reply.payload.size());
    for (size_t i = 0; i < param.keys.size(); ++i) {
        SPointSearchRankResult result;
        for (int& value : result.values) value = in.i32();
        out.push_back(result);
    }
    return kCmdOk;
}

namespace {

// Commands 5, 6 and 12 answer a list of 44-byte entries or the server's code.
int listResult(const Reply& reply, std::vector<SPointListEntry>& out) {
    // An empty payload counts as a failure, not as an empty list.
    if (!reply.accepted || reply.length() == 0) return kCmdNetError;
    if (reply.length() == 1) return reply.serverCode();
    // Only whole entries are taken: 88 bytes are two, 90 are refused before `out` is touched.
    if (reply.length() % kListEntrySize != 0) return kCmdNetError;
    for (const auto& entry : readEntries(reply)) out.push_back(entry);
    return kCmdOk;
}

}  // namespace

int CCmdManager::SearchMultiPoints(SPointSearchNtoMParam& param, std::vector<SPointSearchNtoMResult>& out) {
    // The result vector binds to `listResult` by reference, so `SPointSearchNtoMResult` must
    // remain the same type as `SPointListEntry`; the same goes for the other two list commands.
    return listResult(exchange(*this, kSearchMultiPoints,
                               request(kSearchMultiPoints,
                                       [&](ByteWriter& w) {
                                           writeHead(w, param.head);
                                           w.i32(param.first);
                                           w.i32(param.count);
                                           w.fixedText(param.key, sizeof param.key);
                                       })),
                      out);
}

int CCmdManager::SearchUserNearByPoints(SPointSearchNearByParam& param, std::vector<SPointSearchNearByResult>& out) {
    // An even count, 0 included, is refused before a connection is made.
    if (param.count % 2 == 0) return kCmdBadArgument;
    return listResult(exchange(*this, kSearchNearBy,
                               request(kSearchNearBy,
                                       [&](ByteWriter& w) {
                                           writeHead(w, param.head);
                                           w.i32(param.count);
                                           w.fixedText(param.key, sizeof param.key);
                                       })),
                      out);
}

int CCmdManager::SearchMyPostion(const SPointSearchMyPostion& param, std::vector<SPointSearchMyPostionResult>& out) {
    return listResult(exchange(*this, kSearchMyPostion,
                               request(kSearchMyPostion,
                                       [&](ByteWriter& w) {
                                           writeHead(w, param.head);
                                           w.fixedText(param.key, sizeof param.key);
                                       })),
                      out);
}

int CCmdManager::SearchRankOnce(SRankParam& param, SRankResult& result) {
    Reply reply = exchange(*this, kSearchRankOnce, request(kSearchRankOnce, [&](ByteWriter& w) {
        writeHead(w, param.head);
        w.i32(param.score);
        w.fixedText(param.key, sizeof param.key);
    }));
    if (!reply.accepted) return kCmdNetError;
    if (reply.length() == 1) return reply.serverCode();
    // Twelve bytes are three integers, one for each entry of `counts`.
    if (reply.length() != 12) return kCmdNetError;
    ByteReader in(reply.payload.data(), 12);
    for (int& count : result.counts) count = in.i32();
    return kCmdOk;
}

int CCmdManager::ChaptRequest(SChaptReqParam& param, std::vector<SChaptID>& out) {
    Reply reply = exchange(*this, kChaptRequest, request(kChaptRequest, [&](ByteWriter& w) {
        w.i32(param.a);
        // Packs three numbers into one decimal id: 1, 2, 3 become 1002003. `c` and `d` must stay
        // within 0 to 999 to keep out of each other's digits, and 32 bits limit `b` to about 2147.
        w.i32(param.b * 1000000 + param.c * 1000 + param.d);
        w.bytes(param.extra, sizeof param.extra);
    }));
    if (!reply.accepted || reply.length() < 4 || reply.length() % 4 != 0) return kCmdNetError;
    ByteReader in(reply.payload.data(), reply.payload.size());
    int32_t count = in.i32();
    // The first integer is the count, so a 12-byte reply has room for two ids.
    int available = reply.length() / 4 - 1;
    if (count < 0) return kCmdNetError;
    // The smaller number wins: if the server announces 5 ids but sends 2, two are read, and ids
    // beyond the announced count are ignored.
    for (int i = 0; i < std::min<int>(count, available); ++i) {
        int32_t id = in.i32();
        // Undoes the packing: 1002003 gives 1, then 2003 / 1000 = 2, then 3.
        out.push_back({id / 1000000, id % 1000000 / 1000, id % 1000});
    }
    return kCmdOk;
}

int CCmdManager::ChaptURL(SChaptURLParam& param, SChaptURLResult& result) {
    Reply reply = exchange(*this, kChaptURL, request(kChaptURL, [&](ByteWriter& w) {
        w.i32(param.a);
        w.i32(param.b * 1000000 + param.c * 1000 + param.d);
    }));
    // Five integers, 20 bytes, come before the texts: a flag, a value and three text lengths.
    if (!reply.accepted || reply.length() < 20) return kCmdNetError;
    ByteReader in(reply.payload.data(), reply.payload.size());
    int32_t flag = in.i32();
    int32_t value = in.i32();
    // A braced list is evaluated from left to right, so the three reads keep the order of the
    // wire.
    int32_t lengths[3] = {in.i32(), in.i32(), in.i32()};
    // Wide enough that three large lengths cannot overflow the sum. Lengths 3, 0 and 5 require a
    // reply of exactly 28 bytes.
    long long total = 20;
    for (int32_t length : lengths) {
        if (length < 0) return kCmdNetError;
        total += length;
    }
    if (total != reply.length()) return kCmdNetError;
    // Written only after all the checks, so a failed call leaves `result` as it was.
    result.flag = flag != 0;
    result.value = value;
    for (int i = 0; i < 3; ++i) {
        const uint8_t* text = in.bytes(static_cast<size_t>(lengths[i]));
        result.texts[i] = std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(lengths[i]));
        // Ends the text at its first zero byte, if it has one, so padding sent by the server does
        // not count as text.
        result.texts[i].resize(strnlen(result.texts[i].c_str(), result.texts[i].size()));
    }
    return kCmdOk;
}

namespace {

// Commands 13 and 14 answer the server's code, or a whole number of ints of which the first is the result.
int refereeResult(const Reply& reply, SFixRefereeResult& result) {
    if (!reply.accepted) return kCmdNetError;
    if (reply.length() == 1) return reply.serverCode();
    if (reply.length() < 4 || reply.length() % 4 != 0) return kCmdNetError;
    // Only the first integer is used; more may follow. This code is the answer itself, while the
    // return value tells whether there was one.
    result.code = ByteReader(reply.payload.data(), 4).i32();
    return kCmdOk;
}

}  // namespace

int CCmdManager::FixReferee(const SFixReferee& param, SFixRefereeResult& result) {
    return refereeResult(exchange(*this, kFixReferee,
                                  request(kFixReferee,
                                          [&](ByteWriter& w) {
                                              w.i32(param.userId);
                                              w.fixedText(param.refereeName, sizeof param.refereeName);
                                          })),
                         result);
}

int CCmdManager::SearchReferee(const SSearchReferee& param, SSearchRefereeResult& result) {
    return refereeResult(
        exchange(*this, kSearchReferee, request(kSearchReferee, [&](ByteWriter& w) { w.i32(param.userId); })), result);
}

// Sends the caller's bytes as the payload of a command number that the caller chooses. On success
// it returns the server's integer instead of `kCmdOk`, and a one-byte reply is a failure here, not
// a server code.
int CCmdManager::setCustomData(const char* data, int len, int command) {
    if (!data || len < 1) return kCmdBadArgument;
    Reply reply =
        exchange(*this, command, request(command, [&](ByteWriter& w) { w.bytes(data, static_cast<size_t>(len)); }));
    auto logFailure = [](int line) {
        android::logPrint(android::LogPriority::Debug, "NDK_OUTPUT", "\neErrCode_Net= %s %d \n",
                          "KRUClient/Src/CmdManager", line);
    };
    if (!reply.exchanged) {
        logFailure(192);
        return kCmdNetError;
    }
    if (!reply.accepted) {
        logFailure(211);
        return kCmdNetError;
    }
    if (reply.length() == 0) {
        logFailure(201);
        return kCmdNetError;
    }
    if (reply.length() != 4) {
        logFailure(211);
        return kCmdNetError;
    }
    return ByteReader(reply.payload.data(), 4).i32();
}

// Hands the reply's payload over undecoded, so a single byte is data here, not a server code.
// `out` and `outLen` are written only on success.
int CCmdManager::getCustomData(char* requestBytes, int requestLen, char* out, int outCapacity, int& outLen,
                               int command) {
    if (!requestBytes || !out || requestLen < 1 || outCapacity < 1) return kCmdBadArgument;
    Reply reply =
        exchange(*this, command,
                 request(command, [&](ByteWriter& w) { w.bytes(requestBytes, static_cast<size_t>(requestLen)); }));
    if (!reply.accepted) return kCmdNetError;
    // Known only after the exchange, so the server has already handled the command. A 70-byte
    // reply for a capacity of 64 is refused whole, not cut.
    if (reply.length() > outCapacity) return kCmdBadArgument;
    // An empty vector may give a null pointer, which `memcpy` must not get even for zero bytes;
    // the call still succeeds with a length of 0.
    if (reply.length()) std::memcpy(out, reply.payload.data(), reply.payload.size());
    outLen = reply.length();
    return kCmdOk;
}
