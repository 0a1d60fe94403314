#include "online/KruGetGameControlParam.h"

#include <chrono>
#include <ctime>
#include <memory>

#include "OnlineServices.h"
#include "PubText.h"
#include "PubTime.h"
#include "online/ServiceOrder.h"
#include "storage/KeyValueStore.h"

namespace ns_common {

namespace {

std::unique_ptr<KruGetGameControlParam>& holder() {
    static std::unique_ptr<KruGetGameControlParam> instance;
    return instance;
}

KruGetGameControlParam::Fetch s_fetch = GetOnlineParamValue;

int todayOfMonth() {
    time_t now = PUB_GetCurrentTime();
    tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

}  // namespace

KruGetGameControlParam* KruGetGameControlParam::getInstance() {
    if (!holder()) {
        keepServicesBeyondWorkers();
        holder().reset(new KruGetGameControlParam());
    }
    return holder().get();
}

void KruGetGameControlParam::destroy() { holder().reset(); }

void KruGetGameControlParam::setFetch(Fetch fetch) { s_fetch = fetch ? fetch : GetOnlineParamValue; }

KruGetGameControlParam::~KruGetGameControlParam() {
    m_bRunning = false;
    m_wake.notify_all();
    if (m_hThread.joinable()) m_hThread.join();
}

int KruGetGameControlParam::init(const char* name) {
    if (m_bStarted) return 1;
    if (name) m_strParamName = name;
    if (m_strParamName.empty()) return 0;
    m_bStarted = true;
    if (!m_hThread.joinable()) {
        m_bRunning = true;
        m_hThread = std::thread([this] { run(); });
    }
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
    while (m_bRunning) {
        pass(todayOfMonth());
        std::unique_lock<std::mutex> lock(m_lock);
        m_wake.wait_for(lock, std::chrono::seconds(5), [this] { return !m_bRunning; });
    }
}

}  // namespace ns_common
