#pragma once

#include <string>

#include "math/Geometry.h"
#include "scene/ColorLayer.h"

namespace engine::ui {
class Button;
}

/// The block games' dialog codes, as the dialogs report them to their owner.
enum BlockDialogCode {
    kDialogContinue = 0,
    kDialogReplay = 1,
    kDialogRefreshPieces = 2,
    kDialogAddCell = 3,
    kDialogDeleteCell = 4,
    kDialogPaidContinue = 5,
    kDialogDeclineContinue = 6,
    kDialogFreeContinue = 7,
};

/// The member function a dialog reports to: called with a null node and a pointer to the int code.
using BlockDialogHandler = void (engine::Ref::*)(engine::Node*, void*);

/// The black shade under every block-game dialog.
engine::Color3B dialogMaskColor();

/// A modal block-game dialog: a full-screen shade that swallows every touch, with a panel of buttons that act when a
/// touch ends on them, and the owner's callback.
class BlockDialog : public engine::ColorLayer {
public:
    void setCallbackFunc(engine::Ref* owner, BlockDialogHandler handler) {
        _owner = owner;
        _handler = handler;
    }

protected:
    /// The shade at opacity 192, drawn full screen, at `z`.
    bool initDialog(int z, const std::string& name);
    /// Calls the owner with the code; nothing without an owner or handler.
    void report(int code);
    void close() { removeFromParent(); }
    /// A picture button carrying `tag` that calls `onTag` when a touch ends on it.
    engine::ui::Button* addTagButton(engine::Node* parent, const std::string& picture, engine::Vec2 at, int tag, int z);
    virtual void onTag(int /*tag*/) {}
    /// The panel slides down from above the screen to `at` in 1 s.
    void slideIn(engine::Node* panel, engine::Vec2 at, std::function<void()> then = nullptr);
    static engine::Size visible();

    engine::Ref* _owner = nullptr;
    BlockDialogHandler _handler = nullptr;
};
