#pragma once

#include <optional>
#include <string>

#include "input/Keyboard.h"
#include "scene/Label.h"
#include "scene/Node.h"

namespace engine::ui {

/// A one-line text field. While it holds the keyboard, typed text is added to it and Backspace takes off one
/// character; Enter gives the keyboard up. Every insertion and deletion goes through `setString`, which a subclass
/// overrides to refuse text (length limits). It stays on one line whatever its maximum line width, and shows its
/// placeholder while empty. Engine thread only.
class TextField : public Node, public TextReceiver {
public:
    static TextField* create(const std::string& placeholder, const std::string& font, float size) {
        return make<TextField>(placeholder, font, size);
    }
    static TextField* create(const std::string& placeholder, Size dimensions, TextAlign align, const std::string& font,
                             float size) {
        return make<TextField>(placeholder, dimensions, align, font, size);
    }
    bool init() override { return init("", "", 24); }
    virtual bool init(const std::string& placeholder, const std::string& font, float size);
    virtual bool init(const std::string& placeholder, Size dimensions, TextAlign align, const std::string& font,
                      float size);

    /// Replaces the text; typed text and deletions arrive here too.
    virtual void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return _placeholder; }
    /// The glyphs' colour, times the node colour.
    void setTextColor(const Color4B& color) { _textColor = color; }
    void setPlaceHolderColor(const Color4B& color) { _placeholderColor = color; }
    /// Kept for callers; the field never wraps.
    void setMaxLineWidth(float width) { _maxLineWidth = width; }
    float getMaxLineWidth() const { return _maxLineWidth; }
    /// A fixed box: the line is aligned inside it and centred in height.
    void setDimensions(Size dimensions);
    void setHorizontalAlignment(TextAlign align) { _align = align; }
    /// The width of the shown line, in design units.
    float getTextWidth() const;

    /// Takes the keyboard (from any other field).
    bool attachWithIME();
    bool detachWithIME();
    bool isAttached() const { return Keyboard::instance().holder() == this; }

    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void confirm() override { detachWithIME(); }

    std::optional<std::string> describedText() const override { return _text; }
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    TextField() = default;

protected:
    ~TextField() override;
    /// The text that `setString` accepted; for subclasses that do their own checks before.
    void storeString(const std::string& text);

private:
    void refresh();

    std::string _text;
    std::string _placeholder;
    Handle<Label> _label;
    Color4B _textColor{255, 255, 255, 255};
    Color4B _placeholderColor{160, 160, 160, 255};
    std::optional<Size> _dimensions;
    TextAlign _align = TextAlign::Left;
    float _maxLineWidth = 0;
};

}  // namespace engine::ui
