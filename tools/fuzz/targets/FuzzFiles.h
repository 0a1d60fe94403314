#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "storage/Files.h"

namespace fuzz {

/// A writable folder of the process's own, made once, so that readers of files find their file in it.
inline const std::string& folder() {
    static const std::string path = [] {
        char name[] = "/tmp/hollow-pike-fuzz-XXXXXX";
        std::string made = mkdtemp(name) ? std::string(name) + "/" : std::string("/tmp/");
        engine::Files::instance().setWritableFolder(made);
        return made;
    }();
    return path;
}

/// Puts the input in the writable folder under `name`, as a download or an old save would have left it.
inline std::string place(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = folder() + name;
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return path;
}

}  // namespace fuzz
