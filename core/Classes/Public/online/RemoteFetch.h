#pragma once

#include <functional>
#include <string>

namespace ns_common {

/// What one GET of the online services brought back.
struct RemoteAnswer {
    bool succeed = false;  // the exchange finished, whatever its status
    int code = 0;
    std::string body;
};

using RemoteGetter = std::function<RemoteAnswer(const std::string& url)>;

/// One synchronous GET on the calling worker thread, through the host's HTTP connection. A worker that is stopped
/// meanwhile gets a failed answer at once.
RemoteAnswer remoteGet(const std::string& url);
/// Replaces the transport, for checks; an empty getter restores the host's. Set it before any worker starts.
void setRemoteGetter(RemoteGetter getter);

/// The base address of a server setting ("config_url", "share_server_url", ...) without a trailing slash; empty
/// when unset.
std::string serverBase(const std::string& key);

}  // namespace ns_common
