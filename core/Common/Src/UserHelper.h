#pragma once

namespace engine {
class KeyValueStore;
}

/// Key of the coin total in the key-value store.
extern const char* UserGold_Key;

/// The SDK's base coin store: a total under "User_Gold". The player data store derives from it; the host's coin
/// callbacks act on the plain singleton below.
class UserHelper {
public:
    virtual ~UserHelper();
    virtual bool init();
    virtual engine::KeyValueStore* getUserSaveData();
    /// 0 succeeds without touching the store; a spend below 0 coins fails and stores nothing.
    virtual bool changeUserGold(int delta);
    virtual int getTotalUserGold();
    virtual void setTotalUserGold(int total);

    /// A plain `UserHelper`, or null when `init` fails.
    static UserHelper* Create();
    /// The plain singleton, never the player data store's object.
    static UserHelper* getInstance();
    /// Shows the ads wall when there is one; there never is.
    static void showGoldGet();

protected:
    UserHelper() = default;

private:
    static UserHelper* m_userHelper;
};
