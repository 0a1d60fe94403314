#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;                   // http or https only
    std::vector<std::string> headers;  // "Name: value"
    std::string tag;
    int timeoutSeconds = 30;  // the whole exchange
    int connectTimeoutSeconds = 10;
    size_t maxBytes = 32u << 20;  // a longer body fails the request
};

struct HttpResponse {
    bool succeeded = false;  // a transfer that finished, whatever its status
    long status = 0;
    std::string headers;  // the raw header block
    std::string body;
    std::string error;
    std::string tag;
};

/// GET requests on worker threads; certificates are checked, redirects followed within http and https. The callback
/// runs once, on the engine thread, also when the request failed or was refused.
class HttpClient {
public:
    static HttpClient& instance();
    /// Any thread.
    void send(HttpRequest request, std::function<void(const HttpResponse&)> callback);
    /// Drops the requests that wait and those under way: none of their callbacks runs. Later requests go as usual.
    void cancelAll();
    /// The same request, on the calling thread.
    static HttpResponse fetch(const HttpRequest& request);

private:
    HttpClient();
    struct State;
    State* _state;
};

}  // namespace engine
