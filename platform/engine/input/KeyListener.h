#pragma once

#include <functional>

#include "base/Ref.h"

namespace engine {

class Node;

/// Key codes that the app knows.
enum KeyCode : int {
    kKeyBack = 6,
    kKeyBackspace = 7,
};

/// Hears key presses and releases. Key listeners of running nodes hear every key, front to back in drawing order,
/// unless one in front swallows it.
class KeyListener : public Ref {
public:
    static KeyListener* create() { return make<KeyListener>(); }
    bool init() { return true; }

    std::function<void(int key)> onKeyPressed;
    std::function<void(int key)> onKeyReleased;

    /// A swallowing listener keeps the keys it hears from every listener behind it, so that the back key closes the
    /// top dialog and not the page below too. It swallows only while its node is visible on screen.
    void setSwallowKeys(bool swallow) { _swallow = swallow; }
    bool isSwallowKeys() const { return _swallow; }

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Node* getNode() const { return _node; }
    KeyListener() = default;

private:
    friend class EventDispatcher;
    Node* _node = nullptr;
    bool _enabled = true;
    bool _swallow = false;
};

}  // namespace engine
