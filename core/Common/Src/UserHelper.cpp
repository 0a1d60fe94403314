/*
 * Keeps the coin total as an integer in the engine's key-value store. Changes read and write it
 * through the virtual getter and setter, so a derived class can keep the total elsewhere and still
 * use the checks in `changeUserGold`.
 */
#include "UserHelper.h"

#include "TovalinAd.h"
#include "storage/KeyValueStore.h"

const char* UserGold_Key = "User_Gold";
UserHelper* UserHelper::m_userHelper = nullptr;

UserHelper::~UserHelper() {
    // Lets the next `getInstance` build a new object; deleting any other helper leaves the
    // singleton alone.
    if (m_userHelper == this) m_userHelper = nullptr;
}

bool UserHelper::init() {
    return true;
}

engine::KeyValueStore* UserHelper::getUserSaveData() {
    return &engine::KeyValueStore::instance();
}

bool UserHelper::changeUserGold(int delta) {
    if (delta == 0) return true;
    // Added in 64 bits, since the sum of two ints may not fit one. With 50 coins, a change of -80
    // gives -30 and is refused, while -50 gives 0 and is stored.
    long long total = static_cast<long long>(getTotalUserGold()) + delta;
    if (delta < 0 && total < 0) return false;
    // A grant never wraps the balance round to a negative one.
    if (total > 0x7FFFFFFF) total = 0x7FFFFFFF;
    setTotalUserGold(static_cast<int>(total));
    return true;
}

int UserHelper::getTotalUserGold() {
    return getUserSaveData()->getInt(UserGold_Key, 0);
}

void UserHelper::setTotalUserGold(int total) {
    getUserSaveData()->setInt(UserGold_Key, total);
}

UserHelper* UserHelper::Create() {
    auto* helper = new UserHelper();
    if (!helper->init()) {
        delete helper;
        return nullptr;
    }
    return helper;
}

UserHelper* UserHelper::getInstance() {
    if (!m_userHelper) m_userHelper = Create();
    return m_userHelper;
}

void UserHelper::showGoldGet() {
    if (TovalinAd::isSupportAdsWall()) TovalinAd::showAdsWall();
}
