#pragma once

#include "scene/ColorLayer.h"

/// What the result and revive dialogs ask of a game layer, which they find by its name in the scene.
class CShooterLayer : public engine::ColorLayer {
public:
    /// 0 starts the level stored as current; any other code stops the game.
    virtual void Play(int code) = 0;
    /// Revives after a failure.
    virtual void Alive(int) {}
    void PauseGame(bool paused) { m_paused = paused; }
    bool IsPaused() const { return m_paused; }

protected:
    bool m_paused = false;
};

/// The game layer named `name` among the children of `parent`, or null.
CShooterLayer* FindShooterLayer(engine::Node* parent, const char* name);
/// The name of the game layer of a variant (0 AA, 1 BB, 2 DD, 3 FF); null for any other.
const char* ShooterLayerName(int mode);
