#include "online/RemoteFetch.h"

#include <memory>
#include <mutex>
#include <thread>

#include "HostSettings.h"
#include "KRUClientLib/SWL_Signal.h"
#include "KruHttpClient.h"

namespace ns_common {

namespace {

// Never destroyed: a worker let go at exit may still be calling through it.
RemoteGetter& getter() {
    static auto* replacement = new RemoteGetter;
    return *replacement;
}

RemoteAnswer hostGetHere(const std::string& url) {
    auto* request = new CKruHttpRequest();
    request->setRequestType(CKruHttpRequest::kGet);
    request->setUrl(url);
    std::unique_ptr<CKruHttpResponse> response(new CKruHttpResponse(request));
    CKruHttpClient::getInstance()->GetHttpResult(request, response.get());
    RemoteAnswer answer;
    answer.succeed = response->isSucceed();
    answer.code = response->getResponseCode();
    const std::vector<char>* body = response->getResponseData();
    answer.body.assign(body->begin(), body->end());
    return answer;
}

// What a host call on a thread of its own and the worker waiting for it share; whoever is last drops it.
struct PendingGet {
    std::mutex lock;
    CSWL_Signal done;
    RemoteAnswer answer;
};

// The host's connection cannot be woken, so a worker that can be stopped waits for it beside its stop signal: the
// call runs on a thread of its own, and a stop gives up on it at once. The host ends that call in its own time
// (its time-outs) and its answer is dropped.
RemoteAnswer hostGet(const std::string& url) {
    if (!SWL_ThreadStop()) return hostGetHere(url);
    if (SWL_Stopped()) return {};
    auto pending = std::make_shared<PendingGet>();
    try {
        std::thread([pending, url] {
            RemoteAnswer answer = hostGetHere(url);
            std::lock_guard hold(pending->lock);
            pending->answer = std::move(answer);
            pending->done.Raise();
        }).detach();
    } catch (const std::system_error&) {
        return hostGetHere(url);
    }
    if (SWL_WaitForSignal(pending->done, -1) != 1) return {};
    std::lock_guard hold(pending->lock);
    return std::move(pending->answer);
}

}  // namespace

RemoteAnswer remoteGet(const std::string& url) {
    if (getter()) return getter()(url);
    return hostGet(url);
}

void setRemoteGetter(RemoteGetter replacement) {
    getter() = std::move(replacement);
}

std::string serverBase(const std::string& key) {
    std::string base = host::HostSettings::instance().get(key);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace ns_common
