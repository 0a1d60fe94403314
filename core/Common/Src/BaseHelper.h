#pragma once

#include <ctime>
#include <functional>
#include <string>

#include "BaseHelperAndroid.h"
#include "ShareKit.h"
#include "math/Geometry.h"

namespace engine {
class DrawNode;
class Node;
class Sprite;
}  // namespace engine

/// True when the host's channel is "google"; set by `initApp`.
extern bool g_IsGoogleApp;

/// The share-result callback of the last share that went through the host's own share screen.
extern sharekit::ResultCallback KruShareCallback;

// The SDK's facade to the host. Every call runs on the caller's thread; a host method that is missing is never fatal
// (the call logs and returns an empty result). Texts returned as `const char*` stay valid until the process ends.
namespace tovalin::common {

using ShareResultCallback = sharekit::ResultCallback;
/// Platforms that take an image without text.
bool isImageOnlyPlatform(int platform);

/// Start-up duties: the host's game init, search paths, play counters, the rating-policy lookup. 1, or 0 (after a
/// start-error toast and stopping the engine) when the host has no game init.
int initApp();
void initSharePlatformConfig();
int getStartGameTimes();
bool isFirstStartGame();
time_t getFirstStartGameTime();

// The calls that reach the host as they stand are the host layer's own: one definition each.
using android::getAppChannel;
using android::getAppPkgName;
using android::getAppVersion;
using android::getAppVerType;
using android::getDevId;
using android::getOnlineConfigParams;
using android::onBuyItem;
using android::onEvent;
using android::onLevelFail;
using android::onLevelFinish;
using android::onLevelStart;
using android::onPageEnd;
using android::onPageStart;
using android::openUrl;
using android::showComment;
using android::showDialog;
using android::showExitGame;
using android::showFeedback;

/// The duration goes to the host as a 32-bit int.
void onEventDuration(const char* id, long duration);
void onEventDuration(const char* id, const char* label, long duration);
/// The engine's plain language value (1 simplified Chinese).
int getSystemLanguage();
std::string SelectLanguageBySystem(const std::string& zh, const std::string& other);
const char* SelectLanguageBySystem(const char* zh, const char* other);

void showToast(const char* text);
int getCommentCount();
bool isWifiNetwork();
std::string getWritablePath();
/// The design size, and the GL view's frame in pixels.
engine::Size getGameWinSize();
engine::Size getScreenSize();
bool isHiddenMoreApp();
/// Removes the node from its parent; nothing for null.
void nodeClearUp(engine::Node* node);
/// A badge dot of `radius` in the top right corner of the node, inside a transparent layer over its box.
engine::DrawNode* createDotOnNode(engine::Node* node, float radius, const engine::Color4F& colour);
/// A badge icon centred on the node's top right corner.
engine::Sprite* createIconOnNode(engine::Node* node, const char* file);

// Rating reward.
void afterComment();
bool isRewardComment();
void checkComment(std::function<void()> reward, int seconds);
bool isLimitComment();
bool isHiddenComment();

// Share reward, once per period (seconds) and never twice within 10 minutes of tick count.
bool isRewardShare(int seconds);
bool isRewardShareByPlat(int seconds, int platform);
void checkShare(std::function<void()> reward, int seconds);
bool checkShareByPlat(int platform, std::function<void(int)> reward, int seconds);

// Share requests. The position is kept for callers and not used.
void shareApp(const char* title, const char* content, const char* image, ShareResultCallback callback,
              int position = 0);
void shareApp(const char* title, const char* content, ShareResultCallback callback, int position = 0);
void shareAppByPlat(const char* title, const char* content, int platform, ShareResultCallback callback);
void shareImage(const char* title, const char* content, const char* image, ShareResultCallback callback,
                int position = 0);
void shareImageByPlat(const char* title, const char* content, const char* image, int platform,
                      ShareResultCallback callback);

}  // namespace tovalin::common
