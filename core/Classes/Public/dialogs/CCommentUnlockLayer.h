#pragma once

#include <string>

#include "scene/ColorLayer.h"

/// Asks the player to rate the app to unlock something: yes opens the store's rating screen, no closes. The reward
/// that unlocks comes later, when the host reports the rating.
class CCommentUnlockLayer : public engine::ColorLayer {
public:
    static CCommentUnlockLayer* create(int zOrder, const char* folder) {
        return engine::make<CCommentUnlockLayer>(zOrder, folder);
    }
    bool init(int zOrder, const char* folder);

    enum Tag { kYes = 1, kNo = 2 };
    void touchEventItem(int tag);

    CCommentUnlockLayer() = default;

private:
    void initUI(const std::string& folder);
};
