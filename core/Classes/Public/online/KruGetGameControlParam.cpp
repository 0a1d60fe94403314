#include "online/KruGetGameControlParam.h"

#include <chrono>
#include <ctime>
#include <memory>

#include "OnlineServices.h"
#include "PubText.h"
#include "PubTime.h"
#include "glue/PubGlue.h"
#include "storage/KeyValueStore.h"

namespace ns_common {

namespace {

// Never destroyed itself, so that the exit destroys no object whose worker may still run; `destroy` deletes the
// object only once its worker has ended.
std::unique_ptr<KruGetGameControlParam>& holder() {
    static auto* instance = new std::unique_ptr<KruGetGameControlParam>;
    return *instance;
}

KruGetGameControlParam::Fetch s_fetch = GetOnlineParamValue;
bool s_withoutWorker = false;

}  // namespace

KruGetGameControlParam* KruGetGameControlParam::getInstance() {
    if (!holder()) holder().reset(new KruGetGameControlParam());
    return holder().get();
}

void KruGetGameControlParam::destroy() {
    // A worker that could not end in time may still use the object, which then stays.
    if (holder() && !holder()->m_hThread.stop()) {
        (void)holder().release();  // left to the worker, which may still be using it
        return;
    }
    holder().reset();
}

void KruGetGameControlParam::withoutWorker(bool without) {
    s_withoutWorker = without;
}

void KruGetGameControlParam::setFetch(Fetch fetch) {
    s_fetch = fetch ? fetch : GetOnlineParamValue;
}

KruGetGameControlParam::~KruGetGameControlParam() {
    m_hThread.stop();
}

int KruGetGameControlParam::init(const char* name) {
    if (m_bStarted) return 1;
    if (name) m_strParamName = name;
    if (m_strParamName.empty()) return 0;
    m_bStarted = true;
    if (!s_withoutWorker) m_hThread.start([this](WorkerThread&) { run(); });
    return 1;
}

void KruGetGameControlParam::pass(int today) {
    if (today != m_nLastDay) {
        char value[16] = {};
        int parsed = 0;
        if (s_fetch(m_strParamName.c_str(), value, sizeof value) && PUB_atoi(value, &parsed) == 0) {
            engine::KeyValueStore::instance().setInt(m_strParamName, parsed);
        }
    }
    // A failed fetch waits for the next day too.
    m_nLastDay = today;
}

void KruGetGameControlParam::run() {
    while (m_hThread.running()) {
        pass(todayOfMonth());
        m_hThread.sleepFor(std::chrono::seconds(5));
    }
}

}  // namespace ns_common
