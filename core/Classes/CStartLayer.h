#pragma once

#include <string>
#include <vector>

#include "dialogs/CCommentUnlockLayer.h"
#include "scene/ColorLayer.h"

namespace engine {
class Touch;
}

/// Everything on the home screen: the colouring-book button, the game buttons, the bottom row, the privacy-policy
/// and video buttons. Starts each game with its frame rate and mode.
class CStartLayer : public engine::ColorLayer {
public:
    static CStartLayer* create(int zOrder) { return engine::make<CStartLayer>(zOrder); }
    bool init(int zOrder);

    enum Tag {
        kShare = 2,
        kFeedback = 3,
        kMoreApps = 5,
        kSlide = 6,
        kSettings = 7,
        kColouring = 10,
        kFreeGame = 11,
        kHexGame = 12,
        kBallGames = 13,
        kStarGame = 15,
    };
    static constexpr const char* kSettingLayerName = "SettingLayerName";
    /// The shortest time between two accepted colouring taps, in milliseconds of tick count.
    static constexpr unsigned kColouringGuardMs = 1000;
    /// The privacy-policy button (shown when the host has an address) ends the bottom row, clear of the share
    /// button, which it would half hide at the share button's side.
    static constexpr engine::Vec2 kPrivacyPosition{576, 100};

    void touchEventItem(int tag);
    void MoreExciting(float);
    void StopMoveBtn();
    /// Collapses an expanded bottom row and claims every touch.
    bool onTouchBegan(engine::Touch* touch = nullptr);
    void onTouchMoved(engine::Touch*) {}
    void onTouchEnded(engine::Touch*) {}
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    /// Whether a colouring tap at `now` is accepted after one at `last` (0: none yet). Unsigned, so that a tick count
    /// past 2^31 or one that wrapped still measures.
    static bool colouringTapAccepted(unsigned last, unsigned now);
    /// Every picture that the screen may show in its first frame, as it asks for them.
    static std::vector<std::string> pictures();

    CStartLayer() = default;

private:
    void initUI();
    void slide();
    engine::Node* buttonOf(int tag) const;

    engine::Node* m_pSlideGroup = nullptr;
    int m_nBottomButtons = 0;
    int m_nSlideState = 0;
    int m_nSlideMoving = 0;
    int m_nHexGateOpen = 1;
    engine::Handle<CCommentUnlockLayer> m_pGateDialog;
    unsigned m_nLastColouringTap = 0;
};
