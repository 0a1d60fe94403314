#pragma once

#include <string>

#include "render/Texture.h"
#include "scene/Node.h"
#include "text/TextRasterizer.h"

namespace engine {

/// A line or block of UTF-8 text, drawn in its colour, anchored at its centre. The text is rasterised when it
/// changes, not every frame, at the screen's own resolution, and the content size follows it.
class Label : public Node {
public:
    /// The system's sans-serif font (covers Chinese and Japanese) at `size` design units.
    static Label* create(const std::string& text, float size) { return make<Label>(text, std::string(), size); }
    /// A font file along the search paths; a missing font falls back on the system font with one log line.
    static Label* createWithFont(const std::string& text, const std::string& font, float size) {
        return make<Label>(text, font, size);
    }
    bool init() override { return init("", "", 24); }
    virtual bool init(const std::string& text, const std::string& font, float size);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setFontSize(float size);
    float getFontSize() const { return _style.size; }
    void setFont(const std::string& font);
    /// A fixed box in design units; text wraps at its width. 0 by 0 takes the size of the text.
    void setDimensions(float width, float height);
    /// Wraps at this width without fixing the box; 0 keeps lines whole.
    void setMaxLineWidth(float width);
    float getMaxLineWidth() const { return float(_style.wrapWidth); }
    void setAlignment(TextAlign align);
    void setAlignment(TextAlign align, TextVAlign vertical);
    /// The colour of the glyphs (the node colour).
    void setTextColor(const Color3B& color) { setColor(color); }

    /// The rasterised text, null for an empty one.
    Texture* getTexture() const { return _texture; }

    std::optional<std::string> describedText() const override { return _text; }
    void draw(Renderer& renderer, const Transform& transform) override;
    Label() = default;

private:
    void refresh();

    std::string _text;
    TextStyle _style;
    Handle<Texture> _texture;
    // Pixels of the texture per design unit: above 1 when the screen shows the design larger than it is.
    float _pixelScale = 1;
};

}  // namespace engine
