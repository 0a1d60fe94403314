#pragma once

#include "scene/ColorLayer.h"

namespace engine {
class Sprite;
}

/// The variant chooser over the home screen: seven entries (two AA sets, FF, three DD sets, BB) and a close button.
class CSelectMsgLayer : public engine::ColorLayer {
public:
    static CSelectMsgLayer* create() { return engine::make<CSelectMsgLayer>(); }
    bool init() override;

    engine::Sprite* getSpriteBox() const { return m_frame; }
    void setSpriteBox(engine::Sprite* frame) { m_frame = frame; }
    /// Stores the variant and set of a tag and opens its game; other tags do nothing.
    void touchItemBtn(int tag);
    /// Closes the chooser.
    void touchCloseBtn();

private:
    void CreateFrameSprite();
    void CreateItemBtn();
    void CreateCloseBtn();

    engine::Sprite* m_frame = nullptr;
};
