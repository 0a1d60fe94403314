/*
 * Builds the layers shown over a shooter game when a level ends, and the small dialogs around
 * revives and replays. The base `init` reads the mode, adds the level label and the button bar and
 * makes the layer modal; the derived layers call it first and then add their own pictures and
 * buttons. Presses lead to `HandleItem` or `Revive`, which find the game layer through the parent
 * by the name for the mode, remove this layer and hand control back to the game. A revive is paid
 * for with a stored reward or granted through `g_iWatchVideoFlag`.
 */
#include "COverLayer2.h"

#include <string>

#include "BaseHelper.h"
#include "CShooterLayer.h"
#include "CUserDefaultCfg.h"
#include "PubText.h"
#include "ShooterKit.h"
#include "ShooterNames.h"
#include "ShooterProgress.h"
#include "ShooterScenes.h"
#include "TovalinAd.h"
#include "dialogs/GameReputationLayer.h"
#include "glue/PubGlue.h"
#include "rewards/ShareRewards.h"
#include "scene/AtlasLabel.h"
#include "scene/Sprite.h"

namespace {

struct ResultButton {
    const char* normal;
    const char* pressed;
};
// The index of a row is also the tag of its button, and `HandleItem` switches on that tag, so the
// rows, the bars below and the switch must change together.
constexpr ResultButton kResultButtons[] = {
    {"OverScene/Home_N.png", "OverScene/Home_P.png"},
    {"OverScene/Select_N.png", "OverScene/Select_P.png"},
    {"OverScene/Next_N.png", "OverScene/Next_P.png"},
    {"OverScene/Replay_N.png", "OverScene/Replay_P.png"},
};
// Both bars start with home and level selection; the third slot is next after a success and replay
// after a failure.
constexpr int kSuccessBar[] = {0, 1, 2};
constexpr int kFailureBar[] = {0, 1, 3};

// The online parameter replaces the default of 3 only when it is present and `PUB_atoi` reports
// success with 0.
int interstitialInterval() {
    int every = 3;
    if (const char* text = tovalin::common::getOnlineConfigParams("gameaashowads")) {
        int parsed = 0;
        if (PUB_atoi(text, &parsed) == 0) every = parsed;
    }
    return every;
}

}  // namespace

bool COverLayer2::init(int success) {
    if (!ColorLayer::init()) return false;
    // The mode must be known before `CreateLevel`, which asks for the current level of that mode.
    m_mode = CUserDefaultCfg::GetInstance()->GetMode();
    m_success = success;
    CreateLevel();
    if (m_success != 0) {
        CreateItemSuccessBtn();
    } else {
        CreateItemFailedBtn();
    }
    MakeShooterModal(this, 192);
    setName(g_pOverLayerName);
    // The interstitial is requested only when `showReputationDialog` returns false, so one result
    // layer does not ask for both.
    if (!GameReputationLayer::showReputationDialog(this, 3, 3)) TovalinAd::showInterstitial(interstitialInterval());
    return true;
}

// The game's own level label is hidden while this layer is up, since the layer draws one itself,
// and `onExit` brings it back. The lookup goes through the parent, so it belongs here and not in
// `init`; when no game layer is found nothing happens.
void COverLayer2::onEnter() {
    ColorLayer::onEnter();
    if (CShooterLayer* game = FindShooterLayer(getParent(), ShooterLayerName(m_mode))) game->ShowLevelLabel(false);
}

void COverLayer2::onExit() {
    if (CShooterLayer* game = FindShooterLayer(getParent(), ShooterLayerName(m_mode))) game->ShowLevelLabel(true);
    ColorLayer::onExit();
}

void COverLayer2::CreateLevel() {
    AddLevelLabel(this, 1130, ShooterProgress::CurrentLevel(m_mode));
}

void COverLayer2::CreateBar(const int* tags, int count, float y) {
    const engine::Size size = ShooterVisibleSize();
    for (int slot = 0; slot < count; ++slot) {
        const ResultButton& button = kResultButtons[tags[slot]];
        // The offsets from the middle are -208, 0 and 208 for slots 0 to 2, so the bar is centred
        // only with three buttons. Each tag must be a valid index into `kResultButtons`.
        AddShooterButton(this, button.normal, button.pressed, {size.width / 2 - 178 - 30 + 208.0f * slot, y},
                         tags[slot], 1, [this](int tag) { TouchEventItemBtn(tag); });
    }
}

void COverLayer2::AddSprite(const char* name, float y) {
    auto* sprite = engine::Sprite::create(name);
    sprite->setPosition(ShooterVisibleSize().width / 2, y);
    addChild(sprite, 1);
}

void COverLayer2::AddShareBtn(float y) {
    // When sharing is switched off no button is made and its place stays empty.
    if (!PUB_IsShowShare()) return;
    AddShooterButton(this, "OverScene/Share_N.png", "OverScene/Share_P.png", {ShooterVisibleSize().width / 2, y}, 0, 1,
                     [this](int) { TouchEventShareBtn(); });
}

void COverLayer2::CreateItemSuccessBtn() {
    CreateBar(kSuccessBar, 3, 936);
}

void COverLayer2::CreateItemFailedBtn() {
    CreateBar(kFailureBar, 3, 936);
}

void COverLayer2::CreateResultSprite(const char* name) {
    AddSprite(name, 1010);
}

void COverLayer2::CreateReadMeSprite(const char* name) {
    AddSprite(name, 550);
}

void COverLayer2::CreateShareBtn() {
    AddShareBtn(400);
}

// `HandleItem` comes last because tags 2 and 3 take this layer off the screen.
void COverLayer2::TouchEventItemBtn(int tag) {
    PlayShooterSound(g_pSoundClick1);
    HandleItem(tag);
}

void COverLayer2::TouchEventShareBtn() {
    shareApp(-1);
}

void COverLayer2::TouchEventRepBtn() {
    tovalin::common::showComment();
}

void COverLayer2::HandleItem(int tag) {
    switch (tag) {
        case 0:
            GoShooterHome();
            break;
        case 1:
            GoLevelSelect();
            break;
        case 2:
        // Next and replay take the same path: both call `Play(0)`, and nothing here tells the game
        // which of the two was pressed.
        case 3: {
            CShooterLayer* game = FindShooterLayer(getParent(), ShooterLayerName(m_mode));
            if (!game) break;
            // Removing the layer can drop its last reference while this method still runs; the
            // handle keeps it alive until the end of the block. The game layer is looked up
            // earlier because the search needs the parent.
            engine::Handle<engine::Ref> keep(this);
            removeFromParent();
            game->Play(0);
            break;
        }
        default:
            break;
    }
}

bool CSuccessLayer::init(int success) {
    if (!COverLayer2::init(success)) return false;
    CreateDecs();
    return true;
}

// Fills the card with two rows: the first shows the reward amount and the plays needed, the second
// the gain. The hearts, crosses and numbers are children of the card, so their positions are in
// its space and the rows are measured down from its height.
void CSuccessLayer::CreateDecs() {
    const engine::Size size = ShooterVisibleSize();
    auto* card = engine::Sprite::create("Alive/SuccDecs.png");
    card->setPosition(size.width / 2, 695);
    addChild(card, 1);
    const engine::Size box = card->getContentSize();
    // For language code 3 the first row's heart, cross and reward number move right by 28, and the
    // number of needed plays goes from 386 to 412. The second row stays put.
    const bool japanese = ns_common::languageCode() == 3;
    const float shift = japanese ? 28 : 0;

    // Both values come back through the arguments: `need` goes into the first row, `gain` into the
    // second.
    int need = 0, gain = 0;
    Alive_DayNeedPlay(need, gain);
    const float first = box.height - 40;
    // The first row lies 40 below the card's top: at its full 68 the heart would cross the card's border, so both
    // rows' hearts stand a little smaller, still larger than the cross and number laid on them.
    constexpr float kHeartScale = 0.9f;
    auto* heart = engine::Sprite::create("Alive/Xin.png");
    heart->setScale(kHeartScale);
    heart->setPosition(188 + shift, first);
    card->addChild(heart);
    auto* cross = engine::Sprite::create("Alive/WhiteCha.png");
    cross->setPosition(170 + shift, first);
    card->addChild(cross, 1);
    AddSmallNumber(card, "Alive/WhiteNumber.png", Alive_DayRewardBy(), {183 + shift, first}, 1);
    AddSmallNumber(card, "Alive/RedNumber.png", need, {japanese ? 412.0f : 386.0f, first}, 1);

    const float second = box.height - 130;
    auto* heart2 = engine::Sprite::create("Alive/Xin.png");
    heart2->setScale(kHeartScale);
    heart2->setPosition(255, second);
    card->addChild(heart2, 1);
    auto* cross2 = engine::Sprite::create("Alive/WhiteCha.png");
    cross2->setPosition(235, second);
    card->addChild(cross2, 1);
    AddSmallNumber(card, "Alive/WhiteNumber.png", gain, {252, second}, 1);
}

bool CFailLayer::init(int success) {
    if (!COverLayer2::init(success)) return false;
    CreateAliveBtn();
    // Without this `update` would not be called, and a watched video would never lead to a revive.
    scheduleUpdate();
    return true;
}

void CFailLayer::CreateAliveBtn() {
    AddShooterButton(this, "Alive/AliveBtn.png", "", {ShooterVisibleSize().width / 2, 685}, 0, 1,
                     [this](int) { touchEventAlive(); });
}

void CFailLayer::CreateDecs() {
    AddSprite("Alive/aliveDecs.png", 803);
}

// A revive costs one stored reward: with 3 in store, 2 are saved before the game resumes. With
// none left a message box opens above the layer, which stays so that the player can still choose
// another button.
void CFailLayer::touchEventAlive() {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    const int props = cfg->GetAllReward();
    if (props <= 0) {
        if (auto* box = CPropMsgBox::create()) addChild(box, 10);
        return;
    }
    cfg->SetAllReward(props - 1);
    Revive();
}

void CFailLayer::Revive() {
    // Modes 0, 2 and 3 are the ones that can be revived; for others the layer simply stays.
    if (m_mode != 0 && m_mode != 2 && m_mode != 3) return;
    CShooterLayer* game = FindShooterLayer(getParent(), ShooterLayerName(m_mode));
    if (!game) return;
    // The handle keeps this layer alive after its removal, so that the method and the button or
    // update call it came from can finish.
    engine::Handle<engine::Ref> keep(this);
    removeFromParent();
    game->Alive(0);
}

void CFailLayer::update(float) {
    if (g_iWatchVideoFlag != 1) return;
    // The flag is cleared before the revive, so one video gives one revive and the next frame does
    // not start another.
    g_iWatchVideoFlag = 0;
    Revive();
}

// The callback belongs to no layer, so it leaves only a flag behind; `CFailLayer::update` picks it
// up on a later frame. A result other than 1 leaves the flag alone and reports no event.
void aliveVideoCallback(int result) {
    if (result != 1) return;
    g_iWatchVideoFlag = 1;
    tovalin::common::onEvent("show_video", "alive");
}

bool CBBOverLayer::init(int success) {
    if (!COverLayer2::init(success)) return false;
    // Any value other than 0 counts as a success, as in the base `init`.
    CreateResultSprite(success != 0 ? "OverScene/SuccessDecs.png" : "OverScene/FailedDecs.png");
    return true;
}

void CBBOverLayer::CreateItemSuccessBtn() {
    // The bar stands at 796, which is 140 below the one of `COverLayer2`.
    CreateBar(kSuccessBar, 3, 796);
}

void CBBOverLayer::CreateItemFailedBtn() {
    CreateBar(kFailureBar, 3, 796);
}

void CBBOverLayer::CreateResultSprite(const char* name) {
    AddSprite(name, 1010);
}

void CBBOverLayer::CreateReadMeSprite(const char* name) {
    AddSprite(name, 530);
}

void CBBOverLayer::CreateShareBtn() {
    AddShareBtn(380);
}

bool CPropMsgBox::init() {
    if (!ColorLayer::init()) return false;
    const engine::Size size = ShooterVisibleSize();
    auto* frame = engine::Sprite::create("Alive/PropBox/DaoJuDiKuang.png");
    frame->setPosition(size.width / 2, 0.62f * size.height);
    addChild(frame);
    const engine::Size box = frame->getContentSize();
    auto* message = engine::Sprite::create("Alive/PropBox/DaoJuBuGou.png");
    message->setPosition(0.5f * box.width, 0.58f * box.height);
    frame->addChild(message);
    // The button hangs on the frame, so 24 in from its width and height puts it at the top right
    // corner whatever the picture's size. The press still goes to this layer, which closes as a
    // whole.
    AddShooterButton(frame, "Alive/DaoJuGuanBi.png", "", {box.width - 24, box.height - 24}, 0, 1,
                     [this](int) { touchEventClose(); });
    MakeShooterModal(this, 192);
    return true;
}

void CPropMsgBox::touchEventClose() {
    engine::Handle<engine::Ref> keep(this);
    removeFromParent();
}

bool CAliveTipLayer::init(std::function<void()> onClose) {
    if (!ColorLayer::init()) return false;
    m_onClose = std::move(onClose);
    const engine::Size size = ShooterVisibleSize();
    auto* frame = engine::Sprite::create("Alive/PropTip/Frame.png");
    frame->setPosition(size.width / 2, 0.62f * size.height);
    addChild(frame);
    const engine::Size box = frame->getContentSize();
    auto* words = engine::Sprite::create("Alive/PropTip/TipDecs.png");
    words->setPosition(0.5f * box.width, 0.4f * box.height);
    frame->addChild(words);
    AddShooterButton(frame, "Alive/DaoJuGuanBi.png", "", {box.width - 45, box.height - 45}, 0, 1,
                     [this](int) { touchEventClose(); });
    // Caption, heart, cross and number share one line two thirds up the frame, set out to the
    // right from a third of its width at offsets 0, 100, 180 and 220.
    const float row = box.height * 2 / 3;
    const float x = box.width / 3;
    auto* mine = engine::Sprite::create("Alive/PropTip/WoDe.png");
    mine->setPosition(x, row);
    frame->addChild(mine);
    auto* heart = engine::Sprite::create("Alive/Xin.png");
    heart->setPosition(x + 100, row);
    frame->addChild(heart);
    auto* cross = engine::Sprite::create("Alive/RedCha.png");
    cross->setPosition(x + 180, row);
    frame->addChild(cross);
    // The reward count is read once, when the dialog is built; a later change does not show.
    AddSmallNumber(frame, "Alive/RedNumber.png", CUserDefaultCfg::GetInstance()->GetAllReward(), {x + 220, row}, 1);
    MakeShooterModal(this, 192);
    setName(g_pAliveTipNameAA);
    return true;
}

void CAliveTipLayer::touchEventClose() {
    // The handle comes before the callback because the callback may itself remove this layer.
    // `m_onClose` then runs while the layer still has its place, unless it took it away.
    engine::Handle<engine::Ref> keep(this);
    if (m_onClose) m_onClose();
    removeFromParent();
}

bool CCleanAllLayer::init(std::function<void(int)> callback) {
    if (!ColorLayer::init()) return false;
    CreateWonderfulSprite();
    CreateItemArrBtn();
    // The buttons exist before the callback is stored, which works because `TouchEventBtn` reads
    // the member only when one is pressed.
    m_callback = std::move(callback);
    MakeShooterModal(this, 0);
    return true;
}

void CCleanAllLayer::CreateWonderfulSprite() {
    const engine::Size size = ShooterVisibleSize();
    // The shade is clear, so a card between the headline and the buttons holds them together over the game.
    auto* card = engine::Sprite::create("CleanAllLayer/Frame.png");
    card->setPosition(size.width / 2, size.height / 2 + 20);
    addChild(card);
    auto* wonderful = engine::Sprite::create("CleanAllLayer/Wonderful.png");
    wonderful->setPosition(size.width / 2, 2 * size.height / 3);
    addChild(wonderful);
}

void CCleanAllLayer::CreateItemArrBtn() {
    const engine::Size size = ShooterVisibleSize();
    const char* pictures[] = {"CleanAllLayer/Replay.png", "CleanAllLayer/Cancel.png"};
    for (int tag = 0; tag < 2; ++tag) {
        // Tag 0 is replay at 137.5 left of the middle, tag 1 is cancel at 122.5 right of it; the
        // tag is what the callback receives.
        AddShooterButton(this, pictures[tag], "", {size.width / 2 - 137.5f + 260.0f * tag, size.height / 3}, tag, 0,
                         [this](int pressed) { TouchEventBtn(pressed); });
    }
}

// Either button closes the layer; the choice itself is left to the callback, which gets the tag
// first. The handle keeps the layer valid should the callback remove it.
void CCleanAllLayer::TouchEventBtn(int tag) {
    engine::Handle<engine::Ref> keep(this);
    if (m_callback) m_callback(tag);
    removeFromParent();
}
