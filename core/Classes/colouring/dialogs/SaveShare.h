#pragma once

#include <functional>

#include "scene/ColorLayer.h"

/// The canvas's save menu: into the works, to the phone's gallery, back. A tap off its frame closes it.
class SaveShare : public engine::ColorLayer {
public:
    using Callback = std::function<void(engine::Node* sender, int code)>;
    static SaveShare* create(int zOrder) { return engine::make<SaveShare>(zOrder); }
    bool init(int zOrder);
    void setCallbackFunc(Callback callback) { m_callback = std::move(callback); }
    /// The command a button tag sends; 0 for none.
    static int commandOf(int tag);

    SaveShare() = default;

private:
    void touchEventItem(int tag);
    Callback m_callback;
};
