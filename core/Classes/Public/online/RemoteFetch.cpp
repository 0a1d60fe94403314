#include "online/RemoteFetch.h"

#include <memory>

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

// The host's connection cannot be woken, so a worker that can be stopped gives up on it at once; the host ends that
// call in its own time (its time-outs) and its answer is dropped.
RemoteAnswer hostGet(const std::string& url) {
    return SWL_CallBesideStop<RemoteAnswer>([url] { return hostGetHere(url); }, {});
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
