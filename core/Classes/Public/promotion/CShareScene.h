#pragma once

#include <utility>

#include "online/BackgroundAnswer.h"
#include "promotion/PromotionPageScene.h"
#include "scene/Layer.h"
#include "ui/Widget.h"

#include "ShareKit.h"

namespace engine {
namespace ui {
class ImageView;
class Layout;
class TextAtlas;
}  // namespace ui
}  // namespace engine

namespace ns_common {

/// One share button: its picture and its tag.
struct IconPathAndTag {
    const char* path;
    int tag;
};

/// The invite page: share an invitation carrying the player's id, see how often it was shared, and claim the coins
/// earned by shares and by players who named this one as referrer.
class CShareScene : public PromotionPageScene {
public:
    static CShareScene* create(const char* background) { return engine::make<CShareScene>(background); }
    virtual bool init(const char* background);

    CShareScene() = default;
};

class CShareLayer : public engine::Layer {
public:
    /// Referrals already paid for, kept so that a referral pays once.
    static constexpr const char* kPaidReferralsKey = "InvitePaidReferrals";
    static constexpr int kReferralCoins = 300;

    static CShareLayer* create(const char* background) { return engine::make<CShareLayer>(background); }
    virtual bool init(const char* background);

    engine::ui::Layout* getLayoutBg() const { return LayoutBg; }
    void setLayoutBg(engine::ui::Layout* layout) { LayoutBg = layout; }
    engine::ui::Layout* getLayoutFrame() const { return LayoutFrame; }
    void setLayoutFrame(engine::ui::Layout* layout) { LayoutFrame = layout; }
    engine::ui::TextAtlas* getTextAtlasId() const { return TextAtlasId; }
    void setTextAtlasId(engine::ui::TextAtlas* atlas) { TextAtlasId = atlas; }
    engine::ui::TextAtlas* getTextAtlasCommend() const { return TextAtlasCommend; }
    void setTextAtlasCommend(engine::ui::TextAtlas* atlas) { TextAtlasCommend = atlas; }
    engine::ui::TextAtlas* getTextAtlasCoin() const { return TextAtlasCoin; }
    void setTextAtlasCoin(engine::ui::TextAtlas* atlas) { TextAtlasCoin = atlas; }
    engine::ui::ImageView* getImgViewCoin() const { return ImgViewCoin; }
    void setImgViewCoin(engine::ui::ImageView* image) { ImgViewCoin = image; }

    /// Asks the score server for the referral count.
    void SearchFeferee(float);
    /// The referral count arrives: referrals not yet paid for add their coins to what the button hands out.
    void OnReferrals(int status, int count);
    bool waitingForReferrals() const { return m_referralAnswer.pending(); }
    void TouchEventBackBtn(engine::Ref* sender, engine::ui::TouchEventType type);
    void TouchEventGrpBtn(engine::Ref* sender, engine::ui::TouchEventType type);
    void TouchEventGainBtn(engine::Ref* sender, engine::ui::TouchEventType type);
    void HanldeGrpBtn(int tag);
    /// Pays what is claimable once: the unclaimed balance is emptied and the referrals paid for are remembered.
    void HandleGain();
    int claimable() const { return m_nClaimable; }
    /// The text shared: the online text of the language, with the player's id when there is one.
    static std::string shareText();
    static void OnShareRewardByPlat(int platform);
    static void OnShareResult(int request, sharekit::ResponseState state, int platform,
                              const sharekit::Dictionary* data);

    CShareLayer() = default;

private:
    void CreateBgLayout(const char* path);
    void CreateFrameLayout(const char* path, int z);
    void CreateBackBtn();
    void CreateGroupBtn(const IconPathAndTag* table, int count, float x, float y, float gap);
    void CreateIdTextAtlas();
    void CreateCommendTextAtlas();
    void CreateCoinTextAtlas();
    void CreateGainBtn();
    void showClaimable();
    /// A share's reward can arrive while the page is open: its count and coins join the labels.
    void followRewards(float);

    engine::ui::Layout* LayoutBg = nullptr;
    engine::ui::Layout* LayoutFrame = nullptr;
    engine::ui::TextAtlas* TextAtlasId = nullptr;
    engine::ui::TextAtlas* TextAtlasCommend = nullptr;
    engine::ui::TextAtlas* TextAtlasCoin = nullptr;
    engine::ui::ImageView* ImgViewCoin = nullptr;
    int m_nClaimable = 0;
    /// The part of the claimable amount that is the unclaimed balance as the page read it; share coins that
    /// arrive later stay unclaimed for the next visit.
    int m_nUnclaimedCounted = 0;
    int m_nReferrals = 0;
    BackgroundAnswer<std::pair<int, int>> m_referralAnswer;
};

}  // namespace ns_common
