#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "math/Geometry.h"
#include "render/Texture.h"

namespace engine {

/// Draws batched triangles with GLES2 in design units. Colours are premultiplied throughout: textures are
/// premultiplied on upload and blending is (1, 1 - source alpha). Needs a current GL context.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Starts a frame into the default framebuffer of `targetWidth` by `targetHeight` pixels: clears it and maps
    /// the design onto `viewport`; full-screen drawing maps it onto `frame` instead (both in target pixels).
    void beginFrame(int targetWidth, int targetHeight, const Rect& frame, const Rect& viewport, Size designSize);
    void endFrame();

    /// A textured quad: `quad` corners in the order bottom-left, bottom-right, top-left, top-right, in design units
    /// after `transform`; `uv` likewise. `color` is straight alpha and is premultiplied here. A clear quad changes no
    /// pixel and is skipped, save while it marks a stencil.
    void drawQuad(Texture* texture, const Transform& transform, const Vec2 corners[4], const Vec2 uv[4], Color4B color);
    /// Untextured triangles: x, y, r, g, b, a per vertex (premultiplied). `content`, when not 0, names these
    /// vertices: a new number whenever they change. Many opaque triangles so named, at full opacity and outside any
    /// clip, drawn where the frame before drew them, are drawn once into a picture of their own and then copied from
    /// it: a software GL sets up every triangle on the calling thread, where the picture is one quad over their box.
    /// The same pixels either way.
    void drawTriangles(const Transform& transform, const std::vector<float>& vertices, float opacity = 1,
                       uint64_t content = 0);
    /// Still shapes that have a picture of their own now.
    int stillPictures() const;
    /// A solid box.
    void drawRect(const Transform& transform, const Rect& rect, Color4B color);

    /// Sends what is batched.
    void flush();

    // Stencil clipping, nested. Between beginStencil and useStencil what is drawn marks the stencil only.
    void beginStencil(float alphaThreshold);
    void useStencil(bool inverted);
    void endStencil();
    int stencilDepth() const { return _stencilDepth; }
    /// Whether clipping to `rect` after `transform` would cut nothing away: an upright box over the whole frame, drawn
    /// straight to the window. Such a clip need not mark a stencil.
    bool clipCutsNothing(const Transform& transform, const Rect& rect) const;

    /// Clips what is drawn until endClipRect to `rect` after `transform`, pixel for pixel as a stencil of that box
    /// would: by the scissor when the box is upright with its edges on pixel edges (a stencil costs a software GL a
    /// fill of the box and a test of every pixel drawn in it), else by a stencil. Nests with stencils.
    void beginClipRect(const Transform& transform, const Rect& rect);
    void endClipRect();

    /// Redirects drawing into a framebuffer of that size; `end` restores what was before.
    void beginTarget(unsigned framebuffer, int width, int height);
    void endTarget();

    /// Maps design units over the whole frame (full-screen drawing) or back onto the viewport.
    void setFullFrame(bool fullFrame);
    bool isFullFrame() const { return _fullFrame; }

    /// Between these two calls nothing reaches GL: what would be drawn is written down instead, exactly enough that two
    /// frames with equal records would leave equal pixels (textures count by their content, not their GL name).
    /// The director compares it with the last frame it drew to leave an unchanged frame undrawn.
    void beginRecording();
    std::vector<uint32_t> endRecording();
    bool isRecording() const { return _recording; }
    /// How many of the recorded frame's draws lie wholly under an opaque quad over the whole frame drawn later, and
    /// so leave no pixel of their own: the next frame may skip them (skipCoveredDraws) if it draws the same.
    int coveredDraws() const { return _coveredInRecord; }
    /// Leaves out the first `count` draws of the next frame (stencil marks included: every clip begun among them
    /// has ended before the cover).
    void skipCoveredDraws(int count) { _skipDraws = count; }

    /// Draw calls sent in the current frame so far.
    int drawCalls() const { return _drawCalls; }
    /// Reads the frame (or the current target), rows from the top, straight alpha.
    std::vector<unsigned char> readPixels(int x, int y, int width, int height) const;

private:
    struct State;
    struct Still;
    // Draws still triangles through their picture; false when they are to be drawn as triangles this time.
    bool drawStill(const Transform& transform, const std::vector<float>& vertices, uint64_t content, bool flat);
    struct Reach;
    struct Reading;
    struct Batch;
    // Sends one batch as one draw call.
    void send(const Batch& batch);
    // The pixels that a draw with these corners (in design units) may reach.
    Reach reachOf(const Vec2* points, size_t count) const;
    // The pending batch that a draw read so joins: an earlier one where the order of draws allows, else a new one.
    Batch& batchFor(Texture* texture, const Reading& reading, const Reach& reach);
    // Adds a quad, corners in design units, to its batch.
    void addQuad(Texture* texture, const Reading& reading, const Vec2 p[4], const Vec2 uv[4], Color4B color);
    // Draws an upright quad read texel for pixel by its texture's bands: its clear rows left out, its opaque texels
    // unblended, the same pixels as the whole quad. False when the quad is not so drawn.
    bool drawBands(Texture& texture, const Reading& reading, const Vec2 p[4], const Vec2 uv[4], Color4B color);
    void applyProjection();
    void applyDrawingState();
    void record(uint32_t word) { _record.push_back(word); }
    void record(float value);
    // Counts a draw; true when it is to be left out, covered.
    bool countDraw();
    bool coversFrame(const Transform& transform, const Vec2 corners[4]) const;
    // The window pixels that `rect` after `transform` covers, when it is upright with its edges on pixel edges.
    bool pixelBox(const Transform& transform, const Rect& rect, int box[4]) const;
    void applyScissor();
    // How a quad is to read its texture: through the smaller levels when it shows some texel smaller than a pixel, the
    // nearest texel when it puts every texel's centre on a pixel's centre.
    Texture::Sampling samplingFor(const Texture& texture, const Transform& transform, const Vec2 corners[4],
                                  const Vec2 uv[4]) const;
    State* _state;
    std::vector<uint32_t> _record;
    bool _recording = false;
    int _stencilDepth = 0;
    bool _markingStencil = false;  // between beginStencil and useStencil
    bool _fullFrame = false;
    int _drawCalls = 0;
    int _draws = 0;  // draws asked for in the frame so far, outside render targets
    int _coveredInRecord = 0;
    int _skipDraws = 0;
};

}  // namespace engine
