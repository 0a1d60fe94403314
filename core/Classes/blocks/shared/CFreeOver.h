#pragma once

#include <vector>

#include "shared/BlockDialog.h"

namespace engine {
class AtlasLabel;
class Label;
class Node;
class Sprite;
}  // namespace engine

/// The end of a block game: score, coins won, the share of players beaten (from the score server's rank reply) and
/// replay, home, video, share and rating buttons.
class CFreeOver : public BlockDialog {
public:
    /// What differs between the games that share this dialog.
    struct Variant {
        const char* name;      // the node name the owners look for
        float japaneseShareX;  // x of the share-of-players label on the panel in Japanese
        int videoFlag;         // the rewarded-video placement of tag 3
    };
    static const Variant kFree;
    static const Variant kStack;

    static CFreeOver* create(int z) { return engine::make<CFreeOver>(z); }
    bool init(int z) { return init(z, kFree); }
    bool init(int z, const Variant& variant);

    void setScore(int score);
    void setGold(int gold);
    void showNewRecord() {}
    void update(float dt) override;

    enum Tag { kReplay = 0, kHome = 1, kShare = 2, kVideo = 3, kRate = 4 };

    /// The whole-number percentage of the second count in the sum of all three; 0 when they are all 0.
    static int beatenShare(const int counts[3]);

protected:
    /// The panel that the labels and the button row stand on.
    engine::Sprite* panel() const { return _panel; }

private:
    void initUI();
    /// Once the panel is in place: the rating prompt, or when that shows nothing an interstitial.
    void showInterstitialCallBack();
    /// A row with buttons left out (no video, no share) spaces the rest evenly, with no hole where one would stand.
    static void closeRowGaps(const std::vector<engine::Node*>& row);
    void onTag(int tag) override;

    Variant _variant = kFree;
    engine::Sprite* _panel = nullptr;
    engine::Label* _scoreLabel = nullptr;
    engine::Label* _shareLabel = nullptr;
    engine::AtlasLabel* _goldLabel = nullptr;
    int _score = 0;
    int _gold = 0;
};
