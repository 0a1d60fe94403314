/*
 * Serves named texts from memory through an HttpServer, whose handler strips the folder prefix
 * from the path and looks up the rest. Tests may change the files while requests arrive, so a
 * mutex guards both containers.
 */
#include "support/ListServer.h"

namespace support {

ListServer::ListServer(const std::string& address, const std::string& package)
    : _prefix("/kru2/vuskpic/" + package + "/") {
    // Port 0 takes a free port. The server is the last member, so its threads start after the lock
    // and the containers exist and are joined before those are destroyed.
    _http = std::make_unique<HttpServer>(address, 0, [this](const HttpRequest& request) {
        HttpAnswer answer;
        std::lock_guard<std::mutex> hold(_lock);
        std::string name = request.path.rfind(_prefix, 0) == 0 ? request.path.substr(_prefix.size()) : "";
        auto file = _files.find(name);
        if (file == _files.end() || _failing.count(name)) {
            answer.status = 404;
            return answer;
        }
        answer.body = file->second;
        return answer;
    });
}

void ListServer::put(const std::string& name, const std::string& body) {
    std::lock_guard<std::mutex> hold(_lock);
    _files[name] = body;
}

void ListServer::fail(const std::string& name) {
    std::lock_guard<std::mutex> hold(_lock);
    _failing.insert(name);
}

std::vector<std::string> ListServer::asked() {
    std::vector<std::string> names;
    for (const HttpRequest& request : _http->requests()) {
        // A path outside the folder is kept whole, so a test can see it.
        names.push_back(request.path.rfind(_prefix, 0) == 0 ? request.path.substr(_prefix.size()) : request.path);
    }
    return names;
}

}  // namespace support
