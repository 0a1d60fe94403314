/*
 * Passes typed text and editing keys to the one receiver that holds the keyboard, and drops them
 * when there is none.
 */
#include "input/Keyboard.h"

namespace engine {

Keyboard& Keyboard::instance() {
    static auto* keyboard = new Keyboard;
    return *keyboard;
}

void Keyboard::open(TextReceiver* receiver) {
    if (_holder == receiver) return;
    TextReceiver* previous = _holder;
    // The holder changes before the old one is told, so a keyboardLost() that calls close() on
    // itself does not take the keyboard from the new holder.
    _holder = receiver;
    if (previous) previous->keyboardLost();
}

void Keyboard::close(TextReceiver* receiver) {
    if (!_holder || (receiver && receiver != _holder)) return;
    TextReceiver* previous = _holder;
    _holder = nullptr;
    previous->keyboardLost();
}

void Keyboard::type(const std::string& text) {
    if (_holder && !text.empty()) _holder->insertText(text);
}

void Keyboard::backspace() {
    if (_holder) _holder->deleteBackward();
}

void Keyboard::enter() {
    if (_holder) _holder->confirm();
}

}  // namespace engine
