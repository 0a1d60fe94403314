#pragma once

#include <functional>

#include "shared/BlockDialog.h"

/// The block games' pause: home, replay, continue, and the game's guide pages.
class CFreePause : public BlockDialog {
public:
    static CFreePause* create(int z) { return engine::make<CFreePause>(z); }
    bool init(int z);

    using BlockDialog::setCallbackFunc;
    /// A second listener that hears the same codes after the owner.
    void setCallbackFunc(std::function<void(engine::Node*, void*)> callback) { _second = std::move(callback); }

    enum Tag { kReplay = 0, kContinue = 1, kHome = 2, kRank = 3, kGuide = 4, kShare = 5 };

    /// The guide folder and picture type for the scene tag of a game; null for a scene without a guide.
    static const char* guideFolder(int sceneTag, const char** extension);
    void openGuide();

private:
    void onTag(int tag) override;
    void reportAndClose(int code);

    std::function<void(engine::Node*, void*)> _second;
    engine::Node* _guide = nullptr;
};
