/*
 * Sends length-framed, scrambled messages over one TCP connection and reads replies framed the
 * same way. The constructor works out the server's address and connects; SendAndRecv then runs one
 * request and one reply under a single lock. _connected records whether the byte stream is still
 * in step: a broken send or reply clears it, and the next Connect releases the old handle before
 * opening another.
 */
#include "KRUClient.h"

#include <algorithm>
#include <cstring>

#include "HostSettings.h"
#include "KRUClientLib/KruPublic.h"
#include "KRUClientLib/SWL_Gethostbyname.h"
#include "KRUClientLib/SWL_Public.h"
#include "KRUClientLib/SWL_TCP_Handle.h"
#include "SPEncrypt.h"

using KRU_CLIENT_LIB::CPUB_LockAction;

namespace {

constexpr unsigned kConnectTimeoutMs = 5000;
constexpr unsigned kLengthTimeoutMs = 3000;
constexpr int kMinBodyTimeoutMs = 5000;
constexpr int kReplyTimeoutMs = 5000;

}  // namespace

KRUClient::KRUClient(const char* server, unsigned short port) : _port(port) {
    const char* name = server ? server : "";
    _server = new char[std::strlen(name) + 1];
    std::strcpy(_server, name);
    // The lock has to exist before Connect, which takes it. It is recursive, because Connect and
    // SendAndRecv hold it while calling methods that take it again.
    KRU_CLIENT_LIB::PUB_InitLock(&_mutex);
    Connect();
}

KRUClient::~KRUClient() {
    if (_handle) _handle->Release();
    delete[] _server;
    KRU_CLIENT_LIB::PUB_DestroyLock(&_mutex);
}

bool KRUClient::Connect() {
    CPUB_LockAction hold(&_mutex);
    if (_connected) return true;
    if (_handle) {
        _handle->Release();
        _handle = nullptr;
    }
    const char* address = GetServerIp();
    // An unset or unknown server is never contacted.
    if (*address) _handle = SWL_TCP_Connect1(_port, address, 0, kConnectTimeoutMs);
    _connected = _handle != nullptr;
    return _connected;
}

bool KRUClient::Connected() {
    CPUB_LockAction hold(&_mutex);
    return _connected;
}

const char* KRUClient::GetServerIp() {
    CPUB_LockAction hold(&_mutex);
    if (_resolved) return _address;
    // Set before the lookup, so a failed lookup is remembered too and later calls return the empty
    // address without trying again.
    _resolved = true;
    // An unset server stays unset: neither looked up nor replaced by the fallback.
    if (!*_server) return _address;
    unsigned address = 0;
    if (SWL_inet_aton(_server, &address) != 0) address = SWL_Gethostbyname3(_server);
    if (!address) {
        std::string fallback = host::HostSettings::instance().get("fallback_server");
        if (SWL_inet_aton(fallback.c_str(), &address) != 0) address = 0;
    }
    if (address) SWL_inet_ntoa_r(address, _address);
    return _address;
}

bool KRUClient::SendAllData(char* body, int n) {
    CPUB_LockAction hold(&_mutex);
    if (!_connected || !body || n < 0) return false;
    // The caller's bytes are overwritten even when sending fails, so the same buffer can't simply
    // be sent again.
    SPEncrypt2_0_Encrypt(body, n);
    unsigned char head[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                             static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
    // The time grows with the size: 50000 bytes get 10000 ms, while 25000 or fewer get the 5000 ms
    // minimum.
    unsigned bodyTimeout = static_cast<unsigned>(std::max(n / 5, kMinBodyTimeoutMs));
    if (_handle->SendAll(head, 4, kLengthTimeoutMs) != 4 || _handle->SendAll(body, n, bodyTimeout) != n) {
        // After a partial send the peer would take the next head for the rest of this body, so the
        // connection is given up.
        _connected = false;
        return false;
    }
    return true;
}

int KRUClient::RecvAllData(char** body, int* n, int timeoutMs) {
    CPUB_LockAction hold(&_mutex);
    if (!_connected || !body || !n) return -1;
    *body = nullptr;
    *n = 0;
    unsigned char head[4];
    int got = _handle->RecvAll(head, 4, static_cast<unsigned>(std::max(timeoutMs, 0)));
    // No byte of the head was read, so the stream is still in step and the connection stays
    // usable.
    if (got == 0) return 0;
    if (got != 4) {
        _connected = false;
        return -1;
    }
    int32_t length = static_cast<int32_t>(uint32_t(head[0]) | uint32_t(head[1]) << 8 | uint32_t(head[2]) << 16 |
                                          uint32_t(head[3]) << 24);
    // A length that no reply of ours reaches is damage; nothing is allocated for it.
    if (length <= 0 || length > kMaxReply) {
        _connected = false;
        return -1;
    }
    char* buffer = new char[static_cast<size_t>(length)];
    // 200000 bytes get 10000 ms; the minimum holds up to 100000 bytes.
    unsigned bodyTimeout = static_cast<unsigned>(std::max(length / 20, kMinBodyTimeoutMs));
    if (_handle->RecvAll(buffer, length, bodyTimeout) != length) {
        delete[] buffer;
        _connected = false;
        return -1;
    }
    SPEncrypt2_0_Decode(buffer, length);
    *body = buffer;
    *n = length;
    return length;
}

bool KRUClient::SendAndRecv(char* request, int n, char** reply, int* replyLen) {
    CPUB_LockAction hold(&_mutex);
    if (!Connected() || !SendAllData(request, n)) return false;
    return RecvAllData(reply, replyLen, kReplyTimeoutMs) > 0;
}
