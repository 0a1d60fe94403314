#include "KRUClientLib/SWL_Gethostbyname.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "AndroidLog.h"
#include "ByteReader.h"
#include "HostSettings.h"
#include "KRUClientLib/KruPublic.h"
#include "KRUClientLib/SWL_Public.h"
#include "KRUClientLib/SWL_Resolver.h"
#include "KRUClientLib/SWL_Signal.h"
#include "KruHttpClient.h"

namespace swl {
namespace {

// Aliases of our own servers carry this marker at their fifth character; the next four letters pick the
// substitution row of each address byte.
constexpr char kAliasMarker[] = "hp";
constexpr size_t kMarkerAt = 4;
// The tag of this resolver's lines in the log.
constexpr char kDnsTag[] = "dns";

uint8_t rowKey(char letter) {
    return static_cast<uint8_t>((static_cast<unsigned char>(letter) * 73u + 41u) & 0xFF);
}

char rot13(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>('a' + (c - 'a' + 13) % 26);
    if (c >= 'A' && c <= 'Z') return static_cast<char>('A' + (c - 'A' + 13) % 26);
    return c;
}

}  // namespace

std::string addressRecordName(const std::string& host) {
    std::string name = host.size() > 4 ? host.substr(4) : std::string();
    for (char& c : name) c = rot13(c);
    return name;
}

std::string scrambleAddressRecord(const std::string& dotted) {
    std::string body = dotted;
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(body[i] + static_cast<char>(i % 7 + 1));
    return body;
}

std::string unscrambleAddressRecord(const std::string& body) {
    std::string dotted = body;
    for (size_t i = 0; i < dotted.size(); ++i) dotted[i] = static_cast<char>(dotted[i] - static_cast<char>(i % 7 + 1));
    return dotted;
}

std::string buildDnsQuery(const char* name, unsigned short id) {
    if (!name || !*name) return {};
    tovalin::sdk::ByteWriter query;
    query.u8(static_cast<uint8_t>(id >> 8));
    query.u8(static_cast<uint8_t>(id & 0xFF));
    for (uint8_t byte : {0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}) query.u8(byte);
    const char* label = name;
    while (*label) {
        const char* dot = std::strchr(label, '.');
        size_t length = dot ? static_cast<size_t>(dot - label) : std::strlen(label);
        if (length == 0 || length > 63) return {};  // two dots in a row, or a label too long
        query.u8(static_cast<uint8_t>(length));
        query.bytes(label, length);
        if (!dot) break;
        label = dot + 1;
        if (!*label) break;  // a trailing dot ends the name
    }
    for (uint8_t byte : {0x00, 0x00, 0x01, 0x00, 0x01}) query.u8(byte);
    return std::string(query.data().begin(), query.data().end());
}

namespace {

// Skips a name at the reader's position: labels, or a two-byte pointer that ends it.
bool skipName(tovalin::sdk::ByteReader& reader) {
    for (int labels = 0; labels < 128; ++labels) {
        uint8_t length = reader.u8();
        if (!reader.ok()) return false;
        if (length == 0) return true;
        if (length >= 192) {
            reader.skip(1);
            return reader.ok();
        }
        reader.skip(length);
        if (!reader.ok()) return false;
    }
    return false;
}

}  // namespace

bool parseDnsReply(const unsigned char* reply, int length, unsigned short id, unsigned* addresses, int capacity,
                   int* count) {
    *count = 0;
    if (!reply || length < 12) return false;
    tovalin::sdk::ByteReader reader(reply, static_cast<size_t>(length));
    unsigned replyId = static_cast<unsigned>(reader.u8()) << 8;
    replyId |= reader.u8();
    if (replyId != id) return false;
    reader.u8();
    uint8_t flags = reader.u8();
    if ((flags & 0x0F) == 5) return false;  // refused
    unsigned questions = static_cast<unsigned>(reader.u8()) << 8;
    questions |= reader.u8();
    unsigned answers = static_cast<unsigned>(reader.u8()) << 8;
    answers |= reader.u8();
    reader.skip(4);
    if (answers == 0) return false;
    for (unsigned q = 0; q < questions; ++q) {
        if (!skipName(reader)) return false;
        reader.skip(4);
    }
    for (unsigned a = 0; a < answers && reader.ok(); ++a) {
        if (!skipName(reader)) break;
        unsigned type = static_cast<unsigned>(reader.u8()) << 8;
        type |= reader.u8();
        reader.skip(6);  // class and time to live
        unsigned size = static_cast<unsigned>(reader.u8()) << 8;
        size |= reader.u8();
        const uint8_t* data = reader.bytes(size);
        if (!reader.ok()) {
            android::logPrint(android::LogPriority::Error, kDnsTag, "%s %d  error  recv dns reply len error", __FILE__,
                              __LINE__);
            break;
        }
        if (type == 1 && size == 4 && *count < capacity) {
            unsigned address;
            std::memcpy(&address, data, 4);
            addresses[(*count)++] = address;
        }
    }
    return *count > 0;
}

}  // namespace swl

namespace {

// The first IPv4 address of a lookup, in the resolver's order; 0 when it failed or found none.
unsigned firstIPv4(const SWL_Resolution& found) {
    if (found.error != 0) return 0;
    for (const SWL_ResolvedAddress& entry : found.addresses) {
        if (entry.family == AF_INET && entry.length >= sizeof(sockaddr_in))
            return reinterpret_cast<const sockaddr_in*>(entry.sockAddress())->sin_addr.s_addr;
    }
    return 0;
}

}  // namespace

unsigned SWL_Gethostbyname3(const char* name) {
    if (!name || !*name) return 0;
    unsigned address = 0;
    if (SWL_inet_aton(name, &address) == 0) return address;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    return firstIPv4(SWL_Resolve(name, nullptr, hints));
}

int SWL_Gethostbyname3(const char* name, char* out) {
    unsigned address = SWL_Gethostbyname3(name);
    if (!address || !out) return -1;
    SWL_inet_ntoa_r(address, out);
    return 0;
}

namespace {

// What the address-record fetch and its caller share; whoever is last drops it.
struct RecordFetch {
    std::mutex lock;
    CSWL_Signal done;
    unsigned address = 0;
    std::string host;
};

void GetFromAli(std::shared_ptr<RecordFetch> fetch, std::string url) {
    auto* request = new CKruHttpRequest();
    request->setRequestType(CKruHttpRequest::kGet);
    request->setUrl(url);
    CKruHttpResponse response(request);
    if (auto* client = CKruHttpClient::getInstance()) client->GetHttpResult(request, &response);
    unsigned address = 0;
    if (response.isSucceed() && response.getResponseCode() == 200) {
        const auto& body = *response.getResponseData();
        std::string dotted = swl::unscrambleAddressRecord(std::string(body.begin(), body.end()));
        if (SWL_inet_aton(dotted.c_str(), &address) != 0) address = 0;
    }
    std::lock_guard hold(fetch->lock);
    fetch->address = address;
    fetch->done.Raise();
}

// The first IPv4 address of the system resolver, through the alias table for our own aliases.
unsigned resolveWithAlias(const char* name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_CANONNAME;
    SWL_Resolution found = SWL_Resolve(name, nullptr, hints);
    unsigned address = firstIPv4(found);
    if (!address) return 0;
    const std::string& alias = found.canonicalName;
    if (alias.size() >= swl::kMarkerAt + 6 && alias.compare(swl::kMarkerAt, 2, swl::kAliasMarker) == 0) {
        auto* bytes = reinterpret_cast<unsigned char*>(&address);
        for (int i = 0; i < 4; ++i) bytes[i] ^= swl::rowKey(alias[swl::kMarkerAt + 2 + static_cast<size_t>(i)]);
    }
    return address;
}

}  // namespace

unsigned SWL_Gethostbyname4(const char* name) {
    if (!name || !*name) return 0;
    // An address needs no lookup and no record; a stopping thread starts none.
    unsigned direct = 0;
    if (SWL_inet_aton(name, &direct) == 0) return direct;
    if (SWL_Stopped()) return 0;
    unsigned start = KRU_CLIENT_LIB::GetTickCount();
    auto fetch = std::make_shared<RecordFetch>();
    std::string store = host::HostSettings::instance().get("address_record_url");
    bool fetching = !store.empty();
    if (fetching) {
        if (store.back() != '/') store += '/';
        std::string url = store + swl::addressRecordName(name) + ".dat";
        try {
            std::thread(GetFromAli, fetch, url).detach();
        } catch (const std::system_error&) {
            fetching = false;
        }
    }
    unsigned resolved = resolveWithAlias(name);
    if (!fetching) return resolved;
    // One more second for the record, cut short when it comes or when the thread is stopping.
    if (!fetch->done.Raised() && KRU_CLIENT_LIB::GetTickCount() - start < 2500) SWL_WaitForSignal(fetch->done, 1000);
    std::lock_guard hold(fetch->lock);
    if (!fetch->done.Raised()) return resolved;  // the fetch drops its share when it ends
    return fetch->address ? fetch->address : resolved;
}

int SWL_Gethostbyname4(const char* name, char* out) {
    unsigned address = SWL_Gethostbyname4(name);
    if (!address || !out) return -1;
    SWL_inet_ntoa_r(address, out);
    return 0;
}

hostent* SWL_Gethostbyname(const char* name) {
    thread_local hostent record;
    thread_local unsigned addresses[16];
    thread_local char* list[17];
    thread_local std::string hostName;
    if (!name || !*name) return nullptr;
    int count = 0;
    unsigned direct = 0;
    if (SWL_inet_aton(name, &direct) == 0) {
        addresses[count++] = direct;
    } else {
        std::string resolver = host::HostSettings::instance().get("dns_resolver");
        unsigned server = 0;
        if (resolver.empty() || SWL_inet_aton(resolver.c_str(), &server) != 0) return nullptr;
        unsigned short id = KRU_CLIENT_LIB::PUB_Get16BitRandom();
        std::string query = swl::buildDnsQuery(name, id);
        if (query.empty()) return nullptr;
        int sock = socket(AF_INET, SOCK_DGRAM, 0);
        if (sock < 0) return nullptr;
        for (int attempt = 0; attempt < 3 && count == 0; ++attempt) {
            SWL_UDP_Sendto(sock, query.data(), static_cast<int>(query.size()), server, 53);
            int ready = SWL_WaitFor(sock, POLLIN, 2000);
            if (ready == -2) break;
            if (ready <= 0) continue;
            unsigned char reply[1500];
            unsigned from = 0;
            unsigned short fromPort = 0;
            int got = SWL_UDP_Recvfrom(sock, reply, sizeof reply, &from, &fromPort);
            if (got <= 0) {
                SWL_PrintError(__FILE__, "SWL_Gethostbyname", __LINE__);
                continue;
            }
            if (from != server) {
                android::logPrint(android::LogPriority::Error, swl::kDnsTag, "dns recv dest ip error:0x%x!%s,%d", from,
                                  __FILE__, __LINE__);
                continue;
            }
            if (swl::parseDnsReply(reply, got, id, addresses, 16, &count)) {
                android::logPrint(android::LogPriority::Debug, swl::kDnsTag, "dns success!!");
            }
        }
        close(sock);
        if (count == 0) return nullptr;
    }
    hostName = name;
    for (int i = 0; i < count; ++i) list[i] = reinterpret_cast<char*>(&addresses[i]);
    list[count] = nullptr;
    record.h_name = hostName.data();
    record.h_aliases = nullptr;
    record.h_addrtype = AF_INET;
    record.h_length = 4;
    record.h_addr_list = list;
    return &record;
}

unsigned SWL_Gethostbyname2(const char* name) {
    hostent* record = SWL_Gethostbyname(name);
    if (!record || !record->h_addr_list[0]) return 0;
    unsigned address;
    std::memcpy(&address, record->h_addr_list[0], 4);
    return address;
}
