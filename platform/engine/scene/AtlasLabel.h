#pragma once

#include <string>

#include "render/Texture.h"
#include "scene/Node.h"

namespace engine {

/// Text drawn from a strip of equal cells, such as digits. Cell k holds the character `first + k`; a character the
/// strip lacks is drawn as a blank cell. The content size is the cell size times the length.
class AtlasLabel : public Node {
public:
    static AtlasLabel* create(const std::string& text, const std::string& strip, int cellWidth, int cellHeight,
                              char first) {
        return make<AtlasLabel>(text, strip, cellWidth, cellHeight, first);
    }
    /// False only for a bad cell size; a missing strip leaves an empty label (one log line).
    bool init(const std::string& text, const std::string& strip, int cellWidth, int cellHeight, char first);
    bool hasTexture() const { return _texture != nullptr; }

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }

    std::optional<std::string> describedText() const override { return _text; }
    std::optional<std::string> describedImage() const override { return _strip; }
    void draw(Renderer& renderer, const Transform& transform) override;
    AtlasLabel() = default;

private:
    std::string _text;
    std::string _strip;
    Handle<Texture> _texture;
    int _cellWidth = 0;
    int _cellHeight = 0;
    char _first = '0';
};

}  // namespace engine
