#pragma once

#include <string>

#include "online/WorkerThread.h"

namespace ns_common {

/// Mirrors one integer online parameter in the key-value store, under the parameter's own name, once a calendar day,
/// so that game code reads it without waiting for the network.
class KruGetGameControlParam {
public:
    static KruGetGameControlParam* getInstance();
    static void destroy();
    virtual ~KruGetGameControlParam();

    /// 1 once started (a later call changes nothing); 0 for an empty name.
    virtual int init(const char* name);

    /// One pass of the worker for the day `today`: fetches and stores when the day changed. For checks.
    void pass(int today);

    /// What the online-parameter service answers; replaceable for checks.
    using Fetch = bool (*)(const char* name, char* out, int outSize);
    static void setFetch(Fetch fetch);
    /// Makes `init` start no worker, so that a check calls `pass` itself; false starts one again, as by default.
    static void withoutWorker(bool without = true);

private:
    KruGetGameControlParam() = default;
    void run();

    WorkerThread m_hThread;
    bool m_bStarted = false;
    std::string m_strParamName;
    int m_nLastDay = 0;
};

}  // namespace ns_common
