/*
 * Dims the screen around one spot and lets touches through there, as a guide does when it leads a
 * user to a button. Either create builds the whole layer through its matching init. The listeners
 * call the touch handlers as virtual methods, so a subclass can change how touches are taken.
 */
#pragma once

#include <string>
#include <vector>

#include "scene/Layer.h"

namespace engine {
class ClipNode;
class Sprite;
class Touch;
}  // namespace engine

/// A shade over the whole screen with a clear rectangular hole: touches outside the hole are swallowed, touches inside
/// reach what lies below. A tip picture or a small frame animation goes with it.
class CPromptUI : public engine::Layer {
public:
    // Both positions mark the middle of what they place. A null tipPicture gives the shade and the
    // hole without a tip.
    static CPromptUI* create(engine::Vec2 holePosition, engine::Size holeSize, engine::Vec2 tipPosition,
                             const char* tipPicture) {
        return engine::make<CPromptUI>(holePosition, holeSize, tipPosition, tipPicture);
    }
    // With loop false the animation runs once and keeps its last frame.
    static CPromptUI* create(engine::Vec2 holePosition, engine::Size holeSize, engine::Vec2 tipPosition,
                             const std::vector<std::string>& frames, float delay, bool loop) {
        return engine::make<CPromptUI>(holePosition, holeSize, tipPosition, frames, delay, loop);
    }
    virtual bool init(engine::Vec2 holePosition, engine::Size holeSize, engine::Vec2 tipPosition,
                      const char* tipPicture);
    virtual bool init(engine::Vec2 holePosition, engine::Size holeSize, engine::Vec2 tipPosition,
                      const std::vector<std::string>& frames, float delay, bool loop);

    virtual engine::ClipNode* getClipNode() { return m_pClipNode; }
    // The setters here store the pointer; they neither add nor remove nodes.
    virtual void setClipNode(engine::ClipNode* node) { m_pClipNode = node; }
    virtual engine::Sprite* getSpriteHyaline() { return m_pShade; }
    virtual void setSpriteHyaline(engine::Sprite* sprite) { m_pShade = sprite; }
    virtual engine::Sprite* getSpriteBox() { return m_pHole; }
    // Changes the sprite that the touch tests measure, so it must not be null while touches can
    // arrive; the clip node keeps the stencil it was given.
    virtual void setSpriteBox(engine::Sprite* sprite) { m_pHole = sprite; }
    virtual bool onTouchBeganHyline(engine::Touch* touch);
    virtual void onTouchMovedHyline(engine::Touch*) {}
    virtual void onTouchEndedHyline(engine::Touch*) {}
    virtual bool onTouchBeganBox(engine::Touch* touch);
    virtual void onTouchMovedBox(engine::Touch*) {}
    virtual void onTouchEndedBox(engine::Touch*) {}
    virtual engine::Sprite* getSpriteTip() { return m_pTip; }
    virtual void setSpriteTip(engine::Sprite* sprite) { m_pTip = sprite; }

    CPromptUI() = default;

private:
    void CreateClipNode(engine::Vec2 position, engine::Size size);
    void CreateTip(engine::Vec2 position, const char* picture);
    void CreateAnimateTip(engine::Vec2 position, const std::vector<std::string>& frames, float delay, bool loop);
    bool insideHole(engine::Touch* touch) const;

    engine::ClipNode* m_pClipNode = nullptr;
    engine::Sprite* m_pShade = nullptr;
    engine::Sprite* m_pHole = nullptr;
    // Null when no tip picture was given or it failed to load.
    engine::Sprite* m_pTip = nullptr;
};
