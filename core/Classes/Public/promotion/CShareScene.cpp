/*
 * Builds the invite page and keeps its coin sums: the scene wraps a layer that draws a background,
 * two frames, share buttons and number labels, then asks the score server for the referral count
 * in the background. Shares travel through static callbacks that credit the player's helper, not
 * the page, and a half-second timer carries such changes into the labels. The claimable sum is the
 * unclaimed balance plus coins for referrals not yet paid; the gain button pays it out and records
 * both parts as settled.
 */
#include "promotion/CShareScene.h"

#include "BaseHelper.h"
#include "ConvertToString.h"
#include "base/Log.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "player/MyUserHelper.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/TextAtlas.h"

namespace ns_common {
namespace {

// The tag is also the index into kPlatforms, so a new or reordered button needs its entry there:
// tag 0 shares to platform 22, tag 4 to platform 1.
constexpr IconPathAndTag kFirstRow[] = {{"ShareScene/WeiXin.png", 0}, {"ShareScene/QQ.png", 1}};
constexpr IconPathAndTag kSecondRow[] = {
    {"ShareScene/FriendsCircle.png", 2}, {"ShareScene/QQZone.png", 3}, {"ShareScene/SinaMicroBlog.png", 4}};
// The share kit's platform of each tag.
constexpr int kPlatforms[] = {22, 24, 23, 6, 1};

// Every text passed in is a plain number, since the picture's characters start at '0'; the dashes
// shown for a missing id therefore use an ordinary Label.
engine::ui::TextAtlas* digits(const std::string& text) {
    return engine::ui::TextAtlas::create(text, "ShareScene/Numbers.png", 19, 26, '0');
}

}  // namespace

bool CShareScene::init(const char* background) {
    // Only the pointer is captured, so the string must stay valid until the page has been created.
    return initWithPage([background] { return CShareLayer::create(background); });
}

// The order matters: the frames attach to LayoutBg, the buttons and numbers attach to LayoutFrame,
// which exists only after the second CreateFrameLayout call, and followRewards uses the labels
// without a null check.
bool CShareLayer::init(const char* background) {
    if (!engine::Layer::init()) return false;
    setName("ShareLayerName");
    CreateBgLayout(background);
    CreateFrameLayout("ShareScene/Frame.png", 1);
    CreateFrameLayout("ShareScene/FrameBox.png", 2);
    CreateBackBtn();
    float frameHeight = LayoutFrame->getContentSize().height;
    CreateGroupBtn(kFirstRow, 2, 268, frameHeight - 382, 50);
    CreateGroupBtn(kSecondRow, 3, 190, frameHeight - 805, 40);
    CreateIdTextAtlas();
    CreateCommendTextAtlas();
    CreateCoinTextAtlas();
    CreateGainBtn();
    scheduleOnce([this](float dt) { SearchFeferee(dt); }, 0, "SearchFeferee");
    schedule([this](float dt) { followRewards(dt); }, 0.5f, "followRewards");
    return true;
}

void CShareLayer::CreateBgLayout(const char* path) {
    LayoutBg = engine::ui::Layout::create();
    // With a null path, or a picture that does not load, the layout stays but its size is not
    // taken from a picture.
    if (path && LayoutBg->setBackgroundImage(path)) LayoutBg->setContentSize(LayoutBg->getBackgroundImageSize());
    // Its ground also fills the borders of a frame that keeps the design's aspect; the buttons on it stay put.
    LayoutBg->setFullScreenDrawing(true);
    addChild(LayoutBg);
}

// Centres the frame in the visible area, 15 units lower: a 1000 high frame in a 1280 high view
// gets y = 280 / 2 - 15 = 125. Only the frame with z 2 becomes LayoutFrame, the parent of the
// later parts.
void CShareLayer::CreateFrameLayout(const char* path, int z) {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::ui::Layout* frame = engine::ui::Layout::create();
    if (frame->setBackgroundImage(path)) frame->setContentSize(frame->getBackgroundImageSize());
    engine::Size size = frame->getContentSize();
    frame->setPosition((visible.width - size.width) / 2, (visible.height - size.height) / 2 - 15);
    LayoutBg->addChild(frame, z);
    if (z == 2) LayoutFrame = frame;
}

void CShareLayer::CreateBackBtn() {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::ui::Button* back = engine::ui::Button::create("Back.png");
    back->setPosition({80, visible.height - 92});
    back->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { TouchEventBackBtn(sender, type); });
    LayoutBg->addChild(back, 3);
}

// Lays the buttons out from left to right, each step being the width of the button just placed
// plus the gap: from x 268 with gap 50, a button 100 wide puts the next at 418. An entry without a
// path is skipped and takes no room.
void CShareLayer::CreateGroupBtn(const IconPathAndTag* table, int count, float x, float y, float gap) {
    for (int i = 0; i < count; ++i) {
        if (!table[i].path) continue;
        engine::ui::Button* button = engine::ui::Button::create(table[i].path);
        int tag = table[i].tag;
        button->setTag(tag);
        button->setPosition({x, y});
        x += button->getContentSize().width + gap;
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { TouchEventGrpBtn(sender, type); });
        LayoutFrame->addChild(button);
    }
}

// TextAtlasId stays null when the id is 0, so a caller of its getter must allow for that.
void CShareLayer::CreateIdTextAtlas() {
    int id = CGameBaseInfo::GetGameFlag();
    if (id == 0) {
        // Until the score server has given the player an id, the row reads as empty on purpose rather than blank.
        engine::Label* none = engine::Label::create("---", 30);
        none->setName("IdPlaceholder");
        none->setTextColor({200, 69, 47});
        none->setAnchorPoint({0, 0.5f});
        none->setPosition(334, 818);
        LayoutFrame->addChild(none);
        return;
    }
    TextAtlasId = digits(ConvertToString(id));
    TextAtlasId->setAnchorPoint({0, 0.5f});
    TextAtlasId->setPosition(334, 818);
    LayoutFrame->addChild(TextAtlasId);
}

void CShareLayer::CreateCommendTextAtlas() {
    TextAtlasCommend = digits(ConvertToString(MyUserHelper::getInstance()->GetShareCount()));
    TextAtlasCommend->setPosition(402, 553);
    LayoutFrame->addChild(TextAtlasCommend);
}

void CShareLayer::CreateCoinTextAtlas() {
    // Coins earned by sharing are claimable before any referral arrives.
    m_nUnclaimedCounted = MyUserHelper::getInstance()->GetUnclaimed();
    m_nClaimable = m_nUnclaimedCounted;
    TextAtlasCoin = digits(ConvertToString(m_nClaimable));
    TextAtlasCoin->setAnchorPoint({0, 0.5f});
    TextAtlasCoin->setPosition(345, 103);
    LayoutFrame->addChild(TextAtlasCoin);
    ImgViewCoin = engine::ui::ImageView::create("ShareScene/Coin.png");
    ImgViewCoin->setAnchorPoint({0, 0.5f});
    LayoutFrame->addChild(ImgViewCoin);
    showClaimable();
}

// Moves the coin picture as well, because the number's width changes with its digits. The number
// is anchored at its left edge, so its x plus its width is its right end, and the coin stands 2
// units beyond it.
void CShareLayer::showClaimable() {
    TextAtlasCoin->setString(ConvertToString(m_nClaimable));
    engine::Vec2 at = TextAtlasCoin->getPosition();
    ImgViewCoin->setPosition(at.x + TextAtlasCoin->getContentSize().width + 2, at.y);
}

// Adds only the growth of the balance since it was last counted: with 350 counted and 400 now, 50
// joins both sums. Raising the counted part too keeps the next tick from adding the same 50 again.
void CShareLayer::followRewards(float) {
    MyUserHelper* player = MyUserHelper::getInstance();
    std::string shared = ConvertToString(player->GetShareCount());
    if (TextAtlasCommend->getString() != shared) TextAtlasCommend->setString(shared);
    int arrived = player->GetUnclaimed() - m_nUnclaimedCounted;
    if (arrived <= 0) return;
    m_nUnclaimedCounted += arrived;
    m_nClaimable += arrived;
    showClaimable();
}

void CShareLayer::CreateGainBtn() {
    engine::ui::Button* gain = engine::ui::Button::create("ShareScene/GainCoin.png");
    gain->setPosition({590, 103});
    gain->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { TouchEventGainBtn(sender, type); });
    LayoutFrame->addChild(gain);
}

void CShareLayer::TouchEventBackBtn(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) engine::Director::instance().popScene();
}

void CShareLayer::TouchEventGrpBtn(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (type == engine::ui::TouchEventType::Ended && button) HanldeGrpBtn(button->getTag());
}

void CShareLayer::TouchEventGainBtn(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) HandleGain();
}

// The background task captures nothing of the page and hands back plain numbers; the page is
// touched only by the polling callback, which stops itself once an answer is taken.
void CShareLayer::SearchFeferee(float) {
    // Asked off the engine thread, so that a slow or silent score server never holds a frame; the count is taken
    // from the first frame after it comes.
    m_referralAnswer.start([] {
        SSearchRefereeResult result;
        int status = CNetOper::GetInstance()->SearchReferee(result);
        return std::pair<int, int>(status, result.code);
    });
    schedule(
        [this](float) {
            auto answer = m_referralAnswer.take();
            if (!answer) return;
            unschedule("ReferralAnswer");
            OnReferrals(answer->first, answer->second);
        },
        "ReferralAnswer");
}

// Works the sum out afresh instead of adding to it, so coins already counted or claimed are not
// counted twice. With a balance of 350, 5 referrals and 2 of them paid, it gives 350 + 3 * 300 =
// 1250. A failed or zero answer leaves the sum as it was.
void CShareLayer::OnReferrals(int status, int count) {
    if (status != 0 || count <= 0) return;
    m_nReferrals = count;
    int paid = engine::KeyValueStore::instance().getInt(kPaidReferralsKey, 0);
    int fresh = m_nReferrals > paid ? m_nReferrals - paid : 0;
    m_nUnclaimedCounted = MyUserHelper::getInstance()->GetUnclaimed();
    m_nClaimable = m_nUnclaimedCounted + fresh * kReferralCoins;
    showClaimable();
}

void CShareLayer::HandleGain() {
    if (m_nClaimable <= 0) return;
    MyUserHelper* player = MyUserHelper::getInstance();
    player->changeUserGold(m_nClaimable);
    // Takes off only the part counted here; a share reward credited since the last tick stays in
    // the balance, and followRewards finds it next.
    player->ChangeUnclaimed(-m_nUnclaimedCounted);
    m_nUnclaimedCounted = 0;
    auto& store = engine::KeyValueStore::instance();
    // The stored count only ever rises here, so a claim made before the answer came, with
    // m_nReferrals still 0, does not wipe it.
    if (m_nReferrals > store.getInt(kPaidReferralsKey, 0)) store.setInt(kPaidReferralsKey, m_nReferrals);
    m_nClaimable = 0;
    showClaimable();
}

std::string CShareLayer::shareText() {
    int id = CGameBaseInfo::GetGameFlag();
    bool chinese = tovalin::common::getSystemLanguage() == 1;
    const char* online = tovalin::common::getOnlineConfigParams(chinese ? "ZhShare1" : "EnShare1");
    // A null or empty online text falls back to the built-in one.
    std::string text = online && *online ? online : (chinese ? "一起来挑战123456吧" : "come to challenge 123456");
    if (id != 0) text += (chinese ? "\r\n我的ID是:" : "\r\nMy ID is :") + ConvertToString(id);
    return text;
}

void CShareLayer::HanldeGrpBtn(int tag) {
    if (tag < 0 || tag > 4) return;
    std::string text = shareText();
    tovalin::common::shareAppByPlat(text.c_str(), text.c_str(), kPlatforms[tag], OnShareResult);
}

// Static, so a result needs no open page. Success pays nothing directly: the reward callback is
// handed to checkShareByPlat.
void CShareLayer::OnShareResult(int, sharekit::ResponseState state, int platform, const sharekit::Dictionary*) {
    if (state == sharekit::Success) {
        ENGINE_LOG("Share Ok");
        tovalin::common::checkShareByPlat(platform, OnShareRewardByPlat, 86400);
    } else if (state == sharekit::Fail) {
        ENGINE_LOG("Share Failed");
    } else if (state == sharekit::Cancel) {
        ENGINE_LOG("Share Cancel");
    }
}

void CShareLayer::OnShareRewardByPlat(int platform) {
    MyUserHelper* player = MyUserHelper::getInstance();
    // Platforms 1, 6 and 23 belong to the second row of buttons and earn 50; the first row's 22
    // and 24 earn 300. The coins wait in the unclaimed balance until the gain button is pressed.
    player->ChangeUnclaimed(platform == 1 || platform == 6 || platform == 23 ? 50 : 300);
    player->SetShareCount(player->GetShareCount() + 1);
}

}  // namespace ns_common
