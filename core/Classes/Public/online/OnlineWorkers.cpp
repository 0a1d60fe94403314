#include <thread>
#include <vector>

#include "dialogs/GameReputationLayer.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CNetOper.h"
#include "online/KruCommonParamGet.h"
#include "online/KruGetGameControlParam.h"
#include "online/WorkerThread.h"

namespace ns_common {

void stopOnlineWorkers() {
    // Side by side: each stop may wait the whole stop wait for a worker that the host holds, and one after another
    // they would wait that long once for each.
    void (*const stops[])() = {
        [] { CNetOper::GetInstance()->Stop(); }, &KruCommonParamGet::destroy, &CCheckUpdateLevels::stopWorker,
        &KruGetGameControlParam::destroy,        &stopReputationLookup,
    };
    std::vector<std::thread> stopping;
    for (auto* stop : stops) stopping.emplace_back(stop);
    for (std::thread& thread : stopping) thread.join();
}

}  // namespace ns_common
