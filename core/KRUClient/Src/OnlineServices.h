#pragma once

#include <list>

/// One recommended app; every text is zero-terminated within its field.
struct app_info {
    char appName[256];
    char appSize[32];
    char appDesc[256];
    char picUrl[256];
    char appUrl[256];
};

// The small services of our servers (docs/formats/services.md). Hosts are the settings "app_list_server" (also the
// open-app server) and "online_param_server"; an unset host fails at once.

/// Appends the recommended apps of the package and channel; 0, or -1 when the exchange failed or was no app list.
int GetAppInfo(std::list<app_info*>& apps, const char* package, const char* channel);
void ReleaseAppList(std::list<app_info*>& apps);

/// The online parameter `name` of `package`, cut to `outSize` - 1 bytes and terminated. False on any failure.
bool GetOnlineParamValue2(const char* package, const char* name, char* out, int outSize);
bool GetOnlineParamValue(const char* name, char* out, int outSize);

/// The cached open-app switches; each call also asks the server again in the background, at most once a day.
bool GetOpenAppInfo(const char* package, float version);
bool GetWeixinOK(const char* package, float version);
