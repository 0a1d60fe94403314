/*
 * Answers HTTP requests on a loopback port for tests. An accept thread gives each connection a
 * thread of its own, which reads up to the blank line after the headers, parses and records the
 * request, and sends what the handler returns. The handler runs outside the lock, so several
 * connections may call it at once. A stop flag ends the waits, and the listener is closed only
 * after the accept thread is joined.
 */
#include "support/HttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <stdexcept>

#include "support/Loopback.h"

namespace support {

HttpServer::HttpServer(const std::string& address, uint16_t port, Handler handler)
    : _address(address), _handler(std::move(handler)) {
    _listener = listenOn(address, port);
    _port = boundPort(_listener);
    _thread = std::thread([this] { serve(); });
}

HttpServer::~HttpServer() {
    _stopping = true;
    _thread.join();
    close(_listener);
}

std::string HttpServer::url() const {
    return "http://" + _address + ":" + std::to_string(_port);
}

std::vector<HttpRequest> HttpServer::requests() {
    std::lock_guard hold(_lock);
    return _requests;
}

void HttpServer::serve() {
    acceptUntilStopped(_listener, _stopping, [this](int connection) { handle(connection); });
}

void HttpServer::handle(int connection) {
    std::string head;
    char buffer[1024];
    // The blank line may be split between two reads, so the search covers all that has come so
    // far. Bytes after it are not parsed.
    while (head.find("\r\n\r\n") == std::string::npos && !_stopping) {
        pollfd entry{connection, POLLIN, 0};
        if (poll(&entry, 1, 20) <= 0) continue;
        ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        head.append(buffer, static_cast<size_t>(got));
    }
    HttpRequest request;
    std::istringstream lines(head);
    std::string line;
    std::getline(lines, line);
    std::istringstream first(line);
    first >> request.method >> request.path;
    // getline leaves the carriage return in place, so the blank line reads as a lone "\r".
    while (std::getline(lines, line) && line != "\r") {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        // HTTP header names ignore case, so one spelling serves for every lookup. A repeated
        // header keeps its last value.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        std::string value = line.substr(colon + 1);
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
        request.headers[name] = value;
    }
    {
        std::lock_guard hold(_lock);
        _requests.push_back(request);
    }
    HttpAnswer answer = _handler(request);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.delayMs);
    // Sleeping in 5 ms steps lets a stop cut a long delay short; a silent answer waits for that
    // stop alone.
    while (!_stopping && (answer.silent || std::chrono::steady_clock::now() < until))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!answer.silent) {
        std::string out = "HTTP/1.1 " + std::to_string(answer.status) +
                          " Status\r\nContent-Length: " + std::to_string(answer.body.size()) +
                          "\r\nConnection: close\r\n";
        for (const auto& header : answer.headers) out += header + "\r\n";
        out += "\r\n" + answer.body;
        send(connection, out.data(), out.size(), MSG_NOSIGNAL);
    }
    close(connection);
}

}  // namespace support
