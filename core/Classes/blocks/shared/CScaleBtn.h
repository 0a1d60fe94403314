#pragma once

#include <string>

#include "scene/Sprite.h"
#include "ui/Button.h"

/// A picture button that breathes: after a pause of its own it grows by 15 % over 3 s, rests, shrinks back, for ever.
class CScaleBtn : public engine::ui::Button {
public:
    static CScaleBtn* create(const std::string& normal, const std::string& pressed = "",
                             const std::string& disabled = "") {
        return engine::make<CScaleBtn>(normal, pressed, disabled);
    }
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    static constexpr float kGrowth = 1.15f;
    static constexpr float kGrowSeconds = 3;
    static constexpr float kRestSeconds = 0.5f;
};

/// A picture that turns a full circle every 8 s, for ever.
class CRoRateSprite : public engine::Sprite {
public:
    static CRoRateSprite* create(const std::string& file) { return engine::make<CRoRateSprite>(file); }
    bool init(const std::string& file) override;
};
