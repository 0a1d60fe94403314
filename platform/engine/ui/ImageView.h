#pragma once

#include <optional>
#include <string>

#include "render/Texture.h"
#include "scene/Sprite.h"
#include "ui/Widget.h"

namespace engine::ui {

/// A picture as a widget. It takes the size of the texture loaded into it; a picture that cannot be loaded leaves
/// it empty and zero-sized, with one log line, and `loadFailed` says so.
class ImageView : public Widget {
public:
    static ImageView* create() { return make<ImageView>(); }
    static ImageView* create(const std::string& path) { return make<ImageView>(path); }
    bool init() override;
    bool init(const std::string& path);

    /// False when the file is missing or damaged; the view is then empty.
    bool loadTexture(const std::string& path);
    /// A texture loaded elsewhere (such as a background load); null empties the view.
    void loadTexture(Texture* texture);
    bool hasTexture() const { return _sprite->hasTexture(); }
    bool loadFailed() const { return _failed; }
    Texture* getTexture() const { return _sprite->getTexture(); }

    std::optional<std::string> describedImage() const override;
    void draw(Renderer& renderer, const Transform& transform) override;

public:
    ImageView() = default;

private:
    Handle<Sprite> _sprite;
    std::string _path;
    bool _failed = false;
};

}  // namespace engine::ui
