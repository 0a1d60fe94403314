#pragma once

#include <string>

#include "ui/Button.h"

/// The rewarded-video button that screens place with `TovalinAd::createVideoPalyBtn`; its look follows the host's
/// video availability (`TovalinAd::setVideoButtonStatus`).
class CVideoBtn : public engine::ui::Button {
public:
    /// Where the pictures come from: files, or frames of a loaded sheet.
    enum class TextureType { Local = 0, Sheet = 1 };

    static CVideoBtn* create(const std::string& normal, const std::string& selected = "",
                             const std::string& disabled = "", TextureType type = TextureType::Local);
    bool init(const std::string& normal, const std::string& selected, const std::string& disabled, TextureType type);
    using engine::ui::Button::init;

    ~CVideoBtn() override;
};
