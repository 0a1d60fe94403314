#include "dialogs/GameReputationLayer.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CNetOper.h"
#include "online/KruCommonParamGet.h"
#include "online/KruGetGameControlParam.h"
#include "online/WorkerThread.h"

namespace ns_common {

void stopOnlineWorkers() {
    CNetOper::GetInstance()->Stop();
    KruCommonParamGet::destroy();
    CCheckUpdateLevels::stopWorker();
    KruGetGameControlParam::destroy();
    stopReputationLookup();
}

}  // namespace ns_common
