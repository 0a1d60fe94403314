#pragma once

#include <string>

#include "scene/Layer.h"
#include "ui/Widget.h"

namespace engine {
class Touch;
}

/// Another app on the device, by the id the host knows it by.
using AppID = int;

/// The second room-invitation dialog: copies the invitation to the clipboard, leaves the room in the shared intent
/// and opens the chosen chat app, or closes without sharing.
class KRUFriendRoomShareSLayer : public engine::Layer {
public:
    static KRUFriendRoomShareSLayer* create(AppID app, int roomId, const std::string& userName, int shareTextLength,
                                            const std::string& text) {
        return engine::make<KRUFriendRoomShareSLayer>(app, roomId, userName, shareTextLength, text);
    }
    virtual bool init(AppID app, int roomId, const std::string& userName, int shareTextLength, const std::string& text);

    void btnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    /// The dialog takes every touch, so nothing under it hears one.
    bool onTouchBegan(engine::Touch* touch);

    /// What the opened app finds in the shared intent: at most 127 bytes.
    static std::string intentText(int roomId, const std::string& userName);
    AppID app() const { return m_app; }
    const std::string& text() const { return m_strText; }

    KRUFriendRoomShareSLayer() = default;

private:
    AppID m_app = 0;
    int m_nRoomId = 0;
    int m_nShareTextLength = 0;
    std::string m_strText;
    std::string m_strUserName;
};
