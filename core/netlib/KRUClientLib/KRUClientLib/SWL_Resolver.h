#pragma once

#include <netdb.h>
#include <sys/socket.h>

#include <functional>
#include <string>
#include <vector>

/// One address of a lookup, as the resolver's `addrinfo` entry held it.
struct SWL_ResolvedAddress {
    int family = 0;
    int socktype = 0;
    int protocol = 0;
    sockaddr_storage address{};
    socklen_t length = 0;

    const sockaddr* sockAddress() const { return reinterpret_cast<const sockaddr*>(&address); }
};

/// What one lookup found: `error` as `getaddrinfo` returns it (0 when found), the addresses in the resolver's order,
/// and the canonical name when `AI_CANONNAME` asked for it.
struct SWL_Resolution {
    int error = EAI_FAIL;
    std::vector<SWL_ResolvedAddress> addresses;
    std::string canonicalName;
};

/// A resolver: `host`, `service` (empty: none) and the family, socket type, protocol and flags of `hints`.
using SWL_Resolver =
    std::function<SWL_Resolution(const std::string& host, const std::string& service, const addrinfo& hints)>;

/// Asks the system resolver (or the one set by `SWL_SetResolver`). The system's call cannot be woken, so on a thread
/// with a stop signal it runs on a thread of its own, and a stop ends the wait at once with `EAI_CANCELED`; the lookup
/// left behind ends in its own time and frees what it holds. A stopping thread starts no lookup.
SWL_Resolution SWL_Resolve(const char* host, const char* service, const addrinfo& hints);

/// Replaces the system resolver, for checks; an empty one restores it. A lookup under way keeps the one it began with.
void SWL_SetResolver(SWL_Resolver resolver);
