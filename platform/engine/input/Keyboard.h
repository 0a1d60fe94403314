#pragma once

#include <string>

namespace engine {

/// Receives typed text while it holds the keyboard.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    /// UTF-8 text typed, one or more characters.
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    /// Enter was pressed.
    virtual void confirm() {}
    /// Another receiver took the keyboard, or it was closed.
    virtual void keyboardLost() {}
};

/// The soft keyboard: at most one text field holds it. While one does, Backspace edits text instead of being key 7
/// and the desktop's text input is on. A receiver closes it before it dies. Engine thread only.
class Keyboard {
public:
    static Keyboard& instance();

    void open(TextReceiver* receiver);
    /// Closes it when `receiver` holds it (or for any holder, when null).
    void close(TextReceiver* receiver = nullptr);
    TextReceiver* holder() const { return _holder; }
    bool isOpen() const { return _holder != nullptr; }

    /// From the window or the driver.
    void type(const std::string& text);
    void backspace();
    void enter();

private:
    TextReceiver* _holder = nullptr;
};

}  // namespace engine
