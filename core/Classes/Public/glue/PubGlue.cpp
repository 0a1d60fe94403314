/*
 * Answers the game's questions about which features to show, which language applies and what to
 * share, and forwards actions to the Java host. Switches come from flags in the version type text,
 * from the host or from constants; where the host lacks a switch method, the feature is shown. The
 * share functions are also entered in the shell's hook table during static initialisation, which
 * is how the SDK gets to them. Apart from that registration the code keeps no state and asks again
 * on each call.
 */
#include "glue/PubGlue.h"

#include <array>
#include <ctime>

#include "BaseHelper.h"
#include "PubTime.h"
#include "ShellHooks.h"
#include "glue/HostCalls.h"
#include "jni/Jni.h"
#include "player/MyUserHelper.h"
#include "storage/Files.h"
#include "text/Language.h"

using namespace ns_common;

namespace {

// True unless the version type holds `flag` on the calendar day of the first start.
bool shownUnlessHiddenToday(const char* flag) {
    std::string type = tovalin::common::getAppVerType();
    if (type.empty() || type.find(flag) == std::string::npos) return true;
    // With the flag present, an interval of 0 days hides the feature and 1 day or more shows it,
    // without any change to the version type.
    return PUB_TimeIntervalDay(static_cast<long>(tovalin::common::getFirstStartGameTime()),
                               static_cast<long>(PUB_GetCurrentTime())) > 0;
}

// The SDK reaches these through its table of the shell's entries.
const bool kJoined = [] {
    // The lambda runs as the initialiser of `kJoined`, so the table is filled without an explicit
    // call; the constant itself carries no information.
    auto& hooks = shellHooks();
    hooks.useShareMode = PUB_UseShareMode;
    hooks.shareContent = PUB_KruShareContent;
    hooks.shareUrl = PUB_KruShareUrl;
    hooks.shareApp = PUB_KruShareApp;
    hooks.showMoreApp = PUB_IsShowMoreApp;
    return true;
}();

}  // namespace

bool PUB_ShowMoreHiddenGame() {
    return shownUnlessHiddenToday("HIDDEN_MORE_GAME");
}
bool PUB_ShowAdsBtn() {
    return shownUnlessHiddenToday("HIDDEN_ADS_BTN");
}

// Unlike the two switches above, this one has no day limit: the button stays hidden for as long as
// the version type holds the flag.
bool PUB_ShowLoginBtn() {
    std::string type = tovalin::common::getAppVerType();
    return type.empty() || type.find("HIDDEN_LOGIN_BTN") == std::string::npos;
}

bool PUB_IsShowShare() {
    // Only an explicit false from the host hides sharing; a missing method counts as true.
    return host::callBool(host::kGameActHelper, "isShowShare", "isShowShare()").value_or(true);
}

bool PUB_IsShowFeedBack() {
    return host::callBool(host::kGameActHelper, "isShowFeedback", "isShowFeedback()").value_or(true);
}

bool PUB_IsShowRealNameRegistration() {
    return host::callBool(host::kGameActHelper, "isShowRealNameRegistration", "isShowRealNameRegistration()")
        .value_or(true);
}

bool PUB_IsShowMoreApp() {
    return false;
}
// The login flow calls this with false and later with true; neither call has an effect here.
void PUB_IsShowAds(bool) {}

int PUB_UseShareMode() {
    // A missing method gives 0, so the host's own share screen, mode 1, is used only when the host
    // asks for it.
    return host::callInt(host::kGameActHelper, "getShareMode", "getShareMode").value_or(0);
}

std::string PUB_GetSysLanguageStr() {
    // The position in the table is the system language value, so new codes belong at the end. This
    // numbering differs from that of `languageCode()`: 3 is French here but Japanese there.
    static constexpr std::array<const char*, 20> kCodes = {"en", "zh", "zh-TW", "fr", "it", "de", "es",
                                                           "nl", "ru", "ko",    "ja", "hu", "pt", "ar",
                                                           "nb", "pl", "tr",    "uk", "ro", "bg"};
    int value = tovalin::common::getSystemLanguage();
    // The range check guards the index: 2 gives "zh-TW", while -1 or 20 gives "en".
    return value >= 0 && value < static_cast<int>(kCodes.size()) ? kCodes[value] : "en";
}

std::string PUB_KruShareContent(int n) {
    return MyUserHelper::getInstance()->getShareContent(n);
}
std::string PUB_KruShareUrl(int n) {
    return MyUserHelper::getInstance()->getShareUrl(n);
}
void PUB_KruShareApp(const char* text) {
    host::callWithText(host::kGameActHelper, "shareApp", text);
}

std::string PUB_GetPrivacyPolicyUrl() {
    return host::stringField(host::kAdsConstant, "PrivacyPolicyUrl");
}

std::string PUB_GetGlobelIntent() {
    return host::callString(host::kGameActHelper, "getGlobeIntent", "getGlobeIntent()").value_or("");
}

void PUB_SetGlobelIntent(const std::string& text) {
    host::callWithText(host::kGameActHelper, "setGlobeIntent", text.c_str());
}

void PUB_OpenApp(int appId) {
    host::callWithInt(host::kGameActHelper, "openApp", "(I)V", appId);
}

// Goes to JNI directly because the host wrappers have none that takes an int and returns a bool.
// An app counts as not installed when the host method is missing.
bool PUB_IsInstallApp(int appId) {
    engine::JniMethodInfo info;
    if (!engine::Jni::getStaticMethodInfo(info, host::kGameActHelper, "isAppInstalled", "(I)Z")) return false;
    bool installed = info.env->CallStaticBooleanMethod(info.classID, info.methodID, static_cast<jint>(appId));
    // Needed here because this call bypasses the wrappers, which clear a pending exception
    // themselves.
    engine::Jni::clearException(info.env);
    return installed;
}

void PUB_BackApp() {
    host::callVoid(host::kGameAct, "exitGameView", "exitGameView()");
}

void copyMsgToClipboard(const char* text) {
    host::callWithText(host::kBaseActivityHelper, "copyMsgToClipboard", text);
}

std::string getClipboardMsg() {
    return host::callString(host::kGameActHelper, "getClipboardMsg").value_or("");
}

void copy2SystemDCIM(const char* path) {
    host::callWithText(host::kGameActHelper, "copy2SystemDCIM", path);
}

void gotoAppStore(const char* package, const char*) {
    host::callWithText(host::kGameActHelper, "gotoAppStore", package);
}

std::string pub_GetNetworkTypeStatic() {
    return host::callString(host::kBaseActivityHelper, "getNetworkTypeStatic", "getNetworkTypeStatic()").value_or("");
}

std::string pub_GetDownloadPath() {
    return engine::Files::instance().writableFolder();
}

bool pub_SetDocumentDoNotBackup() {
    return true;
}

namespace ns_common {

int languageCode() {
    return static_cast<int>(engine::languageCode());
}

// Code 2, traditional Chinese, is not grouped with 1: it gets the "en" folder, just as
// `byLanguage` gives it the English text.
const char* folderWord(int code) {
    if (code == 1) return "zh";
    if (code == 3) return "ja";
    return "en";
}

int todayOfMonth() {
    time_t now = PUB_GetCurrentTime();
    tm local{};
    // `localtime_r` fills the caller's own struct, so a call on another thread can't overwrite the
    // result as it could with `localtime`.
    localtime_r(&now, &local);
    return local.tm_mday;
}

const char* byLanguage(int code, const char* chinese, const char* japanese, const char* english) {
    if (code == 1) return chinese;
    if (code == 3) return japanese;
    return english;
}

}  // namespace ns_common
