#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "support/HttpServer.h"

namespace support {

/// A loopback list server for the themed chooser: files by name under its app's folder;
/// names in `failing` answer 404, and anything unknown too.
class ListServer {
public:
    ListServer(const std::string& address, const std::string& package);
    /// The value of the list server setting.
    std::string url() const { return _http->url(); }
    void put(const std::string& name, const std::string& body);
    void fail(const std::string& name);
    /// The file names asked for, in order.
    std::vector<std::string> asked();

private:
    std::string _prefix;
    std::mutex _lock;
    std::map<std::string, std::string> _files;
    std::set<std::string> _failing;
    std::unique_ptr<HttpServer> _http;
};

}  // namespace support
