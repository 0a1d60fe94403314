#pragma once

#include <optional>
#include <string>

#include "scene/Label.h"
#include "scene/Sprite.h"
#include "ui/Widget.h"

namespace engine::ui {

/// A pressable picture with an optional title. While pressed it shows its pressed picture, or, without one, grows a
/// little (unless that is switched off). Its size is that of its normal picture. A picture that cannot be loaded
/// leaves the button empty, with one log line; `hasTexture` tells.
class Button : public Widget {
public:
    static Button* create() { return make<Button>(); }
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "") {
        return make<Button>(normal, pressed, disabled);
    }
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    /// False when the normal picture fails; the others are optional and fall back on it.
    bool loadTextures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    bool loadTextureNormal(const std::string& path);
    bool loadTexturePressed(const std::string& path);
    bool loadTextureDisabled(const std::string& path);
    bool hasTexture() const { return _normal && _normal->hasTexture(); }

    /// Grow while pressed when there is no pressed picture; on by default.
    void setPressedActionEnabled(bool enabled) { _zoomOnPress = enabled; }
    bool isPressedActionEnabled() const { return _zoomOnPress; }
    /// How much it grows while pressed.
    static constexpr float kPressedZoom = 1.1f;

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    void setTitleFontName(const std::string& font);
    void setTitleColor(const Color3B& color);
    /// Null until a title is set.
    Label* getTitleLabel() const { return _title; }

    std::optional<std::string> describedImage() const override;
    std::optional<std::string> describedText() const override;
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    Button() = default;

private:
    Label* title();
    Sprite* shownPicture() const;
    bool load(Handle<Sprite>& slot, std::string& pathSlot, const std::string& path);

    Handle<Sprite> _normal, _pressed, _disabled;
    std::string _normalPath, _pressedPath, _disabledPath;
    Handle<Label> _title;
    float _titleSize = 24;
    bool _zoomOnPress = true;
};

}  // namespace engine::ui
