#pragma once

#include <string>

#include "math/Geometry.h"
#include "scene/ColorLayer.h"
#include "ui/Button.h"

namespace engine {
class Touch;
}

namespace ns_common {

/// The rotating ad-slot button, built only for slot kind 1 and only while that slot is ready.
engine::ui::Button* ComShosAdsBtnCreate(engine::Node* parent, engine::Vec2 position, int zOrder, int kind);
/// Opens the slot's current entry, then rotates the button to the next entry (or removes it).
void ComShosAdsBtnCallBack(engine::ui::Button* sender);
/// Builds nothing in this app.
engine::ui::Button* ComMoreGameBtnCreate(engine::Node* parent, engine::Vec2 position, int zOrder);
void ComMoreGameBtnCallBack(engine::ui::Button* sender);
/// The home screen's update check; it prepares nothing in this app.
void CheckNeedUpdate(engine::Node* node, int zOrder);

/// The more-games layer: the game-centre list's large picture, which opens the store page of its app.
class CMoreGameLayer : public engine::ColorLayer {
public:
    static CMoreGameLayer* create(int zOrder, engine::ui::Button* smallBtn) {
        return engine::make<CMoreGameLayer>(zOrder, smallBtn);
    }
    bool init(int zOrder, engine::ui::Button* smallBtn);
    /// The large picture's handler: on touch ended or cancelled, opens the app's store page and closes.
    void touchEventItem(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Moves the small button on to the next app, opening the current one's store page first when asked; closes.
    void closeLayer(bool openStore);

    /// The layer takes every touch; one that ends outside the large picture closes it without opening the store.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    CMoreGameLayer() = default;

private:
    engine::ui::Button* m_pLargeBtn = nullptr;
    engine::Handle<engine::ui::Button> m_pSmallBtn;
};

/// The app-update prompt: a message and a button to the store page of a package.
class CGetUpdateInfo : public engine::ColorLayer {
public:
    static CGetUpdateInfo* create(int zOrder, const char* message, const char* package) {
        return engine::make<CGetUpdateInfo>(zOrder, message, package);
    }
    bool init(int zOrder, const char* message, const char* package);
    /// Both buttons' handler, on touch ended or cancelled: tag 1 opens the store page, and either closes.
    void touchEventItem(engine::Ref* sender, engine::ui::TouchEventType type);
    void touchEventItem(int tag);

    /// The prompt takes every touch so that nothing under it hears one; only its buttons act.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    CGetUpdateInfo() = default;

private:
    char m_szPackage[48] = {};
};

}  // namespace ns_common
