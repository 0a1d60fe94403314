#pragma once

#include <functional>

#include "scene/ColorLayer.h"

namespace engine {
class AtlasLabel;
}

namespace ns_common {

/// The won-coins layer that both coin games open after a play; closing it runs the game's callback. Named
/// "CCoinShowResult" so that the scene's back key finds it first.
class CCoinShowResult : public engine::ColorLayer {
public:
    enum Kind { kDial = 0, kMachine = 1 };
    /// Kind 0 takes the dial's pictures, 1 the machine's; another kind keeps the last chosen.
    static CCoinShowResult* create(int zOrder, int kind);

    virtual bool init(int zOrder);
    void setCallbackFunc(std::function<void(engine::Node*)> callback) { m_callback = std::move(callback); }
    void setinfo(int coins);
    virtual void menuPushCallback(engine::Ref* sender);
    const std::string& shownAmount() const;

    CCoinShowResult() = default;

private:
    engine::AtlasLabel* m_pLabel = nullptr;
    std::function<void(engine::Node*)> m_callback;
};

}  // namespace ns_common
