#pragma once

#include "scene/ColorLayer.h"

namespace engine {
class Touch;
}

/// The colouring book's dialogs: white at half opacity over the screen, taking every touch so that nothing below
/// hears one. A dialog that closes on a tap ends when a touch outside its own widgets ends.
class VuskDialogLayer : public engine::ColorLayer {
public:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

protected:
    /// Dims the screen and starts taking its touches; with `closeOnTap` a touch that ends closes the dialog.
    void VuskModal(bool closeOnTap);

private:
    bool m_bCloseOnTap = false;
};
