#pragma once

#include <optional>
#include <string>

#include "scene/AtlasLabel.h"
#include "ui/Widget.h"

namespace engine::ui {

/// Text from a strip of equal cells (digits, mostly) as a widget. A character the strip lacks is drawn as a blank
/// cell; a strip that cannot be loaded leaves the text unseen but sized, with one log line.
class TextAtlas : public Widget {
public:
    static TextAtlas* create(const std::string& text, const std::string& strip, int cellWidth, int cellHeight,
                             char first) {
        return make<TextAtlas>(text, strip, cellWidth, cellHeight, first);
    }
    bool init() override;
    /// False only for a bad cell size.
    bool init(const std::string& text, const std::string& strip, int cellWidth, int cellHeight, char first);

    void setString(const std::string& text);
    const std::string& getString() const;
    bool hasTexture() const { return _label && _label->hasTexture(); }

    std::optional<std::string> describedText() const override;
    std::optional<std::string> describedImage() const override;
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    TextAtlas() = default;

private:
    Handle<AtlasLabel> _label;
};

}  // namespace engine::ui
