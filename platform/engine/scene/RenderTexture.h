#pragma once

#include <functional>
#include <string>

#include "render/Texture.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace engine {

/// An offscreen picture that nodes can be drawn into, shown by its own sprite. Without a GL context it stays blank.
class RenderTexture : public Node {
public:
    /// Width and height in pixels (one a design unit).
    static RenderTexture* create(int width, int height) { return make<RenderTexture>(width, height); }
    bool init(int width, int height);

    /// Redirects drawing into the picture until `end`, optionally clearing it first.
    void begin();
    void beginWithClear(const Color4F& color);
    void end();
    void clear(const Color4F& color);
    /// Draws `node` (with its children) into the picture now, as it would stand on the screen. Call between `begin`
    /// and `end`.
    void drawNode(Node* node);

    /// The sprite that shows it (a child of this node).
    Sprite* getSprite() const { return _sprite; }
    /// The pixels, rows from the top, straight alpha.
    Image readPixels() const;
    /// Saves into the writable folder (a relative `fileName`) or to an absolute path, PNG or JPEG by extension.
    /// The file is replaced whole; false when that failed.
    bool saveToFile(const std::string& fileName, bool withAlpha = true);
    /// The same off the frame: the pixels are read now, and the file writer encodes and writes them after every write
    /// asked before; then `done(saved, full path)` on the engine thread. True once queued.
    bool saveToFile(const std::string& fileName, bool withAlpha,
                    std::function<void(bool saved, const std::string& path)> done);
    /// Called after every save, whether it worked or not.
    virtual void onSaveToFile(const std::string& /*fileName*/, bool /*withAlpha*/) {}

    void draw(Renderer& renderer, const Transform& transform) override;
    RenderTexture() = default;

protected:
    ~RenderTexture() override;

private:
    Handle<Texture> _texture;
    Sprite* _sprite = nullptr;
    unsigned _framebuffer = 0;
    unsigned _stencilBuffer = 0;
    int _width = 0;
    int _height = 0;
    bool _drawing = false;
};

}  // namespace engine
