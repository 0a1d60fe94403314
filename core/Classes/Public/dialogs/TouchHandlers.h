#pragma once

#include "input/TouchListener.h"
#include "scene/Node.h"

namespace ns_common {

/// Gives `layer` (or the node `on`, one of its own) a one-by-one touch listener that swallows what it claims and calls
/// the layer's handlers of the same names: its `onTouchBegan(Touch*)` claims a touch or not, and `onTouchMoved`,
/// `onTouchEnded` and `onTouchCancelled` hear the touches it claimed, each where the layer has one (public). The
/// listener stays with its node and dies with it.
template <class Layer>
engine::TouchListener* listenTouches(Layer* layer, engine::Node* on = nullptr) {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [layer](engine::Touch* touch) { return layer->onTouchBegan(touch); };
    if constexpr (requires(engine::Touch * touch) { layer->onTouchMoved(touch); }) {
        listener->onTouchMoved = [layer](engine::Touch* touch) { layer->onTouchMoved(touch); };
    }
    if constexpr (requires(engine::Touch * touch) { layer->onTouchEnded(touch); }) {
        listener->onTouchEnded = [layer](engine::Touch* touch) { layer->onTouchEnded(touch); };
    }
    if constexpr (requires(engine::Touch * touch) { layer->onTouchCancelled(touch); }) {
        listener->onTouchCancelled = [layer](engine::Touch* touch) { layer->onTouchCancelled(touch); };
    }
    (on ? on : layer)->addTouchListener(listener);
    return listener;
}

}  // namespace ns_common
