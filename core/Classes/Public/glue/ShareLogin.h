#pragma once

#include <functional>

#include "ShareKit.h"

/// Logs in through a share platform and hands the player's profile to `callback` once it names an "openid".
void PUB_LoginBtnClickActionNoCreateBtn(int platform, std::function<void(const sharekit::Dictionary&)> callback);
void getUserResultHandler(int requestId, sharekit::ResponseState state, int platform, const sharekit::Dictionary* data);
void PUB_LoginCallback(const sharekit::Dictionary& data);
