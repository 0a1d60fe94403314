#pragma once

#include <string>

namespace engine {
class Node;
}

// Feature switches, host services and share texts for the game code.

/// False only while the version type holds "HIDDEN_MORE_GAME" and it is still the calendar day of the first start.
bool PUB_ShowMoreHiddenGame();
bool PUB_ShowAdsBtn();
bool PUB_ShowLoginBtn();
bool PUB_IsShowShare();
bool PUB_IsShowFeedBack();
bool PUB_IsShowRealNameRegistration();
void PUB_IsShowAds(bool show);
/// The game-side switch that shows more apps.
bool PUB_IsShowMoreApp();
/// The host's share mode; 1 routes shares through the host's own share screen with a delayed reward.
int PUB_UseShareMode();
/// Share text and link number `n` of the downloaded share configuration; empty when none.
std::string PUB_KruShareContent(int n);
std::string PUB_KruShareUrl(int n);
/// Hands a text to the host's own share screen.
void PUB_KruShareApp(const char* text);
/// The plain language value as a short code ("en", "zh", "zh-TW", ...).
std::string PUB_GetSysLanguageStr();
std::string PUB_GetPrivacyPolicyUrl();
std::string PUB_GetGlobelIntent();
void PUB_SetGlobelIntent(const std::string& text);
void PUB_OpenApp(int appId);
bool PUB_IsInstallApp(int appId);
void PUB_BackApp();

void copyMsgToClipboard(const char* text);
/// The clipboard text; empty when the host cannot say.
std::string getClipboardMsg();
void copy2SystemDCIM(const char* path);
void gotoAppStore(const char* package, const char* unused);
std::string pub_GetNetworkTypeStatic();
std::string pub_GetDownloadPath();
bool pub_SetDocumentDoNotBackup();
/// Opens `url` in the browser, or in a web view over `parent` when not external.
void pub_OpenUrl(const std::string& url, bool external, engine::Node* parent);
void pub_ChangeScreenOrientation();

namespace ns_common {

/// The extended language code: 0 other, 1 simplified Chinese, 2 traditional Chinese, 3 Japanese, 4 Spanish,
/// 5 Mexican Spanish.
int languageCode();
/// The resource folder word of a language code: "zh", "ja" or "en".
const char* folderWord(int languageCode);
/// Today's day of the month (1 to 31), local time: the daily refreshes compare it with the day they last ran.
int todayOfMonth();
/// A toast text by language code: 1 Chinese, 3 Japanese, anything else English.
const char* byLanguage(int languageCode, const char* chinese, const char* japanese, const char* english);

}  // namespace ns_common
