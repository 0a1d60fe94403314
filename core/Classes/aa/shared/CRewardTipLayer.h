#pragma once

#include "scene/ColorLayer.h"

/// The picture that explains the revive reward, with an OK button.
class CRewardTipLayer : public engine::ColorLayer {
public:
    static CRewardTipLayer* create() { return engine::make<CRewardTipLayer>(); }
    bool init() override;

private:
    void touchEventOk();
};
