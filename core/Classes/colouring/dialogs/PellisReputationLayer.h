#pragma once

#include <string>

#include "input/TouchListener.h"
#include "scene/Layer.h"

namespace engine {
class Ref;
class Touch;
namespace ui {
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

/// The colouring book's own rating prompt: yes opens the store's rating screen, no closes it. Built from its layout
/// file when there is one, from loose pictures otherwise.
class PellisReputationLayer : public engine::Layer {
public:
    static PellisReputationLayer* create() { return engine::make<PellisReputationLayer>(); }
    bool init() override;
    ~PellisReputationLayer() override;

    /// The picture of a button or the background, by base name, for the current language and rating state.
    static std::string picture(const std::string& base, bool yes);

    /// The layout's buttons, on release.
    virtual void confirmCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void cancelCallback(engine::Ref* sender, engine::ui::TouchEventType type);
    /// The prompt takes every touch, so nothing below it hears one.
    bool onTouchBegan(engine::Touch* touch);

    PellisReputationLayer() = default;

private:
    void initUIView();
    void initView();
    /// The picture build's menu items.
    void menuYesCallback(engine::Ref* sender);
    void menuNoCallback(engine::Ref* sender);

    engine::Handle<engine::TouchListener> m_listener;
};
