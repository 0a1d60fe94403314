/*
 * Draws nodes into a texture through a framebuffer of its own and shows the result with a child
 * sprite. Drawing goes between begin and end, which switch the renderer's target; _drawing records
 * that span, so drawNode does nothing outside it, while clear opens a short span of its own when
 * none is open. Both ways of saving start from readPixels, which gives transparent black until a
 * begin with a renderer has made the framebuffer.
 */
#include "scene/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "base/EngineThread.h"
#include "base/Log.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"

namespace engine {

// Fails on a width or height below 1, or when no texture can be made, before any child is added.
bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    _width = width;
    _height = height;
    Texture* texture = Texture::createEmpty(width, height);
    if (!texture) return false;
    // Held here as well as by the sprite, so the framebuffer's colour target lives on even if the
    // sprite is given another texture.
    _texture = texture;
    _sprite = Sprite::createWithTexture(texture);
    // GL fills render targets from the bottom row up.
    _sprite->setFlippedY(true);
    // With its corner as anchor the sprite covers this node's content box exactly, from (0, 0) to
    // (width, height).
    _sprite->setAnchorPoint({0, 0});
    addChild(_sprite);
    setContentSize({float(width), float(height)});
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

RenderTexture::~RenderTexture() {
    // GL calls need the context that comes with the renderer. A zero name means that begin never
    // made the object.
    if (Director::instance().renderer()) {
        if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
        if (_stencilBuffer) glDeleteRenderbuffers(1, &_stencilBuffer);
    }
}

void RenderTexture::begin() {
    Renderer* renderer = Director::instance().renderer();
    _drawing = true;
    // What is drawn between begin and end lands in the texture, so frames that show it must be drawn again.
    if (_texture) _texture->contentChanged();
    if (!renderer) return;
    // Made on the first begin that has a renderer, not in init, so the node can be created without
    // one. Later calls reuse it.
    if (!_framebuffer) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->glName(), 0);
        glGenRenderbuffers(1, &_stencilBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
        // The stencil lets clipping work inside the picture. Its size must equal the texture's, as
        // GLES2 calls a framebuffer with unequal attachments incomplete.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _width, _height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Some drivers take no stencil-only attachment; draw without clipping rather than not at all.
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        }
        // Setting up leaves the binding as it was found; the switch of target is left to
        // beginTarget.
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    }
    renderer->beginTarget(_framebuffer, _width, _height);
}

void RenderTexture::beginWithClear(const Color4F& color) {
    begin();
    clear(color);
}

void RenderTexture::end() {
    // A second end, or one without a begin, must not close a target that this picture did not
    // open.
    if (!_drawing) return;
    _drawing = false;
    if (Renderer* renderer = Director::instance().renderer()) renderer->endTarget();
}

void RenderTexture::clear(const Color4F& color) {
    Renderer* renderer = Director::instance().renderer();
    if (!renderer) return;
    bool wasDrawing = _drawing;
    if (!wasDrawing) begin();
    // Quads still queued must be drawn before the clear, or they would come out on top of it.
    renderer->flush();
    // The picture holds colour multiplied by alpha, so the clear colour has to match: red at alpha
    // 0.5 clears to (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    // glClear obeys the stencil write mask; one narrowed by earlier clipping would leave old
    // stencil bits behind.
    glStencilMask(0xff);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (!wasDrawing) end();
}

void RenderTexture::drawNode(Node* node) {
    Renderer* renderer = Director::instance().renderer();
    if (!node || !renderer || !_drawing) return;
    Node* parent = node->getParent();
    // visit wants the transform of the parent's space and adds the node's own. A node without a
    // parent gets the identity, so its position counts from the picture's bottom-left corner.
    node->visit(*renderer, parent ? parent->nodeToWorldTransform() : Transform());
}

Image RenderTexture::readPixels() const {
    Image image;
    image.width = _width;
    image.height = _height;
    Renderer* renderer = Director::instance().renderer();
    if (!renderer || !_framebuffer) {
        // Four zero bytes a pixel, so callers get a full-sized image even when nothing was ever
        // drawn.
        image.rgba.assign(size_t(_width) * _height * 4, 0);
        return image;
    }
    // Queued quads have to reach the framebuffer first, or the pixels read would lack them.
    renderer->flush();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    image.rgba = renderer->readPixels(0, 0, _width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return image;
}

namespace {

std::string savePath(const std::string& fileName) {
    // The folder and name are joined with no separator added. Testing for an empty name first
    // keeps index 0 in range.
    return !fileName.empty() && fileName[0] == '/' ? fileName : Files::instance().writableFolder() + fileName;
}

bool isJpegName(std::string name) {
    // Works on its own copy, so "Photo.JPG" counts as JPEG while the file keeps its spelling. The
    // unsigned char matters because tolower is undefined for negative values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.ends_with(".jpg") || name.ends_with(".jpeg");
}

}  // namespace

bool RenderTexture::saveToFile(const std::string& fileName, bool withAlpha,
                               std::function<void(bool saved, const std::string& path)> done) {
    // Only the pixels are read on this thread; the writer encodes and writes them, and the frame goes on.
    std::string path = savePath(fileName);
    auto image = std::make_shared<Image>(readPixels());
    if (!withAlpha) {
        // Alpha is every fourth byte, from index 3. Colours stay as they are, so an undrawn
        // picture is saved as opaque black.
        for (size_t i = 3; i < image->rgba.size(); i += 4) image->rgba[i] = 255;
    }
    const bool jpeg = isJpegName(fileName);
    // Keeps this node alive until the callback has run, even if it leaves the scene while the file
    // is being written.
    Handle<RenderTexture> self(this);
    FileWriter::instance().replace(
        path, [image, jpeg] { return jpeg ? encodeJpeg(*image) : encodePng(*image); },
        [self, fileName, withAlpha, path, done = std::move(done)](bool saved) {
            if (!saved) ENGINE_ERROR("could not save %s", path.c_str());
            self->onSaveToFile(fileName, withAlpha);
            if (done) done(saved, path);
        });
    return true;
}

bool RenderTexture::saveToFile(const std::string& fileName, bool withAlpha) {
    std::string path = savePath(fileName);
    bool jpeg = isJpegName(fileName);
    Image image = readPixels();
    if (!withAlpha) {
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    }
    // Encoding and writing both happen inside this call, so the caller waits for the disk.
    bool saved = jpeg ? saveJpeg(image, path) : savePng(image, path);
    if (!saved) ENGINE_ERROR("could not save %s", path.c_str());
    onSaveToFile(fileName, withAlpha);
    return saved;
}

// Nothing to draw here: the child sprite shows the picture.
void RenderTexture::draw(Renderer& /*renderer*/, const Transform& /*transform*/) {}

}  // namespace engine
