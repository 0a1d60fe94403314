#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "base/Log.h"
#include "render/ProgramCache.h"
#include "render/Texture.h"

namespace engine {
namespace {

// One program for everything: untextured shapes sample a white pixel. Colours arrive premultiplied.
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_map;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_map.xy + u_map.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// Plain drawing has no discard, so that the GL may treat an opaque draw as replacing what is under it.
const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// An opaque picture at full opacity, texel for pixel: a plain copy, which a software GL does as one.
const char* kCopyFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv);
}
)";

// An untextured shape: its colour alone, with no texture to read.
const char* kFlatFragmentShader = R"(
precision mediump float;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

// Marking a stencil leaves out the texels at or below the threshold.
const char* kStencilFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    vec4 texel = texture2D(u_texture, v_uv);
    if (u_threshold < 1.0 && texel.a <= u_threshold) discard;
    gl_FragColor = texel * v_color;
}
)";

constexpr int kFloatsPerVertex = 8;
// Still shapes of at least this many vertices get a picture of their own.
constexpr size_t kStillVertices = 1500;

GLuint compile(GLenum type, const char* source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        ENGINE_ERROR("shader: %s", log);
    }
    return shader;
}

struct Program {
    GLuint name = 0;
    GLint map = -1, threshold = -1, sampler = -1;
};

// Each program is kept under its own `name`, so that one does not replace another's kept copy at every start.
Program buildProgram(const char* name, const char* fragmentShader) {
    Program p;
    p.name = glCreateProgram();
    const ProgramCache cache(name, std::string(kVertexShader) + fragmentShader);
    if (!cache.load(p.name)) {
        GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, fragmentShader);
        glAttachShader(p.name, vs);
        glAttachShader(p.name, fs);
        glBindAttribLocation(p.name, 0, "a_position");
        glBindAttribLocation(p.name, 1, "a_uv");
        glBindAttribLocation(p.name, 2, "a_color");
        glLinkProgram(p.name);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint linked = 0;
        glGetProgramiv(p.name, GL_LINK_STATUS, &linked);
        if (linked) cache.store(p.name);
    }
    p.map = glGetUniformLocation(p.name, "u_map");
    p.threshold = glGetUniformLocation(p.name, "u_threshold");
    p.sampler = glGetUniformLocation(p.name, "u_texture");
    glUseProgram(p.name);
    glUniform1i(p.sampler, 0);
    return p;
}

// What a record holds, word by word: a tag, then its values.
enum RecordTag : uint32_t {
    kRecordFrame = 1,
    kRecordQuad,
    kRecordTriangles,
    kRecordBeginStencil,
    kRecordUseStencil,
    kRecordEndStencil,
    kRecordFullFrame,
    kRecordBeginScissor,
    kRecordEndScissor,
};

struct Scissor {
    int x, y, width, height;
};

// How far back a draw looks for a batch to join.
constexpr size_t kBatchLookBack = 32;

struct Level {
    unsigned bit;
    bool inverted;
};

struct Target {
    GLint framebuffer;
    int width;
    int height;
    Rect frame;
    Rect viewport;
    Size design;
    bool fullFrame;
};

}  // namespace

// The window pixels, by the indices of their centres (inclusive), that a draw may reach: its box widened by a sliver
// for the rasteriser's rounding, so that two draws whose reaches do not meet share no pixel.
struct Renderer::Reach {
    int x0, y0, x1, y1;
    bool meets(const Reach& other) const {
        return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1;
    }
};

// How a batch's draws are read and blended.
struct Renderer::Reading {
    GLuint name = 0;  // the texture's; 0 for untextured shapes
    // Whether every quad in the batch covers its pixels fully, so that it is drawn with blending off: blending
    // (1, 1 - source alpha) leaves exactly the source where its alpha is one.
    bool opaque = false;
    // How the texture is read: its smaller levels only while some quad in it shows texels smaller than a pixel, the
    // nearest texel while every quad puts texels on pixels.
    Texture::Sampling sampling = Texture::Sampling::Smooth;
    // Whether every quad in the batch is an opaque texture at full opacity, texel for pixel, so that it is copied.
    bool copy = false;
    // Whether the batch is untextured and each triangle of one colour, so that it is filled with no texture read. The
    // white texture's read leaves exactly the colour where it does not change across a triangle; where it does, the
    // GL rounds the blend of colours otherwise with and without it, so such shapes keep the read.
    bool flat = false;
    bool operator==(const Reading&) const = default;
};

// Draws read alike, sent in one call.
struct Renderer::Batch {
    Texture* texture = nullptr;  // held until sent; null for untextured shapes
    Reading reading;
    std::vector<float> vertices;
    std::vector<Reach> reaches;
};

// A picture of still triangles: the window's pixels up to their box, drawn as the window would have them.
struct Renderer::Still {
    uint64_t content = 0;
    Transform transform;
    Rect area;
    Size design;
    int targetWidth = 0, targetHeight = 0;
    bool drawn = false;  // the picture holds them at this place
    bool used = false;   // drawn since the last frame began
    Handle<Texture> picture;
    GLuint framebuffer = 0;
    int box[4] = {};  // left, bottom, right, top in window pixels

    bool at(uint64_t c, const Transform& t, const Rect& a, Size d, int w, int h) const {
        const Transform& m = transform;
        return content == c && m.a == t.a && m.b == t.b && m.c == t.c && m.d == t.d && m.tx == t.tx && m.ty == t.ty &&
               area == a && design.width == d.width && design.height == d.height && targetWidth == w &&
               targetHeight == h;
    }
    void release() {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        framebuffer = 0;
        picture = nullptr;
    }
};

struct Renderer::State {
    Program plain;
    Program stencil;  // made at the first clip
    Program copy;     // made at the first copied picture
    Program flat;     // made at the first untextured shape
    const Program* current = nullptr;
    float map[4] = {};
    GLuint white = 0;
    // Pending, in drawing order; the first `batchCount` are in use (the rest keep their storage for later frames).
    std::vector<Batch> batches;
    size_t batchCount = 0;
    std::vector<Vec2> points;  // scratch for triangles
    bool blending = true;
    // The first frame draws copied pictures with the plain program, blending off, which shows the same pixels: the
    // software GL compiles vertex and set-up code for each program at its first draw, and the copy's can wait until
    // the first frame is on screen.
    bool firstFrame = true;

    void use(const Program& program) {
        if (current == &program) return;
        current = &program;
        glUseProgram(program.name);
        glUniform4f(program.map, map[0], map[1], map[2], map[3]);
    }
    std::vector<Level> levels;
    std::vector<Target> targets;
    // Box clips, inner last, each the scissor (already cut by the ones around it) or, when null, a stencil level.
    std::vector<std::optional<Scissor>> clips;
    std::vector<Scissor> scissors;
    int targetWidth = 0, targetHeight = 0;
    Rect frame, viewport;
    Size design{720, 1280};
    int overflow = 0;
    std::vector<Still> stills;
};

Renderer::Renderer() : _state(new State) {
    auto& s = *_state;
    s.plain = buildProgram("drawing", kFragmentShader);
    glGenTextures(1, &s.white);
    glBindTexture(GL_TEXTURE_2D, s.white);
    const unsigned char white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

Renderer::~Renderer() {
    for (Still& still : _state->stills) still.release();
    glDeleteProgram(_state->plain.name);
    if (_state->copy.name) glDeleteProgram(_state->copy.name);
    if (_state->flat.name) glDeleteProgram(_state->flat.name);
    if (_state->stencil.name) glDeleteProgram(_state->stencil.name);
    glDeleteTextures(1, &_state->white);
    delete _state;
}

void Renderer::beginFrame(int targetWidth, int targetHeight, const Rect& frame, const Rect& viewport, Size designSize) {
    auto& s = *_state;
    s.targetWidth = targetWidth;
    s.targetHeight = targetHeight;
    s.frame = frame;
    s.viewport = viewport;
    s.design = designSize;
    s.levels.clear();
    s.clips.clear();
    s.scissors.clear();
    s.overflow = 0;
    _stencilDepth = 0;
    _fullFrame = false;
    _drawCalls = 0;
    _draws = 0;
    if (_recording) {
        _coveredInRecord = 0;
        record(kRecordFrame);
        record(uint32_t(targetWidth));
        record(uint32_t(targetHeight));
        for (const Rect& r : {frame, viewport}) {
            for (float v : {r.origin.x, r.origin.y, r.size.width, r.size.height}) record(v);
        }
        record(designSize.width);
        record(designSize.height);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, targetWidth, targetHeight);
    glClearColor(0, 0, 0, 1);
    glStencilMask(0xff);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    applyDrawingState();
    glDisable(GL_STENCIL_TEST);
    applyProjection();
}

void Renderer::applyDrawingState() {
    auto& s = *_state;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    s.blending = true;
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    s.current = nullptr;
    s.use(s.plain);
    glActiveTexture(GL_TEXTURE0);
}

void Renderer::endFrame() {
    flush();
    if (_recording) return;
    _skipDraws = 0;
    _state->firstFrame = false;
    // Pictures of shapes that this frame did not draw are let go.
    auto& stills = _state->stills;
    for (Still& still : stills) {
        if (!still.used) still.release();
    }
    stills.erase(std::remove_if(stills.begin(), stills.end(), [](const Still& still) { return !still.used; }),
                 stills.end());
    for (Still& still : stills) still.used = false;
}

bool Renderer::countDraw() {
    if (!_state->targets.empty()) return false;
    return _draws++ < _skipDraws && !_recording;
}

bool Renderer::coversFrame(const Transform& transform, const Vec2 corners[4]) const {
    const auto& s = *_state;
    if (!s.targets.empty() || _stencilDepth > 0 || _markingStencil || !s.scissors.empty()) return false;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = transform.apply(corners[i]);
    // An upright box: bottom-left, bottom-right, top-left, top-right.
    if (p[0].y != p[1].y || p[2].y != p[3].y || p[0].x != p[2].x || p[1].x != p[3].x) return false;
    const Rect area = _fullFrame ? s.frame : s.viewport;
    const float sx = area.size.width / std::max(s.design.width, 1.f),
                sy = area.size.height / std::max(s.design.height, 1.f);
    const float x0 = area.origin.x + std::min(p[0].x, p[1].x) * sx, x1 = area.origin.x + std::max(p[0].x, p[1].x) * sx;
    const float y0 = area.origin.y + std::min(p[0].y, p[2].y) * sy, y1 = area.origin.y + std::max(p[0].y, p[2].y) * sy;
    return x0 <= 0 && y0 <= 0 && x1 >= float(s.targetWidth) && y1 >= float(s.targetHeight);
}

Texture::Sampling Renderer::samplingFor(const Texture& texture, const Transform& transform, const Vec2 corners[4],
                                        const Vec2 uv[4]) const {
    const auto& s = *_state;
    // Window pixels as the viewport maps the design onto them.
    const Rect area = _fullFrame ? s.frame : s.viewport;
    const float x0 = float(GLint(area.origin.x)), y0 = float(GLint(area.origin.y));
    const float sx = float(GLsizei(area.size.width)) / std::max(s.design.width, 1.f),
                sy = float(GLsizei(area.size.height)) / std::max(s.design.height, 1.f);
    const float tw = float(texture.pixelsWide()), th = float(texture.pixelsHigh());
    Vec2 p[4], t[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = transform.apply(corners[i]);
        p[i] = {x0 + at.x * sx, y0 + at.y * sy};
        t[i] = {uv[i].x * tw, uv[i].y * th};
    }
    // Each of the quad's two triangles maps pixels to texels by its own affine map. A step of one pixel along x or y
    // that crosses at most one texel shows none smaller than a pixel; a little slack covers rounding, as the GL's own
    // level of detail at a ratio of one puts no weight on the smaller level.
    constexpr float kMost = 1.0001f, kNear = 1e-4f, kOnGrid = 1e-3f;
    static constexpr int triangles[2][3] = {{0, 1, 2}, {3, 2, 1}};
    bool upright = true;
    for (const auto& tri : triangles) {
        const Vec2 e1 = p[tri[1]] - p[tri[0]], e2 = p[tri[2]] - p[tri[0]];
        const Vec2 f1 = t[tri[1]] - t[tri[0]], f2 = t[tri[2]] - t[tri[0]];
        const float det = e1.x * e2.y - e2.x * e1.y;
        if (std::abs(det) < 1e-6f) return Texture::Sampling::Mipmaps;
        const Vec2 alongX = (f1 * e2.y - f2 * e1.y) / det, alongY = (f2 * e1.x - f1 * e2.x) / det;
        if (alongX.dot(alongX) > kMost * kMost || alongY.dot(alongY) > kMost * kMost) return Texture::Sampling::Mipmaps;
        upright = upright && std::abs(std::abs(alongX.x) - 1) < kNear && std::abs(alongX.y) < kNear &&
                  std::abs(alongY.x) < kNear && std::abs(std::abs(alongY.y) - 1) < kNear;
    }
    // Texel for pixel, and a corner of texels on a corner of pixels: every pixel's centre is a texel's centre.
    auto onGrid = [](float v) { return std::abs(v - std::round(v)) < kOnGrid; };
    if (upright && onGrid(p[0].x) && onGrid(p[0].y) && onGrid(t[0].x) && onGrid(t[0].y)) {
        return Texture::Sampling::Nearest;
    }
    return Texture::Sampling::Smooth;
}

void Renderer::record(float value) {
    record(std::bit_cast<uint32_t>(value));
}

void Renderer::beginRecording() {
    flush();
    _record.clear();
    _recording = true;
}

std::vector<uint32_t> Renderer::endRecording() {
    _recording = false;
    return std::exchange(_record, {});
}

void Renderer::applyProjection() {
    auto& s = *_state;
    Rect area = _fullFrame ? s.frame : s.viewport;
    glViewport(GLint(area.origin.x), GLint(area.origin.y), GLsizei(area.size.width), GLsizei(area.size.height));
    float w = std::max(s.design.width, 1.f), h = std::max(s.design.height, 1.f);
    const float map[4] = {2 / w, 2 / h, -1, -1};
    std::copy(map, map + 4, s.map);
    // The other program takes the mapping when it is next used.
    const Program* current = s.current;
    s.current = nullptr;
    s.use(current ? *current : s.plain);
}

void Renderer::setFullFrame(bool fullFrame) {
    if (_fullFrame == fullFrame) return;
    flush();
    _fullFrame = fullFrame;
    if (_recording) {
        record(kRecordFullFrame);
        record(uint32_t(fullFrame));
        return;
    }
    // Inside a render target the target's own mapping holds.
    if (_state->targets.empty()) applyProjection();
}

void Renderer::flush() {
    auto& s = *_state;
    for (size_t i = 0; i < s.batchCount; ++i) {
        Batch& batch = s.batches[i];
        send(batch);
        if (batch.texture) batch.texture->release();
        batch.texture = nullptr;
        batch.vertices.clear();
        batch.reaches.clear();
    }
    s.batchCount = 0;
}

void Renderer::send(const Batch& batch) {
    auto& s = *_state;
    if (batch.vertices.empty()) return;
    const Reading& reading = batch.reading;
    const bool blend = !reading.opaque || _markingStencil;
    const bool copy = reading.copy && !s.firstFrame;
    if (blend != s.blending) {
        if (blend) {
            glEnable(GL_BLEND);
        } else {
            glDisable(GL_BLEND);
        }
        s.blending = blend;
    }
    if (!_markingStencil) {
        Program& program = copy ? s.copy : reading.flat ? s.flat : s.plain;
        if (!program.name) {
            program = copy ? buildProgram("copy", kCopyFragmentShader) : buildProgram("flat", kFlatFragmentShader);
            s.current = nullptr;
        }
        s.use(program);
    }
    if (batch.texture) batch.texture->sample(reading.sampling);
    glBindTexture(GL_TEXTURE_2D, reading.name ? reading.name : s.white);
    // Straight from the batch: the GL takes the vertices at the draw, into storage of its own that it hands out
    // in slices, where a buffer filled anew for every draw is new storage every time.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, batch.vertices.data());
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, batch.vertices.data() + 2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, batch.vertices.data() + 4);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch.vertices.size() / kFloatsPerVertex));
    ++_drawCalls;
}

Renderer::Reach Renderer::reachOf(const Vec2* points, size_t count) const {
    const auto& s = *_state;
    const Rect area = _fullFrame ? s.frame : s.viewport;
    const float x0 = float(GLint(area.origin.x)), y0 = float(GLint(area.origin.y));
    const float sx = float(GLsizei(area.size.width)) / std::max(s.design.width, 1.f),
                sy = float(GLsizei(area.size.height)) / std::max(s.design.height, 1.f);
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (size_t i = 0; i < count; ++i) {
        const float x = x0 + points[i].x * sx, y = y0 + points[i].y * sy;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // Pixel centres lie half a pixel inside pixel edges; the sliver covers the rasteriser's snapping of vertices.
    constexpr float kSliver = 1.f / 64;
    auto first = [](float v) { return int(std::max(-1e9f, std::ceil(v - 0.5f - kSliver))); };
    auto last = [](float v) { return int(std::min(1e9f, std::floor(v - 0.5f + kSliver))); };
    return {first(minX), first(minY), last(maxX), last(maxY)};
}

Renderer::Batch& Renderer::batchFor(Texture* texture, const Reading& reading, const Reach& reach) {
    auto& s = *_state;
    // A draw joins an earlier batch read alike when it shares no pixel with anything drawn after that batch: the
    // order of draws matters only where they overlap, so the pixels stay the same in fewer calls (a board of tiles
    // in a few colours, say, draws in one call a colour).
    for (size_t i = s.batchCount; i-- > 0 && s.batchCount - i <= kBatchLookBack;) {
        Batch& batch = s.batches[i];
        if (batch.reading == reading) {
            batch.reaches.push_back(reach);
            return batch;
        }
        const bool meets = std::any_of(batch.reaches.begin(), batch.reaches.end(),
                                       [&](const Reach& other) { return other.meets(reach); });
        if (meets) break;
    }
    if (s.batchCount == s.batches.size()) s.batches.emplace_back();
    Batch& batch = s.batches[s.batchCount++];
    batch.texture = texture;
    if (texture) texture->retain();
    batch.reading = reading;
    batch.reaches.push_back(reach);
    return batch;
}

void Renderer::drawQuad(Texture* texture, const Transform& transform, const Vec2 corners[4], const Vec2 uv[4],
                        Color4B color) {
    if (countDraw()) return;
    // Premultiplied, a clear colour adds nothing and keeps everything: full-screen clear layers cost a whole frame's
    // fill on a software rasteriser.
    if (color.a == 0 && !_markingStencil) return;
    if (_recording) {
        // Everything drawn so far is hidden under an opaque cover of the whole frame.
        if (color.a == 255 && (!texture || texture->isOpaque()) && coversFrame(transform, corners)) {
            _coveredInRecord = _draws - 1;
        }
        static constexpr int corner[4] = {0, 1, 2, 3};
        record(kRecordQuad);
        const uint64_t content = texture ? texture->contentId() : 0;
        record(uint32_t(content));
        record(uint32_t(content >> 32));
        record(uint32_t(color.r) | uint32_t(color.g) << 8 | uint32_t(color.b) << 16 | uint32_t(color.a) << 24);
        for (int i : corner) {
            Vec2 p = transform.apply(corners[i]);
            for (float v : {p.x, p.y, uv[i].x, uv[i].y}) record(v);
        }
        return;
    }
    GLuint name = texture ? texture->glName() : 0;
    if (texture && !name) return;
    const bool opaque = color.a == 255 && (!texture || texture->isOpaque());
    const Texture::Sampling sampling =
        texture ? samplingFor(*texture, transform, corners, uv) : Texture::Sampling::Smooth;
    const bool copy = opaque && texture && sampling == Texture::Sampling::Nearest && color.r == 255 && color.g == 255 &&
                      color.b == 255;
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = transform.apply(corners[i]);
    const Reading reading{.name = name, .opaque = opaque, .sampling = sampling, .copy = copy, .flat = !texture};
    if (sampling == Texture::Sampling::Nearest && !opaque && !_markingStencil && !texture->bands().empty() &&
        drawBands(*texture, reading, p, uv, color)) {
        return;
    }
    addQuad(texture, reading, p, uv, color);
}

void Renderer::addQuad(Texture* texture, const Reading& reading, const Vec2 p[4], const Vec2 uv[4], Color4B color) {
    Batch& batch = batchFor(texture, reading, reachOf(p, 4));
    float a = color.a / 255.f;
    float c[4] = {color.r / 255.f * a, color.g / 255.f * a, color.b / 255.f * a, a};
    static constexpr int order[6] = {0, 1, 2, 2, 1, 3};
    for (int i : order) {
        batch.vertices.insert(batch.vertices.end(), {p[i].x, p[i].y, uv[i].x, uv[i].y, c[0], c[1], c[2], c[3]});
    }
}

bool Renderer::drawBands(Texture& texture, const Reading& reading, const Vec2 p[4], const Vec2 uv[4], Color4B color) {
    // Upright in the design and in the texture: bottom-left, bottom-right, top-left, top-right.
    if (p[0].y != p[1].y || p[2].y != p[3].y || p[0].x != p[2].x || p[1].x != p[3].x || uv[0].y != uv[1].y ||
        uv[2].y != uv[3].y || uv[0].x != uv[2].x || uv[1].x != uv[3].x) {
        return false;
    }
    const float tw = float(texture.pixelsWide()), th = float(texture.pixelsHigh());
    // The quad's texels: columns from its left side to its right, rows (from the texture's top) from its bottom side
    // to its top; either may run backwards for a flipped picture. Read texel for pixel, they lie on whole texels.
    const float left = uv[0].x * tw, right = uv[1].x * tw, bottom = uv[0].y * th, top = uv[2].y * th;
    auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    if (!whole(left) || !whole(right) || !whole(bottom) || !whole(top) || left == right || bottom == top) return false;
    const int firstColumn = int(std::round(std::min(left, right))), endColumn = int(std::round(std::max(left, right)));
    const int firstRow = int(std::round(std::min(bottom, top))), endRow = int(std::round(std::max(bottom, top)));
    // A texel edge on the quad: its place along the quad's sides, the quad's own corners exactly at its sides.
    auto xAt = [&](int column) {
        if (column == int(std::round(left))) return p[0].x;
        if (column == int(std::round(right))) return p[1].x;
        return p[0].x + (float(column) - left) / (right - left) * (p[1].x - p[0].x);
    };
    auto yAt = [&](int row) {
        if (row == int(std::round(bottom))) return p[0].y;
        if (row == int(std::round(top))) return p[2].y;
        return p[0].y + (float(row) - bottom) / (top - bottom) * (p[2].y - p[0].y);
    };
    auto uAt = [&](int column) {
        if (column == int(std::round(left))) return uv[0].x;
        if (column == int(std::round(right))) return uv[1].x;
        return float(column) / tw;
    };
    auto vAt = [&](int row) {
        if (row == int(std::round(bottom))) return uv[0].y;
        if (row == int(std::round(top))) return uv[2].y;
        return float(row) / th;
    };
    // Opaque texels at full opacity cover what is under them: drawn with blending off, or copied when untinted.
    const bool full = color.a == 255;
    const bool untinted = color.r == 255 && color.g == 255 && color.b == 255;
    const Reading opaque{
        .name = reading.name, .opaque = true, .sampling = reading.sampling, .copy = untinted, .flat = false};
    auto piece = [&](int c0, int c1, int r0, int r1, bool covers) {
        c0 = std::max(c0, firstColumn);
        c1 = std::min(c1, endColumn);
        if (c0 >= c1 || r0 >= r1) return;
        // Corners in the quad's own order, whichever way its texels run.
        const bool flippedX = right < left, flippedY = top < bottom;
        const int cl = flippedX ? c1 : c0, cr = flippedX ? c0 : c1, rb = flippedY ? r1 : r0, rt = flippedY ? r0 : r1;
        const Vec2 at[4] = {{xAt(cl), yAt(rb)}, {xAt(cr), yAt(rb)}, {xAt(cl), yAt(rt)}, {xAt(cr), yAt(rt)}};
        const Vec2 reads[4] = {{uAt(cl), vAt(rb)}, {uAt(cr), vAt(rb)}, {uAt(cl), vAt(rt)}, {uAt(cr), vAt(rt)}};
        addQuad(&texture, covers && full ? opaque : reading, at, reads, color);
    };
    for (const RowBand& band : texture.bands()) {
        const int r0 = std::max(band.top, firstRow), r1 = std::min(band.bottom, endRow);
        if (r0 >= r1) continue;
        switch (band.kind) {
            case RowBand::Kind::Clear:
                // Clear texels change no pixel.
                break;
            case RowBand::Kind::Opaque:
                piece(firstColumn, endColumn, r0, r1, true);
                break;
            case RowBand::Kind::Mixed:
                if (band.coreRight <= band.coreLeft) {
                    piece(firstColumn, endColumn, r0, r1, false);
                    break;
                }
                piece(firstColumn, band.coreLeft, r0, r1, false);
                piece(band.coreLeft, band.coreRight, r0, r1, true);
                piece(band.coreRight, endColumn, r0, r1, false);
                break;
        }
    }
    return true;
}

void Renderer::drawTriangles(const Transform& transform, const std::vector<float>& vertices, float opacity,
                             uint64_t content) {
    auto& s = *_state;
    if (countDraw() || vertices.empty()) return;
    if (_recording) {
        record(kRecordTriangles);
        record(opacity);
        for (size_t i = 0; i + 6 <= vertices.size(); i += 6) {
            Vec2 p = transform.apply({vertices[i], vertices[i + 1]});
            record(p.x);
            record(p.y);
            for (size_t k = 2; k < 6; ++k) record(vertices[i + k]);
        }
        return;
    }
    std::vector<Vec2>& points = s.points;
    points.clear();
    for (size_t i = 0; i + 6 <= vertices.size(); i += 6)
        points.push_back(transform.apply({vertices[i], vertices[i + 1]}));
    // Each triangle of one colour, or the white texture is read (see Reading::flat).
    bool flat = true;
    for (size_t i = 0; flat && i + 18 <= vertices.size(); i += 18) {
        for (size_t k = 2; k < 6; ++k)
            flat = flat && vertices[i + k] == vertices[i + 6 + k] && vertices[i + k] == vertices[i + 12 + k];
    }
    if (content != 0 && opacity == 1 && drawStill(transform, vertices, content, flat)) return;
    Batch& batch = batchFor(nullptr, Reading{.flat = flat}, reachOf(points.data(), points.size()));
    for (size_t i = 0, k = 0; i + 6 <= vertices.size(); i += 6, ++k) {
        const Vec2 p = points[k];
        batch.vertices.insert(batch.vertices.end(),
                              {p.x, p.y, 0.5f, 0.5f, vertices[i + 2] * opacity, vertices[i + 3] * opacity,
                               vertices[i + 4] * opacity, vertices[i + 5] * opacity});
    }
}

bool Renderer::drawStill(const Transform& transform, const std::vector<float>& vertices, uint64_t content, bool flat) {
    auto& s = *_state;
    // Drawn into a picture and laid over what is under it, a pixel comes out as it would directly only where the
    // triangles either cover it with full alpha or leave it alone; and the picture is drawn outside every clip.
    if (vertices.size() / 6 < kStillVertices || !s.targets.empty() || _markingStencil || !s.levels.empty() ||
        s.overflow > 0 || !s.scissors.empty()) {
        return false;
    }
    for (size_t i = 5; i < vertices.size(); i += 6) {
        if (vertices[i] != 1) return false;
    }
    const Rect area = _fullFrame ? s.frame : s.viewport;
    auto found = std::find_if(s.stills.begin(), s.stills.end(), [&](const Still& still) {
        return still.at(content, transform, area, s.design, s.targetWidth, s.targetHeight);
    });
    if (found == s.stills.end()) {
        // First seen here: drawn as triangles this once, and looked for at this place in the next frame.
        auto same = std::find_if(s.stills.begin(), s.stills.end(),
                                 [&](const Still& still) { return still.content == content; });
        Still& still = same != s.stills.end() ? *same : s.stills.emplace_back();
        still.content = content;
        still.transform = transform;
        still.area = area;
        still.design = s.design;
        still.targetWidth = s.targetWidth;
        still.targetHeight = s.targetHeight;
        still.drawn = false;
        still.used = true;
        return false;
    }
    Still& still = *found;
    still.used = true;
    // Window pixels as the viewport maps the design onto them, as the GL does.
    const float x0 = float(GLint(area.origin.x)), y0 = float(GLint(area.origin.y));
    const float sx = float(GLsizei(area.size.width)) / std::max(s.design.width, 1.f),
                sy = float(GLsizei(area.size.height)) / std::max(s.design.height, 1.f);
    if (!still.drawn) {
        const std::vector<Vec2>& points = s.points;  // the triangles' corners after the transform
        float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;
        for (const Vec2& p : points) {
            left = std::min(left, x0 + p.x * sx);
            right = std::max(right, x0 + p.x * sx);
            bottom = std::min(bottom, y0 + p.y * sy);
            top = std::max(top, y0 + p.y * sy);
        }
        int box[4] = {std::max(0, int(std::floor(left))), std::max(0, int(std::floor(bottom))),
                      std::min(s.targetWidth, int(std::ceil(right))), std::min(s.targetHeight, int(std::ceil(top)))};
        if (box[2] <= box[0] || box[3] <= box[1]) return false;
        // The picture reaches from the window's corner, so that the triangles land on the pixels they would in the
        // window, by the same viewport.
        if (!still.picture || still.picture->pixelsWide() != box[2] || still.picture->pixelsHigh() != box[3]) {
            still.release();
            still.picture = Texture::createEmpty(box[2], box[3]);
            if (!still.picture || !still.picture->glName()) return false;
            glGenFramebuffers(1, &still.framebuffer);
            glBindFramebuffer(GL_FRAMEBUFFER, still.framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, still.picture->glName(), 0);
            const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            if (!complete) {
                still.release();
                return false;
            }
        }
        // Sent at once into the picture, read as they would be in the window; the frame's pending batches wait.
        Batch shape;
        shape.reading = Reading{.flat = flat};
        for (const Vec2& p : points) {
            const size_t i = shape.vertices.size() / kFloatsPerVertex * 6;
            shape.vertices.insert(shape.vertices.end(), {p.x, p.y, 0.5f, 0.5f, vertices[i + 2], vertices[i + 3],
                                                         vertices[i + 4], vertices[i + 5]});
        }
        glBindFramebuffer(GL_FRAMEBUFFER, still.framebuffer);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 1);
        send(shape);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        still.picture->contentChanged();
        std::copy(box, box + 4, still.box);
        still.drawn = true;
    }
    const float l = float(still.box[0]), b = float(still.box[1]), r = float(still.box[2]), t = float(still.box[3]);
    const Vec2 corners[4] = {{(l - x0) / sx, (b - y0) / sy},
                             {(r - x0) / sx, (b - y0) / sy},
                             {(l - x0) / sx, (t - y0) / sy},
                             {(r - x0) / sx, (t - y0) / sy}};
    // The picture's rows run from the window's bottom, as the design's y does.
    const float w = float(still.picture->pixelsWide()), h = float(still.picture->pixelsHigh());
    const Vec2 uv[4] = {{l / w, b / h}, {r / w, b / h}, {l / w, t / h}, {r / w, t / h}};
    Texture* picture = still.picture;
    const Reading reading{
        .name = picture->glName(), .sampling = samplingFor(*picture, Transform{}, corners, uv), .flat = false};
    addQuad(picture, reading, corners, uv, Color4B(255, 255, 255, 255));
    return true;
}

int Renderer::stillPictures() const {
    int count = 0;
    for (const Still& still : _state->stills) count += still.drawn ? 1 : 0;
    return count;
}

void Renderer::drawRect(const Transform& transform, const Rect& rect, Color4B color) {
    const Vec2 corners[4] = {
        rect.origin, {rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}};
    const Vec2 uv[4] = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}};
    drawQuad(nullptr, transform, corners, uv, color);
}

namespace {

void applyStencilTest(const std::vector<Level>& levels) {
    if (levels.empty()) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    unsigned mask = 0, ref = 0;
    for (const Level& level : levels) {
        mask |= level.bit;
        if (!level.inverted) ref |= level.bit;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, GLint(ref), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace

void Renderer::beginStencil(float alphaThreshold) {
    auto& s = *_state;
    flush();
    if (_recording) {
        record(kRecordBeginStencil);
        record(alphaThreshold);
    }
    if (s.levels.size() >= 8 || s.overflow > 0) {
        // Deeper clips show their content unclipped rather than disturb the levels above; their stencils stay unseen.
        static bool warned = false;
        if (!std::exchange(warned, true)) ENGINE_WARN("clipping nested more than 8 deep");
        ++s.overflow;
        if (!_recording) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        _markingStencil = true;
        return;
    }
    unsigned bit = 1u << s.levels.size();
    if (_recording) {
        s.levels.push_back({bit, false});
        ++_stencilDepth;
        _markingStencil = true;
        return;
    }
    // Clear this level's bit, then mark it wherever the stencil draws: by shape, whatever its colour or opacity.
    glEnable(GL_STENCIL_TEST);
    glStencilMask(bit);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_NEVER, GLint(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (!s.stencil.name) {
        s.stencil = buildProgram("stencil", kStencilFragmentShader);
        s.current = nullptr;
    }
    s.use(s.stencil);
    glUniform1f(s.stencil.threshold, alphaThreshold);
    s.levels.push_back({bit, false});
    ++_stencilDepth;
    _markingStencil = true;
}

bool Renderer::clipCutsNothing(const Transform& transform, const Rect& rect) const {
    const auto& s = *_state;
    // With borders beside the design, full-frame drawing inside the clip reaches them, and the clip keeps it out.
    if (!s.targets.empty() || _markingStencil || !(s.viewport == s.frame)) return false;
    return transform.coversUpright(rect, s.design);
}

void Renderer::useStencil(bool inverted) {
    auto& s = *_state;
    flush();
    _markingStencil = false;
    if (_recording) {
        record(kRecordUseStencil);
        record(uint32_t(inverted));
        if (!s.levels.empty() && s.overflow == 0) s.levels.back().inverted = inverted;
        return;
    }
    if (s.overflow > 0) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (s.levels.empty() || s.overflow > 0) return;
    s.levels.back().inverted = inverted;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    s.use(s.plain);
    applyStencilTest(s.levels);
}

void Renderer::endStencil() {
    auto& s = *_state;
    flush();
    _markingStencil = false;
    if (_recording) record(kRecordEndStencil);
    if (s.overflow > 0) {
        --s.overflow;
        return;
    }
    if (s.levels.empty()) return;
    s.levels.pop_back();
    --_stencilDepth;
    if (_recording) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    s.use(s.plain);
    applyStencilTest(s.levels);
}

bool Renderer::pixelBox(const Transform& transform, const Rect& rect, int box[4]) const {
    const auto& s = *_state;
    const Rect area = _fullFrame ? s.frame : s.viewport;
    const float x0 = float(GLint(area.origin.x)), y0 = float(GLint(area.origin.y));
    const float sx = float(GLsizei(area.size.width)) / std::max(s.design.width, 1.f),
                sy = float(GLsizei(area.size.height)) / std::max(s.design.height, 1.f);
    const Vec2 corners[4] = {
        rect.origin, {rect.maxX(), rect.minY()}, {rect.minX(), rect.maxY()}, {rect.maxX(), rect.maxY()}};
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = transform.apply(corners[i]);
        p[i] = {x0 + at.x * sx, y0 + at.y * sy};
    }
    // Edges on pixel edges pass through no pixel's centre, so that the box's triangles cover whole pixels alone.
    constexpr float kOnEdge = 1e-3f;
    auto near = [](float a, float b) { return std::abs(a - b) < kOnEdge; };
    auto onEdge = [&](float v) { return near(v, std::round(v)); };
    if (!near(p[0].y, p[1].y) || !near(p[2].y, p[3].y) || !near(p[0].x, p[2].x) || !near(p[1].x, p[3].x)) return false;
    for (const Vec2& q : p) {
        if (!onEdge(q.x) || !onEdge(q.y)) return false;
    }
    const int left = int(std::round(std::min(p[0].x, p[1].x))), right = int(std::round(std::max(p[0].x, p[1].x)));
    const int bottom = int(std::round(std::min(p[0].y, p[2].y))), top = int(std::round(std::max(p[0].y, p[2].y)));
    box[0] = left;
    box[1] = bottom;
    box[2] = right - left;
    box[3] = top - bottom;
    return true;
}

void Renderer::applyScissor() {
    auto& s = *_state;
    if (s.scissors.empty() || !s.targets.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Scissor& box = s.scissors.back();
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.width, box.height);
}

void Renderer::beginClipRect(const Transform& transform, const Rect& rect) {
    auto& s = *_state;
    int box[4];
    if (_markingStencil || !s.targets.empty() || !pixelBox(transform, rect, box)) {
        s.clips.emplace_back(std::nullopt);
        beginStencil(1);
        drawRect(transform, rect, Color4B(255, 255, 255, 255));
        useStencil(false);
        return;
    }
    flush();
    Scissor cut{box[0], box[1], box[2], box[3]};
    if (!s.scissors.empty()) {
        const Scissor& outer = s.scissors.back();
        const int x0 = std::max(cut.x, outer.x), y0 = std::max(cut.y, outer.y);
        const int x1 = std::min(cut.x + cut.width, outer.x + outer.width),
                  y1 = std::min(cut.y + cut.height, outer.y + outer.height);
        cut = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    s.clips.emplace_back(cut);
    s.scissors.push_back(cut);
    if (_recording) {
        record(kRecordBeginScissor);
        for (int v : {cut.x, cut.y, cut.width, cut.height}) record(uint32_t(v));
        return;
    }
    applyScissor();
}

void Renderer::endClipRect() {
    auto& s = *_state;
    if (s.clips.empty()) return;
    const bool stencil = !s.clips.back().has_value();
    s.clips.pop_back();
    if (stencil) {
        endStencil();
        return;
    }
    flush();
    s.scissors.pop_back();
    if (_recording) {
        record(kRecordEndScissor);
        return;
    }
    applyScissor();
}

void Renderer::beginTarget(unsigned framebuffer, int width, int height) {
    auto& s = *_state;
    flush();
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    s.targets.push_back({current, s.targetWidth, s.targetHeight, s.frame, s.viewport, s.design, _fullFrame});
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    s.targetWidth = width;
    s.targetHeight = height;
    // One design unit a pixel of the target.
    s.frame = s.viewport = {0, 0, float(width), float(height)};
    s.design = {float(width), float(height)};
    _fullFrame = false;
    // A picture may be drawn before the first frame has set anything up.
    applyDrawingState();
    applyProjection();
}

void Renderer::endTarget() {
    auto& s = *_state;
    flush();
    if (s.targets.empty()) return;
    Target t = s.targets.back();
    s.targets.pop_back();
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(t.framebuffer));
    s.targetWidth = t.width;
    s.targetHeight = t.height;
    s.frame = t.frame;
    s.viewport = t.viewport;
    s.design = t.design;
    _fullFrame = t.fullFrame;
    applyProjection();
    applyScissor();
}

std::vector<unsigned char> Renderer::readPixels(int x, int y, int width, int height) const {
    std::vector<unsigned char> rows(size_t(width) * height * 4);
    if (rows.empty()) return rows;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads from the bottom; callers want rows from the top, with straight alpha.
    std::vector<unsigned char> out(rows.size());
    size_t stride = size_t(width) * 4;
    for (int row = 0; row < height; ++row) {
        std::memcpy(out.data() + row * stride, rows.data() + (height - 1 - row) * stride, stride);
    }
    for (size_t i = 0; i < out.size(); i += 4) {
        unsigned a = out[i + 3];
        if (a == 0 || a == 255) continue;
        for (int k = 0; k < 3; ++k) out[i + k] = static_cast<unsigned char>(std::min(255u, out[i + k] * 255u / a));
    }
    return out;
}

}  // namespace engine
