/*
 * Saves a linked GL program's driver-made binary to a file and loads it back on later starts. The
 * constructor derives a key from the driver's strings and the sources, and leaves the path empty
 * when nothing can be kept, which turns loading and storing into no-ops. A caller tries to load
 * first, and builds and stores the program when that fails.
 */
#include "render/ProgramCache.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <vector>

#include "base/Log.h"
#include "storage/Files.h"

namespace engine {
namespace {

// The file is one text line, "<key> <binary format>", and then the driver's bytes.
constexpr size_t kLongestHeader = 64;

struct BinaryCalls {
    PFNGLGETPROGRAMBINARYOESPROC get = nullptr;
    PFNGLPROGRAMBINARYOESPROC put = nullptr;
};

// Looked up once, at the first call, which therefore needs a current GL context: without one the
// empty result would stay for the whole process.
const BinaryCalls& binaryCalls() {
    static const BinaryCalls calls = [] {
        BinaryCalls found;
        auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (!extensions || !std::strstr(extensions, "GL_OES_get_program_binary")) return found;
        found.get = reinterpret_cast<PFNGLGETPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glGetProgramBinaryOES"));
        found.put = reinterpret_cast<PFNGLPROGRAMBINARYOESPROC>(SDL_GL_GetProcAddress("glProgramBinaryOES"));
        // Both or neither, so that testing one pointer is enough to know that the other can be
        // called.
        if (!found.get || !found.put) found = {};
        return found;
    }();
    return calls;
}

std::string glText(GLenum name) {
    auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

}  // namespace

ProgramCache::ProgramCache(const std::string& name, const std::string& sources) {
    const std::string folder = Files::instance().writableFolder();
    if (folder.empty() || !binaryCalls().put) return;
    // Another driver, another version of it or other sources make another program.
    const std::string identity =
        glText(GL_VENDOR) + '\n' + glText(GL_RENDERER) + '\n' + glText(GL_VERSION) + '\n' + sources;
    char key[24] = {};
    const auto hash = std::hash<std::string>{}(identity);
    *std::to_chars(key, key + sizeof key - 1, static_cast<unsigned long long>(hash), 16).ptr = '\0';
    // Set only past the early return, so a path that is not empty also means that the binary calls
    // are there.
    _key = key;
    _path = folder + (folder.back() == '/' ? "" : "/") + "cache/" + name + ".program";
}

bool ProgramCache::load(unsigned program) const {
    if (_path.empty() || !Files::isFile(_path)) return false;
    const auto bytes = Files::instance().read(_path);
    if (!bytes || bytes->empty()) return false;
    const auto* begin = reinterpret_cast<const char*>(bytes->data());
    const char* end = begin + bytes->size();
    const char* newline = static_cast<const char*>(std::memchr(begin, '\n', std::min(bytes->size(), kLongestHeader)));
    const std::string prefix = _key + ' ';
    // The space in the prefix keeps a key "1f" from matching a longer "1f3", and the length test
    // demands something after it to read as the format.
    if (!newline || size_t(newline - begin) <= prefix.size() || std::memcmp(begin, prefix.data(), prefix.size()) != 0) {
        return false;
    }
    unsigned format = 0;
    const auto parsed = std::from_chars(begin + prefix.size(), newline, format);
    // The number must reach right up to the newline, and bytes must follow it: "1f 5x" is refused.
    // After a header "1f 5" and its newline, a file of 105 bytes hands 100 to the driver.
    if (parsed.ec != std::errc() || parsed.ptr != newline || newline + 1 == end) return false;
    binaryCalls().put(program, GLenum(format), newline + 1, GLint(end - newline - 1));
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A driver that refuses the bytes leaves an error behind; the program is then built from its sources.
    while (glGetError() != GL_NO_ERROR) {
    }
    return linked == GL_TRUE;
}

void ProgramCache::store(unsigned program) const {
    if (_path.empty()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH_OES, &length);
    if (length <= 0) return;
    GLsizei written = 0;
    GLenum format = 0;
    std::vector<char> binary(static_cast<size_t>(length));
    binaryCalls().get(program, length, &written, &format, binary.data());
    // The driver may write less than the length it announced, so only the bytes written go into
    // the file.
    if (written <= 0) return;
    std::string file = _key + ' ' + std::to_string(format) + '\n';
    file.append(binary.data(), size_t(written));
    // The folder is cut after its last slash and made first, as it may not exist yet. A failure
    // costs only a rebuild at the next start, hence a warning and no result.
    if (!Files::makeFolders(_path.substr(0, _path.rfind('/') + 1)) || !Files::replaceFile(_path, file)) {
        ENGINE_WARN("could not keep the drawing program in %s", _path.c_str());
    }
}

}  // namespace engine
