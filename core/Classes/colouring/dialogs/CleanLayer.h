/*
 * Declares a confirmation layer that reports through a callback set after creation, and a button
 * that carries a caption.
 */
#pragma once

#include <functional>

#include "scene/ColorLayer.h"
#include "ui/Button.h"

/// A recolour confirmation over the canvas; ok reports 3.
class CleanLayer : public engine::ColorLayer {
public:
    using Callback = std::function<void(engine::Node*, int)>;
    static CleanLayer* create(int zOrder) { return engine::make<CleanLayer>(zOrder); }
    bool init(int zOrder);
    // Replaces any earlier callback. It is looked up when a button is pressed, so setting it after
    // create is in time; with none set, ok just closes the layer.
    void setCallbackFunc(Callback callback) { m_callback = std::move(callback); }
    // Tag 1 is ok and tag 2 is cancel.
    void touchEventItem(int tag);

    CleanLayer() = default;

private:
    Callback m_callback;
};

/// A picture button with its title written under it.
class TitleButton : public engine::ui::Button {
public:
    static TitleButton* create(const std::string& normal, const std::string& title, const std::string& selected,
                               const std::string& disabled, int kind) {
        return engine::make<TitleButton>(normal, title, selected, disabled, kind);
    }
    bool init(const std::string& normal, const std::string& title, const std::string& selected,
              const std::string& disabled, int kind);

    TitleButton() = default;
};
