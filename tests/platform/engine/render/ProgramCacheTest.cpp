/*
 * Checks on a real GLES 2 context that linked programs kept on disk are loaded again, and that a
 * kept file which doesn't fit or is damaged is turned down without harm. The fixture opens a
 * hidden window and points the writable folder at a temporary one, where the kept files land. The
 * first two tests store and load through ProgramCache directly, with programs linked here. The
 * last goes through Renderer and judges only by the pixel drawn. Where path() comes back empty,
 * the tests skip what depends on kept files.
 */
#include "render/ProgramCache.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "render/Renderer.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace engine {
namespace {

const char* kVertex = "attribute vec2 a_position; void main() { gl_Position = vec4(a_position, 0.0, 1.0); }";
const char* kFragment = "precision mediump float; void main() { gl_FragColor = vec4(1.0); }";

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The default-made second iterator marks the end of the stream. A file that can't be opened
    // reads as an empty string, so callers that need content must check for it.
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the next load reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class ProgramCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, leaves a video driver already set in the environment as it is.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // SDL reads these attributes when the window and context are made, so they must be set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        window = SDL_CreateWindow("cache", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        Files::instance().setWritableFolder(dir.path().string() + "/");
    }
    void TearDown() override {
        // Files is a singleton that outlives the fixture, so it is turned away from the folder
        // before dir is destroyed.
        Files::instance().setWritableFolder("");
        // TearDown also runs after a failed assertion in SetUp, when either pointer may still be
        // null.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Links a program from two sources without checking the outcome; the caller owns the program,
    // and a failed build shows up only in the checks that follow.
    static GLuint built(const char* vertex, const char* fragment) {
        GLuint program = glCreateProgram();
        for (auto [type, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            GLuint shader = glCreateShader(type);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            // An attached shader is only marked here; GL frees it once the program lets go of it.
            glDeleteShader(shader);
        }
        // A bound location takes effect at the next link, so this must come before glLinkProgram.
        glBindAttribLocation(program, 0, "a_position");
        glLinkProgram(program);
        return program;
    }

    support::TempDir dir;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

TEST_F(ProgramCacheTest, AKeptProgramLoadsLaterButNotForOtherSourcesNorWhenDamaged) {
    const std::string sources = std::string(kVertex) + kFragment;
    const ProgramCache cache("test", sources);
    if (cache.path().empty()) GTEST_SKIP() << "this GL keeps no program binaries";
    EXPECT_FALSE(cache.load(glCreateProgram())) << "nothing is kept yet";
    cache.store(built(kVertex, kFragment));

    GLuint loaded = glCreateProgram();
    // A second object with the same name and sources does the loading, so nothing held inside the
    // first can help it.
    ASSERT_TRUE(ProgramCache("test", sources).load(loaded));
    GLint linked = 0;
    glGetProgramiv(loaded, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    // One added space is enough to make the sources count as different.
    EXPECT_FALSE(ProgramCache("test", sources + " ").load(glCreateProgram())) << "other sources";

    const std::string kept = readAll(cache.path());
    // The body starts after the first newline. Damage from there on leaves the header whole, so
    // the header alone can't give the file away.
    const size_t body = kept.find('\n') + 1;
    std::string flipped = kept;
    for (size_t i = body; i < flipped.size(); i += 7) flipped[i] = char(~flipped[i]);
    // With a header of 10 bytes and a body of 100, the file cut short keeps 10 + 50 = 60 bytes.
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"flipped bytes", flipped},
        {"cut short", kept.substr(0, body + (kept.size() - body) / 2)},
        {"header alone", kept.substr(0, body)},
        {"no header", kept.substr(body)},
        {"empty", ""},
    };
    for (const auto& c : damaged) {
        writeAll(cache.path(), c.bytes);
        EXPECT_FALSE(cache.load(glCreateProgram())) << c.what;
        // A refused file must leave no GL error behind for later calls to trip over. Reading the
        // error also clears it, so one case doesn't spill into the next.
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.what;
    }
}

TEST_F(ProgramCacheTest, ProgramsOfOtherNamesAreKeptBesideEachOther) {
    const char* kOtherFragment = "precision mediump float; void main() { gl_FragColor = vec4(0.5); }";
    const ProgramCache first("first", std::string(kVertex) + kFragment);
    const ProgramCache second("second", std::string(kVertex) + kOtherFragment);
    if (first.path().empty()) GTEST_SKIP() << "this GL keeps no program binaries";
    EXPECT_NE(first.path(), second.path());
    // Stored in turn, as a renderer builds them at every start: each must still find its own.
    first.store(built(kVertex, kFragment));
    second.store(built(kVertex, kOtherFragment));
    EXPECT_TRUE(first.load(glCreateProgram()));
    EXPECT_TRUE(second.load(glCreateProgram()));
}

TEST_F(ProgramCacheTest, ARendererDrawsFromItsSourcesWhenAKeptProgramIsDamaged) {
    // A box of one colour is filled by the program that reads no texture; a shape whose colour changes across a
    // triangle (here a sliver in a corner) takes the whole draw to the plain one. Each is kept in its own file.
    const auto box = [](Renderer& r) { r.drawRect(Transform(), {0, 0, 64, 64}, {255, 0, 0, 255}); };
    const auto softEdged = [](Renderer& r) {
        std::vector<float> vertices;
        // Six floats make a vertex: x, y, then red, green, blue and alpha.
        const auto vertex = [&](float x, float y, float red, float green) {
            vertices.insert(vertices.end(), {x, y, red, green, 0, 1});
        };
        // Two triangles fill the 64 by 64 box in red. The sliver added below reaches one unit from
        // its corner, so the centre pixel stays red.
        for (auto [x, y] : {std::pair{0, 0}, {64, 0}, {0, 64}, {64, 0}, {64, 64}, {0, 64}}) vertex(x, y, 1, 0);
        vertex(0, 0, 1, 0);
        vertex(1, 0, 0, 1);
        vertex(0, 1, 0, 1);
        r.drawTriangles(Transform(), vertices);
    };
    const struct {
        const char* program;
        void (*draw)(Renderer&);
    } cases[] = {{"flat", box}, {"drawing", softEdged}};
    for (const auto& c : cases) {
        // Each call makes a new Renderer: the first leaves the kept file, the second finds it
        // whole and the third finds it damaged.
        const auto drawnCentre = [&] {
            Renderer renderer;
            renderer.beginFrame(64, 64, {0, 0, 64, 64}, {0, 0, 64, 64}, {64, 64});
            c.draw(renderer);
            renderer.endFrame();
            auto pixel = renderer.readPixels(32, 32, 1, 1);
            // A program in use outlives its deletion; the next renderer must not draw with it.
            glUseProgram(0);
            return pixel;
        };
        const std::vector<unsigned char> red{255, 0, 0, 255};
        EXPECT_EQ(drawnCentre(), red) << c.program;
        // Made only to ask for the path, which must be the one the renderer used for this name.
        const std::string path = ProgramCache(c.program, "").path();
        if (path.empty()) GTEST_SKIP() << "this GL keeps no program binaries";
        std::string kept = readAll(path);
        // Without this check the next two draws could pass with no kept program at all.
        ASSERT_FALSE(kept.empty()) << c.program;
        EXPECT_EQ(drawnCentre(), red) << c.program << " from the kept program";
        for (size_t i = kept.find('\n') + 1; i < kept.size(); i += 5) kept[i] = char(~kept[i]);
        writeAll(path, kept);
        EXPECT_EQ(drawnCentre(), red) << c.program << " after the kept program was damaged";
    }
}

}  // namespace
}  // namespace engine
