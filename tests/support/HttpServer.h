#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace support {

/// One request as the server read it.
struct HttpRequest {
    std::string method;
    std::string path;
    /// Header names in lower case.
    std::map<std::string, std::string> headers;
};

/// How the server answers.
struct HttpAnswer {
    int status = 200;
    std::string body;
    std::vector<std::string> headers;  // "Name: value"
    int delayMs = 0;
    bool silent = false;  // never answers
};

/// A loopback HTTP/1.1 server: one answer a connection, then it closes.
class HttpServer {
public:
    using Handler = std::function<HttpAnswer(const HttpRequest&)>;

    HttpServer(const std::string& address, uint16_t port, Handler handler);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    uint16_t port() const { return _port; }
    /// "http://address:port".
    std::string url() const;
    std::vector<HttpRequest> requests();

private:
    void serve();
    void handle(int connection);

    std::string _address;
    uint16_t _port = 0;
    int _listener = -1;
    Handler _handler;
    std::atomic<bool> _stopping{false};
    std::mutex _lock;
    std::vector<HttpRequest> _requests;
    std::thread _thread;
};

}  // namespace support
