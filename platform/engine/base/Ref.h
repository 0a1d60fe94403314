#pragma once

#include <memory>
#include <utility>

namespace engine {

/// A counted object. It starts with one reference and deletes itself with the last. Engine thread only.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++_references; }
    void release();
    /// Gives one reference to the release pool, which drops it at the end of the frame.
    void autorelease();
    int getReferenceCount() const { return _references; }

    /// Expires when this object dies. A callback that can outlive the object checks it before it touches `this`.
    std::weak_ptr<void> lifeToken();

    /// How many counted objects exist.
    static int liveObjects();

protected:
    Ref();
    virtual ~Ref();

private:
    int _references = 1;
    std::shared_ptr<void> _life;
};

/// Drops the references handed over by `Ref::autorelease`. The director does this after every frame.
void drainReleasePool();

/// Keeps a counted object alive.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : _object(object) {  // NOLINT(google-explicit-constructor)
        if (_object) _object->retain();
    }
    Handle(const Handle& other) : Handle(other._object) {}
    Handle(Handle&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~Handle() {
        if (_object) _object->release();
    }
    Handle& operator=(Handle other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }  // NOLINT(google-explicit-constructor)

private:
    T* _object = nullptr;
};

/// Two-phase creation: constructs a T, calls `init(args...)` and hands it to the release pool. Null when `init` fails.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

/// Wraps `callback` so that it does nothing once `owner` is gone. Call the result on the engine thread.
template <class Callback>
auto whileAlive(Ref* owner, Callback callback) {
    return [token = owner->lifeToken(), callback = std::move(callback)](auto&&... args) {
        if (!token.expired()) callback(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
