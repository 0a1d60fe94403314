#pragma once

#include "actions/Action.h"
#include "math/Geometry.h"

/// A block hopping to a place: it travels there in a straight line while rising and falling once, `height` design
/// units at the top of the arc.
class BlockJump : public engine::TimedAction {
public:
    static BlockJump* create(float seconds, engine::Vec2 to, float height) {
        return engine::make<BlockJump>(seconds, to, height);
    }
    bool init(float seconds, engine::Vec2 to, float height);
    void start(engine::Node* target) override;
    void update(float t) override;
    engine::Action* clone() const override { return create(getDuration(), _end, _height); }
    BlockJump() = default;

private:
    engine::Vec2 _start;
    engine::Vec2 _end;
    float _height = 0;
};
