#pragma once

#include <string>

#include "scene/ColorLayer.h"

namespace engine {
class Touch;
}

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
    /// The dialog takes every touch, so nothing below it hears one; only its buttons act.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    CCommentUnlockLayer() = default;

private:
    void initUI(const std::string& folder);
};
