#pragma once

#include <string>

#include "input/TouchListener.h"
#include "scene/Layer.h"

/// The colouring book's own rating prompt: yes opens the store's rating screen, no closes it. Built from its layout
/// file when there is one, from loose pictures otherwise.
class PellisReputationLayer : public engine::Layer {
public:
    static PellisReputationLayer* create() { return engine::make<PellisReputationLayer>(); }
    bool init() override;
    ~PellisReputationLayer() override;

    /// The picture of a button or the background, by base name, for the current language and rating state.
    static std::string picture(const std::string& base, bool yes);

    PellisReputationLayer() = default;

private:
    void initUIView();
    void initView();
    void confirm();
    void cancel();

    engine::Handle<engine::TouchListener> m_listener;
};
