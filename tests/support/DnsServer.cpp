/*
 * Answers DNS queries over UDP from one background thread, in the way the mode chosen at
 * construction asks. Each query of at least 12 bytes is counted and its name stored under the
 * lock; then, unless the mode is Silent, a reply is built from the query's own header and question
 * and sent back to the asker.
 */
#include "support/DnsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "support/Loopback.h"

namespace support {

namespace {

int bindUdp(const std::string& address, uint16_t port) {
    int sock = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(port);
    if (sock < 0 || inet_pton(AF_INET, address.c_str(), &local.sin_addr) != 1 ||
        bind(sock, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
        if (sock >= 0) close(sock);
        throw std::runtime_error("cannot bind udp " + address + ":" + std::to_string(port));
    }
    return sock;
}

// The question's name from offset 12, as dotted text; `end` is set past its terminating zero.
std::string questionName(const std::vector<uint8_t>& query, size_t& end) {
    std::string name;
    size_t at = 12;
    while (at < query.size() && query[at] != 0) {
        size_t length = query[at];
        if (at + 1 + length > query.size()) break;
        if (!name.empty()) name += '.';
        name.append(reinterpret_cast<const char*>(&query[at + 1]), length);
        at += 1 + length;
    }
    end = at + 1;
    return name;
}

}  // namespace

DnsServer::DnsServer(const std::string& address, Mode mode, const std::string& answer) : _mode(mode), _answer(answer) {
    _sock = bindUdp(address, 53);
    // Port 0 lets the system pick a free port, so replies from this socket do not come from the
    // port that was asked.
    if (mode == Elsewhere) _other = bindUdp(loopbackAddress(), 0);
    _thread = std::thread([this] { serve(); });
}

DnsServer::~DnsServer() {
    _stopping = true;
    // Ends within about one 20 ms poll; the sockets may be closed only after that.
    _thread.join();
    close(_sock);
    if (_other >= 0) close(_other);
}

std::string DnsServer::lastName() const {
    std::lock_guard hold(_lock);
    return _lastName;
}

void DnsServer::serve() {
    while (!_stopping) {
        pollfd entry{_sock, POLLIN, 0};
        if (poll(&entry, 1, 20) <= 0) continue;
        std::vector<uint8_t> query(1500);
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        ssize_t got = recvfrom(_sock, query.data(), query.size(), 0, reinterpret_cast<sockaddr*>(&peer), &length);
        // A full header is needed: the writes to reply[2] to reply[7] below rely on these 12
        // bytes.
        if (got < 12) continue;
        query.resize(static_cast<size_t>(got));
        ++_queries;
        size_t end = 0;
        std::string name = questionName(query, end);
        {
            std::lock_guard hold(_lock);
            _lastName = name;
        }
        if (_mode == Silent) continue;
        // The query's id and question, with the answer flags and counts of the mode.
        std::vector<uint8_t> reply(query.begin(), query.begin() + static_cast<long>(std::min(end + 4, query.size())));
        bool answers = _mode == Answer || _mode == Elsewhere;
        reply[2] = 0x81;
        reply[3] = _mode == Refused ? 0x85 : 0x80;
        reply[6] = 0;
        reply[7] = answers ? 1 : 0;
        if (answers) {
            in_addr address{};
            inet_pton(AF_INET, _answer.c_str(), &address);
            // The first two bytes point back to the name at offset 12. Type A, class IN, 60
            // seconds to live and a data length of 4 follow.
            const uint8_t record[] = {0xC0, 0x0C, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4};
            reply.insert(reply.end(), record, record + sizeof record);
            const auto* bytes = reinterpret_cast<const uint8_t*>(&address.s_addr);
            reply.insert(reply.end(), bytes, bytes + 4);
        }
        int from = _mode == Elsewhere ? _other : _sock;
        sendto(from, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&peer), length);
    }
}

}  // namespace support
