#pragma once

#include <string>

#include "math/Geometry.h"

namespace engine {
class Node;
namespace ui {
class Menu;
}
}  // namespace engine

// The host calls behind the facade: one static Java method each, looked up at every call through the engine's JNI
// helper. A missing method logs "jni:<text> false" and gives an empty result.
namespace tovalin::common::android {

extern const char* const kActivityClass;
extern const char* const kBaseHelperClass;
extern const char* const kUserAppClass;
extern const char* const kAdsManagerClass;
extern const char* const kCommonUtilClass;

/// The engine's activity method "initGame"; false when it is missing.
bool initGame();
void onEvent(const char* id);
void onEvent(const char* id, const char* label);
void onEvent(const char* id, int n);
void onEvent(const char* id, const char* label, int n);
void onEventDuration(const char* id, int duration);
void onEventDuration(const char* id, const char* label, int duration);
void onPageStart(const char* page);
void onPageEnd(const char* page);
void onLevelStart(const char* level);
void onLevelFail(const char* level);
void onLevelFinish(const char* level);
void onBuyItem(const char* item, int number, double price);
/// Null when the host gives no value; kept for the life of the process.
const char* getOnlineConfigParams(const char* key);
const char* getAppPkgName();
const char* getAppVersion();
const char* getAppChannel();
std::string getDevId();
/// Feature flags such as "HIDDEN_MORE_GAME"; test by substring. Empty when missing.
std::string getAppVerType();
void showToast(const char* text);
void showDialog(const char* title, const char* text);
void showFeedback();
void showComment();
void showExitGame();
void openUrl(const char* url);
/// The host's network type text ("wifi", ...); empty when missing.
std::string getNetworkType();
std::string createGUID();
void logClickCallback();
/// The publisher's logo "PubLogo.png" as a menu on `node`, scaled into `box`; its tap opens the publisher's page.
/// Null without the picture.
engine::ui::Menu* createPubLogo(engine::Node* node, engine::Vec2 position, engine::Size box, int z,
                                engine::Vec2 anchor);

// Generic calls for the ads facade and the shell's glue.
/// True when the method existed and was called.
bool callVoid(const char* classPath, const char* name);
bool callVoidInt(const char* classPath, const char* name, int value);
bool callBool(const char* classPath, const char* name, bool fallback);

/// Keeps a returned text for the life of the process, once per distinct value.
const char* keepText(const std::string& text);

}  // namespace tovalin::common::android
