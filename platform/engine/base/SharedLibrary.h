#pragma once

#include <string>

namespace engine {

/// A system library opened at run time instead of linked. Every library linked in is loaded, with all that it needs
/// in turn, before the host can call the app at all; one that is opened when first needed, or on a worker, keeps
/// that time out of the start. Kept open for the life of the process. One thread at a time binds; the functions
/// bound may then be called from any thread.
class SharedLibrary {
public:
    /// Opens `soname` as the dynamic loader finds it; see `isOpen`.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    bool isOpen() const { return _handle != nullptr; }
    /// Why it did not open, or the first function that it lacked.
    const std::string& error() const { return _error; }

    /// Points `function` at the library's `name`. False, with `function` null, when the library is not open or has
    /// no such function; the first such failure is kept as `error`.
    template <class Function>
    bool bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(lookUp(name));
        return function != nullptr;
    }

private:
    void* lookUp(const char* name);
    void* _handle = nullptr;
    std::string _error;
};

}  // namespace engine
