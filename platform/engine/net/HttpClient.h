#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;  // http or https only
    std::vector<std::string> headers;  // "Name: value"
    std::string tag;
    int timeoutSeconds = 30;
    size_t maxBytes = 32u << 20;
};

struct HttpResponse {
    bool succeeded = false;  // a transfer that finished, whatever its status
    long status = 0;
    std::string headers;  // the raw header block
    std::string body;
    std::string error;
    std::string tag;
};

/// GET requests on a worker thread; certificates are checked. The callback runs once, on the engine thread.
class HttpClient {
public:
    static HttpClient& instance();
    void send(HttpRequest request, std::function<void(const HttpResponse&)> callback);
    /// The same request, on the calling thread.
    static HttpResponse fetch(const HttpRequest& request);
};

}  // namespace engine
