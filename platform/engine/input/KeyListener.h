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

/// Hears key presses and releases. Every key listener of a running node hears every key.
class KeyListener : public Ref {
public:
    static KeyListener* create() { return make<KeyListener>(); }
    bool init() { return true; }

    std::function<void(int key)> onKeyPressed;
    std::function<void(int key)> onKeyReleased;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    Node* getNode() const { return _node; }
    KeyListener() = default;

private:
    friend class EventDispatcher;
    Node* _node = nullptr;
    bool _enabled = true;
};

}  // namespace engine
