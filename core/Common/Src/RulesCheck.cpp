/*
 * Holds the process-wide switch for rule checks and the failure path that reports and aborts.
 */
#include "RulesCheck.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace rulecheck {
namespace {
#ifdef PIKE_RULE_CHECKS
std::atomic<bool> g_enabled{true};
#else
std::atomic<bool> g_enabled{false};
#endif
}  // namespace

bool enabled() {
    // Relaxed order is enough because the flag publishes no other data.
    return g_enabled.load(std::memory_order_relaxed);
}

void setEnabled(bool on) {
    g_enabled.store(on, std::memory_order_relaxed);
}

void fail(const char* game, const std::string& problem, const std::string& state) {
    std::fprintf(stderr, "rules check failed in %s: %s\n%s\n", game, problem.c_str(), state.c_str());
    // `abort` need not flush open streams.
    std::fflush(stderr);
    std::abort();
}

}  // namespace rulecheck
