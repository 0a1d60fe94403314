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
/// A toast text by language code: 1 Chinese, 3 Japanese, anything else English.
const char* byLanguage(int languageCode, const char* chinese, const char* japanese, const char* english);

}  // namespace ns_common
