#pragma once

#include <functional>

#include "scene/ColorLayer.h"

namespace engine {
class Touch;
}

/// Asks before a work is deleted; OK hands the value it was made with to the callback.
class RemoveLayer : public engine::ColorLayer {
public:
    using Callback = std::function<void(engine::Node* sender, int value)>;
    enum Tag { kOk = 1, kCancel = 2 };
    static RemoveLayer* create(int zOrder, int value) { return engine::make<RemoveLayer>(zOrder, value); }
    virtual bool init(int zOrder, int value);
    void setCallbackFunc(Callback cb) { m_callback = std::move(cb); }
    void touchEventItem(int tag);
    /// The dialog takes every touch; only its buttons act.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

    RemoveLayer() = default;

private:
    int m_value = 0;
    Callback m_callback;
};

/// The help picture shown once after a work was saved; any tap closes it.
class ExplainLayer : public engine::ColorLayer {
public:
    static ExplainLayer* create(int zOrder) { return engine::make<ExplainLayer>(zOrder); }
    virtual bool init(int zOrder);
    /// Takes every touch; one that ends closes the help.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    ExplainLayer() = default;
};
