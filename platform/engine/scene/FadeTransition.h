#pragma once

#include "scene/Scene.h"

namespace engine {

/// Hand it to `Director::replaceScene`: the old scene fades into a colour over the first half of `seconds`, then the
/// new scene becomes the running scene and fades in from that colour. Touches reach neither scene in the first half.
class FadeTransition : public Scene {
public:
    static FadeTransition* create(float seconds, Scene* next, Color3B color = Color3B::black()) {
        return make<FadeTransition>(seconds, next, color);
    }
    bool init(float seconds, Scene* next, Color3B color);

    Scene* getNextScene() const { return _next; }
    /// The scene being left; the director hands it over.
    void setOutgoing(Scene* scene) { _outgoing = scene; }
    Scene* getOutgoing() const { return _outgoing; }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const Transform& parent) override;
    float getDuration() const { return _seconds; }
    const Color3B& getFadeColor() const { return _fadeColor; }
    FadeTransition() = default;

private:
    Handle<Scene> _next;
    Handle<Scene> _outgoing;
    float _seconds = 0;
    float _elapsed = 0;
    bool _halfway = false;
    Color3B _fadeColor;
};

}  // namespace engine
