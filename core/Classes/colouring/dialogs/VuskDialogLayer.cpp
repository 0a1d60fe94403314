/*
 * Gives a dialog its look and touch handling: VuskModal dims the screen and registers the
 * handlers, onTouchBegan claims the touch, and onTouchEnded closes the dialog if VuskModal was
 * told so.
 */
#include "dialogs/VuskDialogLayer.h"

#include "ColouringSupport.h"
#include "dialogs/TouchHandlers.h"

void VuskDialogLayer::VuskModal(bool closeOnTap) {
    m_bCloseOnTap = closeOnTap;
    setColor({255, 255, 255});
    setOpacity(128);
    VuskFullFrameBackdrop(this);
    ns_common::listenTouches(this);
}

bool VuskDialogLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void VuskDialogLayer::onTouchMoved(engine::Touch*) {}

void VuskDialogLayer::onTouchEnded(engine::Touch*) {
    if (m_bCloseOnTap) removeFromParent();
}

void VuskDialogLayer::onTouchCancelled(engine::Touch*) {}
