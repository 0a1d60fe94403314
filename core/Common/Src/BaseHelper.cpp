#include "BaseHelper.h"

#include "BaseHelperAndroid.h"
#include "PubTime.h"
#include "ShellHooks.h"
#include "app/AppRunner.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "text/Language.h"

bool g_IsGoogleApp = false;

namespace tovalin::common {
namespace {

constexpr const char* kPlayTimes = "user_playTimes";
constexpr const char* kFirstPlayTime = "user_firstPlayTime";
constexpr const char* kCommentCount = "user_commentCount";

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

}  // namespace

int initApp() {
    if (!android::initGame()) {
        showToast(SelectLanguageBySystem("游戏初始化错误", "Game Start Error"));
        engine::AppRunner::instance().requestQuit();
        return 0;
    }
    initSharePlatformConfig();
    auto& files = engine::Files::instance();
    files.addSearchPath("PublicRes/");
    files.addSearchPath("PublicRes/pub/");
    files.addSearchPath(getSystemLanguage() == 1 ? "PublicRes/zh/" : "PublicRes/en/");
    store().setInt(kPlayTimes, store().getInt(kPlayTimes, 0) + 1);
    if (store().getInt(kFirstPlayTime, 0) == 0) store().setInt(kFirstPlayTime, static_cast<int>(PUB_GetCurrentTime()));
    const char* channel = getAppChannel();
    g_IsGoogleApp = channel && std::string(channel) == "google";
    ns_common::shell::syncReputationConfig();
    return 1;
}

void initSharePlatformConfig() {}

int getStartGameTimes() {
    return store().getInt(kPlayTimes, 0);
}

bool isFirstStartGame() {
    return getStartGameTimes() == 1;
}

time_t getFirstStartGameTime() {
    return static_cast<time_t>(store().getInt(kFirstPlayTime, 0));
}

void onEventDuration(const char* id, long duration) {
    android::onEventDuration(id, static_cast<int>(duration));
}

void onEventDuration(const char* id, const char* label, long duration) {
    android::onEventDuration(id, label, static_cast<int>(duration));
}

int getSystemLanguage() {
    return static_cast<int>(engine::systemLanguage());
}

std::string SelectLanguageBySystem(const std::string& zh, const std::string& other) {
    return getSystemLanguage() == 1 ? zh : other;
}

const char* SelectLanguageBySystem(const char* zh, const char* other) {
    return getSystemLanguage() == 1 ? zh : other;
}

void showToast(const char* text) {
    ENGINE_LOG("showHint=%s", text ? text : "");
    android::showToast(text);
}

int getCommentCount() {
    return store().getInt(kCommentCount, 0);
}

bool isWifiNetwork() {
    return android::getNetworkType() == "wifi";
}

std::string getWritablePath() {
    return engine::Files::instance().writableFolder();
}

engine::Size getGameWinSize() {
    return engine::Director::instance().getDesignSize();
}

engine::Size getScreenSize() {
    return engine::Director::instance().getFrameSize();
}

bool isHiddenMoreApp() {
    return !ns_common::shell::showMoreApp();
}

bool isImageOnlyPlatform(int platform) {
    return platform == 22 || platform == 23 || platform == 24;
}

}  // namespace tovalin::common
