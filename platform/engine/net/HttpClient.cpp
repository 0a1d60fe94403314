/*
 * Fetches web addresses through a libcurl opened at run time, on up to four background threads or
 * on the caller's own. A sent request joins a queue guarded by one lock; a worker takes it, runs
 * the transfer unlocked and posts the callback to the engine thread. Cancelling empties the queue
 * and raises a generation counter, which each job compares with the value it started under, both
 * during the transfer and before its callback. Workers never end, so the shared state has to live
 * as long as the process.
 */
#include "net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/EngineThread.h"
#include "base/Log.h"
#include "base/SharedLibrary.h"

namespace engine {
namespace {

constexpr int kWorkers = 4;
constexpr long kMaxRedirects = 5;

// The transfer library, opened when the first client is made rather than linked in: with the TLS, directory and
// other libraries that it brings, loading it took a twentieth of the app's start.
struct Curl {
    // Taking the type from the library's own declaration keeps each pointer in step with the
    // header, and since decltype evaluates nothing, it adds no link-time need for the symbol.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;

    // Null when the library or one of its calls is missing; then every request fails with a reason.
    static const Curl* get() {
        // The static runs this set-up once, even when several threads arrive together. A failure
        // is remembered too: null stays the answer for the rest of the process, with no second
        // try.
        static const Curl* curl = []() -> const Curl* {
            static SharedLibrary library("libcurl.so.4");
            static Curl calls;
            bool bound = library.bind(calls.global_init, "curl_global_init") &&
                         library.bind(calls.easy_init, "curl_easy_init") &&
                         library.bind(calls.easy_setopt, "curl_easy_setopt") &&
                         library.bind(calls.easy_perform, "curl_easy_perform") &&
                         library.bind(calls.easy_getinfo, "curl_easy_getinfo") &&
                         library.bind(calls.easy_strerror, "curl_easy_strerror") &&
                         library.bind(calls.easy_cleanup, "curl_easy_cleanup") &&
                         library.bind(calls.slist_append, "curl_slist_append") &&
                         library.bind(calls.slist_free_all, "curl_slist_free_all");
            if (!bound) {
                ENGINE_ERROR("http: no transfer library: %s", library.error().c_str());
                return nullptr;
            }
            if (CURLcode code = calls.global_init(CURL_GLOBAL_DEFAULT); code != CURLE_OK) {
                ENGINE_ERROR("http: the transfer library did not start: %s", calls.easy_strerror(code));
                return nullptr;
            }
            return &calls;
        }();
        return curl;
    }
};

bool allowedScheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https";
}

struct Transfer {
    HttpResponse* response;
    size_t maxBytes;
    bool tooLarge = false;
    const std::atomic<uint64_t>* generation = nullptr;  // a change cancels the transfer
    uint64_t startedIn = 0;
};

// Taking fewer bytes than offered makes libcurl abort the transfer, and the flag tells this case
// from other write errors. With a limit of 100 and 90 bytes held, a piece of 10 still fits, but
// one of 16 is refused whole.
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (transfer->response->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->response->body.append(data, bytes);
    return bytes;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // After a redirect only the last response's headers are kept.
    if (bytes >= 5 && std::string_view(data, 5) == "HTTP/") transfer->response->headers.clear();
    transfer->response->headers.append(data, bytes);
    return bytes;
}

// A result other than zero aborts the transfer, so a cancelled one stops at libcurl's next
// progress call rather than at its timeout. Without a generation, as in fetch, it always runs on.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->generation && transfer->generation->load() != transfer->startedIn ? 1 : 0;
}

HttpResponse perform(const HttpRequest& request, const std::atomic<uint64_t>* generation, uint64_t startedIn) {
    HttpResponse response;
    response.tag = request.tag;
    if (!allowedScheme(request.url)) {
        response.error = "only http and https addresses are fetched";
        ENGINE_WARN("http: refused %s", request.url.c_str());
        return response;
    }
    const Curl* api = Curl::get();
    CURL* curl = api ? api->easy_init() : nullptr;
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    Transfer transfer{&response, request.maxBytes, false, generation, startedIn};
    curl_slist* headers = nullptr;
    for (const auto& header : request.headers) headers = api->slist_append(headers, header.c_str());
    // At least one second, because libcurl reads a total timeout of 0 as no limit. This also keeps
    // the clamp's bounds in order: with 5 seconds in all and 10 to connect, both become 5.
    const long total = std::max(1, request.timeoutSeconds);
    const long connect = std::clamp<long>(request.connectTimeoutSeconds, 1, total);
    char error[CURL_ERROR_SIZE] = "";

    api->easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    api->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api->easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    api->easy_setopt(curl, CURLOPT_TIMEOUT, total);
    api->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connect);
    // Without this, libcurl may use signals for its timeouts, which does not work reliably in a
    // process with several threads.
    api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Fails early when the server announces a length over the limit; onBody catches the responses
    // whose length is not known beforehand.
    api->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    api->easy_setopt(curl, CURLOPT_USERAGENT, "HollowPike/1.0");
    api->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    api->easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    api->easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    api->easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    api->easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Progress calls are off by default; unless they are turned on here, onProgress never runs and
    // a cancel cannot stop a transfer under way.
    api->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    api->easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    api->easy_setopt(curl, CURLOPT_ERRORBUFFER, error);

    CURLcode code = api->easy_perform(curl);
    // Also asked after a failure: the status stays 0 when no response came, and otherwise shows
    // what the server answered before the transfer broke off.
    api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    if (code == CURLE_OK) {
        response.succeeded = true;
    } else {
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the response is larger than " + std::to_string(request.maxBytes) + " bytes";
        } else {
            response.error = error[0] ? error : api->easy_strerror(code);
        }
        // A partial body is never handed on, though the status and headers received so far are
        // kept.
        response.body.clear();
        ENGINE_WARN("http: %s: %s", request.url.c_str(), response.error.c_str());
    }
    // libcurl does not copy the header list, so it can be freed only once the transfer is over.
    api->slist_free_all(headers);
    api->easy_cleanup(curl);
    return response;
}

struct Job {
    HttpRequest request;
    std::function<void(const HttpResponse&)> callback;
};

}  // namespace

struct HttpClient::State {
    std::mutex lock;
    std::condition_variable wake;
    std::deque<Job> jobs;
    std::atomic<uint64_t> generation{0};
    int workers = 0;

    void work() {
        std::unique_lock guard(lock);
        for (;;) {
            wake.wait(guard, [this] { return !jobs.empty(); });
            Job job = std::move(jobs.front());
            jobs.pop_front();
            // Read under the same lock as the pop, so that cancelAll either finds the job still
            // queued or changes the number after this. A job started under 3 sees 4 after a cancel
            // and is dropped.
            const uint64_t startedIn = generation.load();
            guard.unlock();
            HttpResponse response = perform(job.request, &generation, startedIn);
            // Checked once more on the engine thread, since a cancel may come after the transfer
            // finished but before this runs.
            runOnEngineThread([this, startedIn, callback = std::move(job.callback), response = std::move(response)] {
                if (generation.load() == startedIn && callback) callback(response);
            });
            guard.lock();
        }
    }
};

HttpClient::HttpClient() : _state(new State) {
    // On the caller's thread, before any worker: a worker that set the library up itself could still be doing so
    // while a short-lived process exits and tears down what that set-up takes.
    Curl::get();
}

HttpClient& HttpClient::instance() {
    // Never destroyed: workers may still be under way when the process exits.
    static auto* client = new HttpClient;
    return *client;
}

void HttpClient::send(HttpRequest request, std::function<void(const HttpResponse&)> callback) {
    std::lock_guard guard(_state->lock);
    _state->jobs.push_back({std::move(request), std::move(callback)});
    if (_state->workers < kWorkers && _state->jobs.size() > 0) {
        ++_state->workers;
        // The first four sends each start a worker, even if an earlier one is idle; later sends
        // only wake one. A job pushed before its worker first waits is not lost, as the wait looks
        // at the queue first.
        std::thread([state = _state] { state->work(); }).detach();
    }
    _state->wake.notify_one();
}

void HttpClient::cancelAll() {
    std::lock_guard guard(_state->lock);
    _state->jobs.clear();
    ++_state->generation;
}

// Blocks until the transfer ends. With no generation to watch, cancelAll has no effect on it.
HttpResponse HttpClient::fetch(const HttpRequest& request) {
    return perform(request, nullptr, 0);
}

}  // namespace engine
