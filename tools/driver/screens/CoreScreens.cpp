// Opens the library with the screens of the app's core, when that core is the one running.
#include <dlfcn.h>

#include <string>

#include "base/Log.h"

namespace drive {
namespace {

// The folder of this library, where the screens library is built beside it.
std::string ownFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ownFolder), &info) || !info.dli_fname) return "";
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

struct CoreScreens {
    CoreScreens() {
        void* core = dlopen("libhollowpike.so", RTLD_LAZY | RTLD_NOLOAD);
        if (!core) return;  // another core runs: only the engine's own screens
        dlclose(core);
        std::string path = ownFolder() + "libpikedrivescreens.so";
        if (!dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL)) ENGINE_WARN("no app screens: %s", dlerror());
    }
};

const CoreScreens kCoreScreens;

}  // namespace
}  // namespace drive
