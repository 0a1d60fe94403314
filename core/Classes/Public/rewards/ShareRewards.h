#pragma once

#include <string>

#include "ShareKit.h"

/// Set to 1 by every successful share; the circle-shooter games pass a level on it and set it back to 0.
struct ShareCbData {
    int value = 0;
    ShareCbData& operator=(int v) {
        value = v;
        return *this;
    }
    operator int() const { return value; }  // NOLINT(google-explicit-constructor)
};
extern ShareCbData g_stShareData;

/// The names of the online parameters with the share texts, and the texts used when they are missing or empty.
extern const char* Ln_Online_Share_Content;
extern const char* Ln_Online_Share_Content_2;
extern const char* Ln_Share_Content;
extern const char* Ln_Share_Content_2;

/// The share anchor passed with every share call.
constexpr float kShareAnchorX = 420;
constexpr float kShareAnchorY = 660;

/// Chooses the share texts by the device language. Once, at start-up.
void initShareContent();
/// Shares the app: a negative `n` the first text, any other the second with its first "{0}" replaced by `n`.
void shareApp(int n);
void shareImage(const std::string& path);
void shareImageByPlat(const std::string& path, int platform);
void shareResultHandler(int requestId, sharekit::ResponseState state, int platform, const sharekit::Dictionary* result);

void shareReward();
void commentReward();
void coinVideoCallback(int result);

/// The share text for `n`, as `shareApp` sends it.
std::string shareText(int n);

/// The coins each reward pays.
constexpr int kShareRewardCoins = 20;
constexpr int kCommentRewardCoins = 500;
constexpr int kVideoRewardCoins = 100;
