/*
 * Reads the player's accepted name from the settings store, and empties CNetOper's three ranking
 * lists together under the lock m_mtxResult.
 */
#include "online/OwnRankPlace.h"

#include <mutex>

#include "online/CNetOper.h"
#include "storage/KeyValueStore.h"

namespace ns_common {

std::string acceptedRankName() {
    return engine::KeyValueStore::instance().getString("GameUserName", "");
}

void forgetRankAnswers() {
    CNetOper* net = CNetOper::GetInstance();
    std::lock_guard<std::mutex> lock(net->m_mtxResult);
    net->m_lstNearRank.clear();
    net->m_lstTotalRank.clear();
    net->m_lstMyPosition.clear();
}

}  // namespace ns_common
