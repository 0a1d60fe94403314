// Replies of our framed servers, from a loopback server that answers every request with the input: framed and
// scrambled as the servers do when the first byte is even (so that the reply readers see it), as raw bytes on the
// wire when it is odd (so that the framing sees it). The command client and the small services each read it.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CmdManager.h"
#include "HostSettings.h"
#include "OnlineServices.h"
#include "support/FrameServer.h"
#include "support/Loopback.h"

namespace {

// Has to equal the "frame_key" that answerer() stores as text; with two different keys the client
// would unscramble even-byte replies into noise and its reply readers would hardly be reached.
constexpr uint32_t kKey = 0x5a17c0de;

// One connection at a time, each read whole, answered and closed, so that a long run holds no threads.
class Answerer {
public:
    // Opens the listeners before starting the worker, since serve() copies the list once at its
    // start and would not see a port added later.
    Answerer() : address(support::loopbackAddress()) {
        // 6600 is the port the fuzz target hands to the command client.
        for (uint16_t port : {6600, 6505, 6500}) listeners.push_back(listenOn(port));
        worker = std::thread([this] { serve(); });
    }
    // Swaps in the reply for the next requests; the lock is needed because the worker copies
    // `reply` on its own thread.
    void setReply(std::vector<uint8_t> bytes) {
        std::lock_guard hold(lock);
        reply = std::move(bytes);
    }
    const std::string address;

private:
    // Returns a listening socket on the loopback address. A port that is already taken traps at
    // once, as no input could reach the clients without it.
    int listenOn(uint16_t port) {
        int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(port);
        inet_pton(AF_INET, address.c_str(), &at.sin_addr);
        if (bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(fd, 8) != 0) __builtin_trap();
        return fd;
    }
    // Runs on the worker for the life of the process: nothing ends the loop, so an Answerer must
    // not be destroyed while it runs. A failed or interrupted poll is simply tried again.
    void serve() {
        std::vector<pollfd> fds;
        for (int fd : listeners) fds.push_back({fd, POLLIN, 0});
        for (;;) {
            if (poll(fds.data(), fds.size(), -1) <= 0) continue;
            for (auto& entry : fds) {
                if (!(entry.revents & POLLIN)) continue;
                int connection = accept(entry.fd, nullptr, nullptr);
                if (connection >= 0) answer(connection);
            }
        }
    }
    // Reads one request (four length bytes, low byte first, then the body), sends the current
    // reply and closes. A request cut short gets no reply, only the close.
    void answer(int connection) {
        uint8_t head[4];
        if (readAll(connection, head, 4)) {
            uint32_t length = head[0] | head[1] << 8 | head[2] << 16 | uint32_t(head[3]) << 24;
            // A request claiming 1 MiB or more is given no buffer and its body stays unread, but
            // it is answered all the same.
            std::vector<uint8_t> request(length < (1u << 20) ? length : 0);
            if (readAll(connection, request.data(), request.size())) {
                std::vector<uint8_t> out;
                {
                    // Copied under the lock and sent outside it, so a slow client cannot hold up
                    // setReply().
                    std::lock_guard hold(lock);
                    out = reply;
                }
                // The first byte only picks the mode and is not sent. Input 04 61 62 goes out as
                // length 02 00 00 00 and the scrambled 61 62; input 05 61 62 goes out as the bare
                // 61 62. An empty input sends nothing.
                if (!out.empty() && (out[0] & 1) == 0) {
                    std::vector<uint8_t> body(out.begin() + 1, out.end());
                    out = support::le32(static_cast<uint32_t>(body.size()));
                    const auto wire = support::FrameServer::scramble(body, kKey);
                    out.insert(out.end(), wire.begin(), wire.end());
                } else if (!out.empty()) {
                    out.erase(out.begin());
                }
                for (size_t sent = 0; sent < out.size();) {
                    // MSG_NOSIGNAL matters: a client may reject the reply and close early, and the
                    // SIGPIPE would otherwise end the whole run.
                    ssize_t n = send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += static_cast<size_t>(n);
                }
            }
        }
        close(connection);
    }
    // Fills exactly `size` bytes, or fails on a close, an error or two seconds without data. The
    // wait starts afresh for each piece; a size of zero succeeds at once.
    static bool readAll(int fd, uint8_t* to, size_t size) {
        while (size > 0) {
            pollfd entry{fd, POLLIN, 0};
            if (poll(&entry, 1, 2000) <= 0) return false;
            ssize_t n = recv(fd, to, size, 0);
            if (n <= 0) return false;
            to += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }

    std::vector<int> listeners;
    std::thread worker;
    std::mutex lock;
    std::vector<uint8_t> reply;
};

// Makes the server on the first call and keeps it for good. The settings have to be in place
// before a client is used, because GetAppInfo and GetOnlineParamValue2 are given no address by
// their caller.
Answerer& answerer() {
    static Answerer* server = [] {
        auto& settings = host::HostSettings::instance();
        settings.set("frame_key", "0x5a17c0de");
        auto* made = new Answerer;
        settings.set("app_list_server", made->address);
        settings.set("online_param_server", made->address);
        return made;
    }();
    return *server;
}

SCommonHead head() {
    SCommonHead h;
    h.gameId = 21;
    std::strcpy(h.deviceId, "fuzz");
    h.userId = 7;
    return h;
}

}  // namespace

// The last byte picks the client call and the first the reply's form; both remain part of the
// input, so a single byte does both jobs. A last byte of 0x0d is 13, and 13 % 8 runs case 5.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Answerer& server = answerer();
    // Set before any call is made, so that the worker never answers this input's request with the
    // one before.
    server.setReply(std::vector<uint8_t>(data, data + size));
    ICmdManager* manager = CCmdManager::GetInstance(server.address.c_str(), 6600);
    switch (size ? data[size - 1] % 8 : 0) {
        case 0: {
            SUserCreateParam param;
            param.gameId = 21;
            std::strcpy(param.deviceId, "fuzz");
            manager->CreateUser(param);
            break;
        }
        case 1: {
            SRankParam param;
            param.head = head();
            param.score = 100;
            std::strcpy(param.key, "rank");
            SRankResult result;
            manager->SearchRankOnce(param, result);
            break;
        }
        case 2: {
            SPointSearchRankParam param;
            param.head = head();
            param.keys = {"rank", "best"};
            std::vector<SPointSearchRankResult> out;
            manager->SearchUserRank(param, out);
            break;
        }
        case 3: {
            SPointSearchNtoMParam param;
            param.head = head();
            param.count = 10;
            std::vector<SPointSearchNtoMResult> out;
            manager->SearchMultiPoints(param, out);
            break;
        }
        // Both calls get the same reply, as it is set once per input.
        case 4: {
            SChaptReqParam param;
            std::vector<SChaptID> out;
            manager->ChaptRequest(param, out);
            SChaptURLParam urlParam;
            SChaptURLResult url;
            manager->ChaptURL(urlParam, url);
            break;
        }
        case 5: {
            char out[256];
            int outLen = 0;
            char request[8] = "fuzz";
            manager->getCustomData(request, 4, out, sizeof out, outLen, 3);
            // The length reported back must fit the buffer, whatever length the reply claimed.
            if (outLen < 0 || outLen > static_cast<int>(sizeof out)) __builtin_trap();
            break;
        }
        case 6: {
            std::list<app_info*> apps;
            GetAppInfo(apps, "com.example", "fuzz");
            ReleaseAppList(apps);
            break;
        }
        default: {
            char value[64];
            GetOnlineParamValue2("com.example", "gameaashowads", value, sizeof value);
            break;
        }
    }
    return 0;
}
