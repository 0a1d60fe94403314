#include "KRUClientLib/SWL_Resolver.h"

#include <cstring>
#include <mutex>

#include "KRUClientLib/SWL_Signal.h"

namespace {

SWL_Resolution systemLookup(const std::string& host, const std::string& service, const addrinfo& hints) {
    SWL_Resolution found;
    addrinfo* list = nullptr;
    found.error = getaddrinfo(host.c_str(), service.empty() ? nullptr : service.c_str(), &hints, &list);
    if (found.error != 0) return found;
    if (!list) {
        found.error = EAI_NONAME;
        return found;
    }
    if (list->ai_canonname) found.canonicalName = list->ai_canonname;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        if (!entry->ai_addr || entry->ai_addrlen > sizeof(sockaddr_storage)) continue;
        SWL_ResolvedAddress address;
        address.family = entry->ai_family;
        address.socktype = entry->ai_socktype;
        address.protocol = entry->ai_protocol;
        std::memcpy(&address.address, entry->ai_addr, entry->ai_addrlen);
        address.length = entry->ai_addrlen;
        found.addresses.push_back(address);
    }
    freeaddrinfo(list);
    return found;
}

struct ResolverSlot {
    std::mutex lock;
    SWL_Resolver replacement;
};

// Never destroyed: a worker let go at exit may still start a lookup while the process ends.
ResolverSlot& slot() {
    static auto* made = new ResolverSlot;
    return *made;
}

SWL_Resolver currentResolver() {
    ResolverSlot& current = slot();
    std::lock_guard hold(current.lock);
    if (current.replacement) return current.replacement;
    return systemLookup;
}

SWL_Resolution cancelled() {
    SWL_Resolution none;
    none.error = EAI_CANCELED;
    return none;
}

}  // namespace

SWL_Resolution SWL_Resolve(const char* host, const char* service, const addrinfo& hints) {
    if (SWL_Stopped()) return cancelled();
    std::string name = host ? host : "";
    std::string port = service ? service : "";
    // Only the plain fields: the lookup may outlive whatever the caller's pointers point to.
    addrinfo asked{};
    asked.ai_flags = hints.ai_flags;
    asked.ai_family = hints.ai_family;
    asked.ai_socktype = hints.ai_socktype;
    asked.ai_protocol = hints.ai_protocol;
    // An address needs no resolver, and reading one cannot block.
    addrinfo numeric = asked;
    numeric.ai_flags |= AI_NUMERICHOST;
    if (SWL_Resolution direct = systemLookup(name, port, numeric); direct.error != EAI_NONAME) return direct;
    // The lookup owns copies of all it reads, so that a caller that gave up on it may be long gone when it ends.
    return SWL_CallBesideStop<SWL_Resolution>(
        [resolver = currentResolver(), name, port, asked] { return resolver(name, port, asked); }, cancelled());
}

void SWL_SetResolver(SWL_Resolver resolver) {
    ResolverSlot& current = slot();
    std::lock_guard hold(current.lock);
    current.replacement = std::move(resolver);
}
