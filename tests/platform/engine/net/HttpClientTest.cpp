/*
 * Exercises HttpClient against a small HTTP server that runs on its own thread within the test.
 * The path of a request selects a canned answer in `site`, which the server writes back before
 * closing the connection, or withholds to act as a silent peer. Cases using `fetch` block until
 * the response is returned; cases using `send` step the engine thread until the callbacks have
 * come. Each case starts its own server, so every URL must be built from that server's port.
 */
#include "net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "base/EngineThread.h"
#include "support/Loopback.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using Clock = std::chrono::steady_clock;

// Answers each connection on 127.0.0.1 with `reply(path)`; an empty reply keeps the connection open and silent.
class LoopbackServer {
public:
    // Port 0 lets the system pick a free port, which is read back for url(). The thread starts
    // last because serve() uses the socket at once.
    explicit LoopbackServer(std::function<std::string(const std::string&)> reply) : _reply(std::move(reply)) {
        _socket = support::listenOn("127.0.0.1", 0, 16);
        _port = support::boundPort(_socket);
        _thread = std::thread([this] { serve(); });
    }
    // Joins before closing, so that serve() does not poll a descriptor that is already closed.
    ~LoopbackServer() {
        _stop = true;
        _thread.join();
        close(_socket);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

private:
    void serve() {
        std::vector<int> silent;
        while (!_stop) {
            pollfd ready{_socket, POLLIN, 0};
            // The 20 ms timeout lets an idle loop come back to check `_stop`; without it the
            // destructor would wait for another connection.
            if (poll(&ready, 1, 20) <= 0) continue;
            int client = accept(_socket, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char chunk[4096];
            // The request may arrive in pieces, so it is gathered up to the blank line that ends
            // the headers.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t got = recv(client, chunk, sizeof chunk, 0);
                if (got <= 0) break;
                request.append(chunk, static_cast<size_t>(got));
            }
            // For "GET /hello HTTP/1.1" the first space is at 3, so start is 4; the next is at 10,
            // and the 6 characters between are "/hello". If the client hung up without sending
            // anything, npos + 1 wraps to 0 and the path is empty.
            auto start = request.find(' ') + 1;
            std::string answer = _reply(request.substr(start, request.find(' ', start) - start));
            if (answer.empty()) {
                // Kept open until the server stops, since closing it would end the client's wait
                // before its timeout does.
                silent.push_back(client);
                continue;
            }
            for (size_t sent = 0; sent < answer.size();) {
                // send may take only part of the answer, hence the loop. MSG_NOSIGNAL turns a
                // client that has hung up into an error return instead of a SIGPIPE that would end
                // the test process.
                ssize_t put = send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (put <= 0) break;
                sent += static_cast<size_t>(put);
            }
            close(client);
        }
        for (int client : silent) close(client);
    }

    std::function<std::string(const std::string&)> _reply;
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _stop{false};
    std::thread _thread;
};

std::string reply(const std::string& status, const std::string& body, bool withLength = true) {
    std::string head = "HTTP/1.1 " + status + "\r\nConnection: close\r\n";
    // Without a length, the closing of the connection marks the end of the body.
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

std::string site(const std::string& path) {
    if (path == "/hello") return reply("200 OK", "hello there");
    if (path == "/missing") return reply("404 Not Found", "no");
    if (path == "/big") return reply("200 OK", std::string(5000, 'x'));
    if (path == "/big-unsized") return reply("200 OK", std::string(5000, 'x'), false);
    if (path == "/to-file") return "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n";
    if (path == "/to-hello") return "HTTP/1.1 302 Found\r\nLocation: /hello\r\nContent-Length: 0\r\n\r\n";
    if (path == "/silent") return "";
    return reply("500 Oops", "");
}

HttpRequest get(const std::string& url) {
    HttpRequest request;
    request.url = url;
    return request;
}

// Steps engine frames until `done`, for at most `limit`; the transfers themselves run in real time.
void stepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    // Passing the deadline is not reported here, so callers check afterwards that what they waited
    // for has happened.
    auto deadline = Clock::now() + limit;
    while (!done() && Clock::now() < deadline) {
        engine::drainEngineThread();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST(HttpClient, AnswersReachTheEngineThreadOnce) {
    LoopbackServer server(site);
    engine::markEngineThread();
    struct Case {
        std::string path;
        bool succeeded;
        long status;
        std::string body;
    };
    const Case cases[] = {
        {"/hello", true, 200, "hello there"},
        {"/missing", true, 404, "no"},  // a finished transfer, whatever its status
        {"/to-hello", true, 200, "hello there"},
    };
    // Sized in advance, so each callback can write to its own slot whatever order the transfers
    // finish in. The index is captured by value because the callbacks may run after the loop has
    // moved on.
    std::vector<HttpResponse> answers(std::size(cases));
    std::atomic<int> calls{0};
    bool allOnEngineThread = true;
    for (size_t i = 0; i < std::size(cases); ++i) {
        HttpRequest request;
        request.url = server.url(cases[i].path);
        request.tag = cases[i].path;
        HttpClient::instance().send(request, [&, i](const HttpResponse& response) {
            allOnEngineThread = allOnEngineThread && engine::isEngineThread();
            answers[i] = response;
            ++calls;
        });
    }
    stepUntil([&] { return calls == static_cast<int>(std::size(cases)); });
    ASSERT_EQ(calls, static_cast<int>(std::size(cases)));
    EXPECT_TRUE(allOnEngineThread);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(answers[i].succeeded, cases[i].succeeded) << cases[i].path;
        EXPECT_EQ(answers[i].status, cases[i].status) << cases[i].path;
        EXPECT_EQ(answers[i].body, cases[i].body) << cases[i].path;
        EXPECT_EQ(answers[i].tag, cases[i].path);
    }
    EXPECT_NE(answers[0].headers.find("Content-Length: 11"), std::string::npos);
    EXPECT_EQ(answers[2].headers.find("302"), std::string::npos) << "only the last response's headers";
    // One more drain gives a callback queued twice the chance to show up in the count.
    engine::drainEngineThread();
    EXPECT_EQ(calls, static_cast<int>(std::size(cases)));
}

TEST(HttpClient, SizeLimitFailsTheRequest) {
    LoopbackServer server(site);
    // The first answer announces its 5000 bytes; the second does not, so its size shows only as
    // the data arrives.
    for (const char* path : {"/big", "/big-unsized"}) {
        HttpRequest request;
        request.url = server.url(path);
        request.maxBytes = 1000;
        HttpResponse response = HttpClient::fetch(request);
        EXPECT_FALSE(response.succeeded) << path;
        EXPECT_TRUE(response.body.empty()) << path;
        EXPECT_NE(response.error.find("larger than 1000"), std::string::npos) << path << ": " << response.error;
        // The limit is inclusive: exactly 5000 bytes still pass a limit of 5000.
        request.maxBytes = 5000;
        EXPECT_TRUE(HttpClient::fetch(request).succeeded) << path;
    }
}

TEST(HttpClient, SilentServerTimesOut) {
    LoopbackServer server(site);
    HttpRequest request;
    request.url = server.url("/silent");
    request.timeoutSeconds = 1;
    auto start = Clock::now();
    HttpResponse response = HttpClient::fetch(request);
    EXPECT_FALSE(response.succeeded);
    EXPECT_FALSE(response.error.empty());
    // Well above the one-second timeout to allow for a slow machine, yet low enough to show that
    // the request's own timeout ended the wait.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
}

TEST(HttpClient, OnlyHttpAndHttpsAreFetched) {
    LoopbackServer server(site);
    // The last address starts as plain HTTP and is redirected to a file, so the scheme rule has to
    // hold for redirects as well as for the address given.
    for (const std::string& url :
         {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/"), std::string("FILE:///etc/hostname"),
          std::string("127.0.0.1/hello"), server.url("/to-file")}) {
        HttpRequest request;
        request.url = url;
        HttpResponse response = HttpClient::fetch(request);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }

    // Refused requests still answer their callback once.
    int calls = 0;
    // Adds 1 only for a failed response, so a success would leave the count at 0 and fail the
    // check.
    HttpClient::instance().send(get("file:///etc/passwd"), [&](const HttpResponse& r) { calls += !r.succeeded; });
    stepUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
}

TEST(HttpClient, CancelledRequestsNeverCallBack) {
    LoopbackServer server(site);
    int calls = 0;
    HttpRequest slow;
    slow.url = server.url("/silent");
    slow.timeoutSeconds = 3;
    HttpClient::instance().send(slow, [&](const HttpResponse&) { ++calls; });
    for (int i = 0; i < 8; ++i) {
        HttpClient::instance().send(get(server.url("/hello")), [&](const HttpResponse&) { ++calls; });
    }
    // No engine frame has been stepped since the sends, so answers that have already arrived must
    // be dropped too, not just running transfers.
    HttpClient::instance().cancelAll();
    bool later = false;
    // Sent after the cancel to show that the client still takes new work; waiting for it also
    // gives cancelled callbacks time to appear.
    HttpClient::instance().send(get(server.url("/hello")), [&](const HttpResponse& r) { later = r.succeeded; });
    stepUntil([&] { return later; });
    EXPECT_TRUE(later);
    EXPECT_EQ(calls, 0);
}

}  // namespace
