#pragma once

#include <optional>
#include <string>

#include "scene/Label.h"
#include "ui/Widget.h"

namespace engine::ui {

/// A label as a widget; its size follows the text.
class Text : public Widget {
public:
    static Text* create(const std::string& text = "", const std::string& font = "", float size = 24) {
        return make<Text>(text, font, size);
    }
    bool init() override { return init("", "", 24); }
    bool init(const std::string& text, const std::string& font, float size);

    void setString(const std::string& text);
    const std::string& getString() const { return _label->getString(); }
    void setFontSize(float size);
    float getFontSize() const { return _label->getFontSize(); }
    void setFontName(const std::string& font);
    void setTextColor(const Color3B& color) { setColor(color); }
    /// A fixed box that the text wraps in; 0 by 0 takes the size of the text.
    void setTextAreaSize(Size size);
    void setTextHorizontalAlignment(TextAlign align);
    void setTextVerticalAlignment(TextVAlign align);
    Label* getLabel() const { return _label; }

    std::optional<std::string> describedText() const override { return _label->getString(); }
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    Text() = default;

private:
    void fit();

    Handle<Label> _label;
    TextAlign _align = TextAlign::Left;
    TextVAlign _verticalAlign = TextVAlign::Top;
};

}  // namespace engine::ui
