/*
 * Opens a library by name and looks up its functions.
 */
#include "base/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) {
    // RTLD_NOW resolves all symbols here, so unmet ones fail the opening, not a later call.
    _handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* why = dlerror();
        _error = why ? why : std::string("cannot open ") + soname;
    }
}

void* SharedLibrary::lookUp(const char* name) {
    if (!_handle) return nullptr;
    dlerror();
    void* found = dlsym(_handle, name);
    if (!found && _error.empty()) _error = std::string("no ") + name;
    return found;
}

}  // namespace engine
