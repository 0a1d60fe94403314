#pragma once

#include <string>

#include "scene/Layer.h"
#include "ui/Widget.h"

namespace engine {
class Touch;
}
namespace engine::ui {
class Button;
class Layout;
class Text;
}  // namespace engine::ui

/// The names of the two chat-app buttons of the room invitation; each button's tag is its app's id.
extern const char* const g_cShareApp[2];

/// The first of two dialogs that invite a friend into a numbered game room: the invitation text with its link and
/// one button per chat app. It works only when the device speaks simplified Chinese and closes itself otherwise.
class KRUFriendRoomShareFLayer : public engine::Layer {
public:
    static KRUFriendRoomShareFLayer* create(int roomId, const std::string& userName) {
        return engine::make<KRUFriendRoomShareFLayer>(roomId, userName);
    }
    virtual bool init(int roomId, const std::string& userName);
    void onEnter() override;

    void btnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    bool onTouchBegan(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    engine::ui::Layout* panel() const { return share_bg; }
    engine::ui::Button* appButton(int i) const { return m_pAppButtons[i]; }
    /// The invitation shown: the share text with the room number, a blank and the link.
    std::string invitation() const;

    KRUFriendRoomShareFLayer() = default;

private:
    void initUI();

    engine::ui::Layout* share_bg = nullptr;
    engine::ui::Button* m_pAppButtons[2] = {nullptr, nullptr};
    int m_nRoomId = 0;
    engine::ui::Text* m_pText = nullptr;
    int m_nShareTextLength = 0;
    std::string m_strUserName;
};
