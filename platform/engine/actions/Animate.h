#pragma once

#include "actions/Action.h"
#include "actions/Animation.h"

namespace engine {

class Sprite;

/// Shows an animation's frames on a sprite; does nothing on other nodes.
class Animate : public TimedAction {
public:
    static Animate* create(Animation* animation) { return make<Animate>(animation); }
    bool init(Animation* animation);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override { return create(_animation); }
    Animation* getAnimation() const { return _animation; }
    Animate() = default;

private:
    Handle<Animation> _animation;
    Handle<SpriteFrame> _original;
    int _shown = -1;
};

}  // namespace engine
