#pragma once

#include "shared/BlockDialog.h"
#include "shared/CFreeOver.h"

namespace engine::ui {
class Button;
class CheckBox;
}  // namespace engine::ui

/// The dialog codes of the falling-piece games: 2 means the player left for home (the owner may save first).
enum StackDialogCode { kStackContinue = 0, kStackReplay = 1, kStackHome = 2 };

/// The pause dialog of the falling-piece games: home, replay and continue, the sound switch and the three control
/// layouts as one radio group. Both settings are stored at every button release.
class CStackPause : public BlockDialog {
public:
    static CStackPause* create(int z) { return engine::make<CStackPause>(z); }
    bool init(int z);
    void setScore(int score) { _score = score; }
    int playMode() const { return _playMode; }
    int soundState() const { return _soundState; }

    enum Tag { kReplay = 0, kContinue = 1, kHome = 2, kSound = 3, kShare = 4, kRank = 5, kHelp = 6 };
    static constexpr int kLayoutBoth = 158;
    static constexpr int kLayoutLeft = 159;
    static constexpr int kLayoutRight = 160;

    /// The guide folder of a game scene by its tag, or null.
    static const char* guideFor(int sceneTag);
    void onTag(int tag) override;
    void onLayout(int tag, bool selected);

private:
    void initUI();
    void guideCallBack();

    engine::ui::CheckBox* _layouts[3] = {};
    engine::ui::Button* _sound = nullptr;
    engine::Node* _guide = nullptr;
    int _score = 0;
    int _soundState = 1;
    int _playMode = 0;
};

/// Asks whether to go on with the saved stacking game or start a new one.
class CStackChoose : public BlockDialog {
public:
    static CStackChoose* create(int z) { return engine::make<CStackChoose>(z); }
    bool init(int z);
    enum Tag { kContinue = 0, kNew = 1 };
    void onTag(int tag) override;
};

/// The game-over dialog of the stacking and pill games: the shared game-over dialog with its own name, share-label
/// place in Japanese and video placement.
class CStackOver : public CFreeOver {
public:
    static CStackOver* create(int z) { return engine::make<CStackOver>(z); }
    bool init(int z);

private:
    /// Centres the row's shown buttons, so that a hidden video or share button leaves no hole; run again each
    /// frame, it moves them only when a button shows or hides.
    void closeButtonRow();

    unsigned _rowShown = ~0u;  // one bit a row button, in row order, as last laid out
};
