/*
 * Shows the score server's ranking for the game in CurGameSet and lets the player change their
 * name. init builds the panel and a hidden rename dialog; onEnter then sends the query and starts
 * a poll. RecvResult takes the answer from the list in CNetOper under its mutex, draws a row for
 * each ranked entry through getItem and ends the poll. `own` holds the player's labels and rename
 * button, which the list and the dialog both update. queryState must leave kIdle for the poll to
 * look at the list at all.
 */
#include "shared/RankScene.h"

#include <cstring>
#include <mutex>

#include "BaseHelper.h"
#include "BaseScene.h"
#include "PubRandom.h"
#include "PubText.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "dialogs/TouchHandlers.h"
#include "input/KeyListener.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "shared/BlocksText.h"
#include "shared/GameSetMode.h"
#include "shared/NightSky.h"
#include "shared/StarField.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

namespace {

constexpr engine::Color3B kGrey{200, 200, 200};
constexpr engine::Color3B kRowGold{230, 220, 10};
constexpr int kBackKeys[] = {engine::kKeyBack, engine::kKeyBackspace};
// Counted in bytes, not characters: a Chinese character takes three in UTF-8, so 24 bytes hold
// eight of them.
constexpr int kNameBytes = 24;
constexpr float kRowNameHeight = 36;
constexpr float kNoticeWidth = 560;

engine::Label* addLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 at,
                        engine::Color3B colour, int z = 0) {
    auto* label = engine::Label::create(text, size);
    label->setTextColor(colour);
    label->setPosition(at);
    parent->addChild(label, z);
    return label;
}

using Handler = void (RankScene::*)(engine::Ref*, engine::ui::TouchEventType);

// The listener keeps a bare scene pointer, so the widget must not outlive the scene; those bound
// here are all placed below it in the node tree. Handlers receive each touch phase and filter with
// ended().
void bind(engine::ui::Widget* widget, RankScene* scene, Handler handler) {
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(
        [scene, handler](engine::Ref* sender, engine::ui::TouchEventType type) { (scene->*handler)(sender, type); });
}

bool ended(engine::ui::TouchEventType type) {
    return type == engine::ui::TouchEventType::Ended;
}

}  // namespace

// The blinking cursor becomes a child of `parent`, not of the field. The caller must add the field
// to that same parent, because setString places the cursor by the field's own coordinates.
CTextFieldMyTTF* CTextFieldMyTTF::textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                           float fontSize, engine::Node* parent,
                                                           engine::Color3B colour) {
    auto* field = engine::make<CTextFieldMyTTF>();
    if (!field || !field->init("", fontName, fontSize)) return nullptr;
    field->parent = parent;
    if (!placeholder.empty()) field->setPlaceHolder(placeholder);
    field->cursor = engine::Sprite::create("rank/ico_cursor.png");
    field->cursor->setColor(colour);
    const engine::Size size = parent->getContentSize();
    field->cursor->setPosition(size.width / 2, size.height / 2);
    parent->addChild(field->cursor, 10);
    field->cursor->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f))));
    return field;
}

void CTextFieldMyTTF::setMaxStringLength(int n) {
    // A value outside 1 to 80 is ignored and the earlier limit stays.
    if (n > 0 && n <= 80) maxStringLength = n;
}

void CTextFieldMyTTF::setString(const std::string& text) {
    // Text that is too long is refused whole, not cut, and the field keeps what it had.
    if (static_cast<int>(text.size()) > maxStringLength) {
        tovalin::common::showToast(Ln_MaxNewName);
        return;
    }
    TextField::setString(text);
    // The text is centred on the field, so its end is half its width to the right. At x 158 with
    // text 100 wide the cursor goes to 158 + 50 + 2 = 210.
    if (cursor) cursor->setPosition(getPosition().x + getTextWidth() / 2 + 2, getPosition().y);
}

engine::Scene* RankScene::createScene() {
    CBaseScene* scene = CBaseScene::create();
    // If the layer can't be made, the caller still gets a scene, just an empty one.
    if (RankScene* layer = create()) scene->addChild(layer);
    return scene;
}

bool RankScene::init() {
    if (!Layer::init()) return false;
    auto* keys = engine::KeyListener::create();
    keys->onKeyReleased = [](int key) {
        for (int back : kBackKeys) {
            if (key == back) engine::Director::instance().popScene();
        }
    };
    addKeyListener(keys);
    ns_common::listenTouches(this);
    queryState = kIdle;
    // getItem compares each row's user id with this to find the player's own.
    myUserId = CGameBaseInfo::GetGameFlag();
    initUI();
    return true;
}

void RankScene::initUI() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    NightSky::add(this, -1, NightSky::Anchor::BottomLeft, NightSky::Widen::Whole);
    init_bg_star_callBack();

    auto* back = engine::ui::Button::create("rank/ico_btn_back.png");
    back->setPosition(back->getContentSize().width / 2 + 60, size.height - 58);
    addChild(back, 10);
    bind(back, this, &RankScene::backCallBack);

    auto* panel = engine::Sprite::create("rank/ico_rank_bg.png");
    panel->setAnchorPoint({0.5f, 0});
    panel->setPosition(size.width / 2, 50);
    addChild(panel, 9);
    const float top = panel->getContentSize().height;
    const char* heads[] = {"rank/ico_my_name_str.png", "rank/ico_my_rank_str.png", "rank/ico_my_score_str.png"};
    const float headY[] = {top - 100, top - 155, top - 205};
    // Addresses of the members of `own`, in the order of `heads`, so that one loop creates and
    // stores all three labels.
    engine::Label** labels[] = {&own.name, &own.rank, &own.score};
    for (int i = 0; i < 3; ++i) {
        auto* head = engine::Sprite::create(heads[i]);
        head->setAnchorPoint({1, 0.5f});
        head->setPosition(256, headY[i]);
        panel->addChild(head);
        *labels[i] = addLabel(panel, "---", 30, {270, headY[i]}, kGrey);
        (*labels[i])->setAnchorPoint({0, 0.5f});
    }
    own.renameButton = engine::ui::Button::create("rank/ico_btn_modify_name.png");
    own.renameButton->setPosition(560, top - 100);
    panel->addChild(own.renameButton);
    bind(own.renameButton, this, &RankScene::modifyCallBack);
    const char* columns[] = {"rank/ico_rank.png", "rank/ico_name.png", "rank/ico_score.png"};
    const float columnX[] = {165, 340, 525};
    for (int i = 0; i < 3; ++i) {
        auto* column = engine::Sprite::create(columns[i]);
        column->setPosition(columnX[i], top - 280);
        panel->addChild(column);
    }

    // Depth 50 puts the dialog above the panel (9), the back button (10), the rows (12) and the
    // notice (20). Hiding this layer hides the whole dialog, since the box is its child.
    dialogLayer = engine::ColorLayer::create(engine::Color4B{20, 20, 20, 240}, size.width, size.height);
    dialogLayer->setVisible(false);
    addChild(dialogLayer, 50);
    dialogBox = engine::Sprite::create("rank/ico_dialog_bg.png");
    dialogBox->setPosition(size.width / 2, size.height / 2);
    dialogLayer->addChild(dialogBox);
    const float boxTop = dialogBox->getContentSize().height;
    auto* title = engine::Sprite::create("rank/ico_modity_str.png");
    title->setPosition(100, boxTop - 40);
    dialogBox->addChild(title);
    auto* newName = engine::ui::ImageView::create("rank/ico_new_name_str.png");
    newName->setPosition(100, boxTop - 155);
    dialogBox->addChild(newName);
    // A tap on the caption puts the keyboard away, while a tap on the input box beside it brings
    // the keyboard up.
    bind(newName, this, &RankScene::popAttachWithIME);
    auto* input = engine::ui::ImageView::create("rank/ico_input.png");
    input->setContentSize({316, 66});
    input->setAnchorPoint({0, 0.5f});
    input->setPosition(100 + newName->getContentSize().width / 2 + 5, boxTop - 155);
    dialogBox->addChild(input);
    bind(input, this, &RankScene::pushAttachWithIME);
    nameField = CTextFieldMyTTF::textFieldWithPlaceHolder("", "", 45, input, kGrey);
    nameField->setMaxStringLength(kNameBytes);
    nameField->setTextColor({255, 255, 255, 255});
    nameField->setDimensions({316, 66});
    nameField->setHorizontalAlignment(engine::TextAlign::Center);
    // The middle of the 316 by 66 input box, which is also where the cursor starts.
    nameField->setPosition(158, 33);
    input->addChild(nameField);
    sureButton = engine::ui::Button::create("rank/ico_btn_sure.png");
    sureButton->setPosition(405, boxTop - 260);
    dialogBox->addChild(sureButton);
    bind(sureButton, this, &RankScene::sureCallBack);
    cancelButton = engine::ui::Button::create("rank/ico_btn_cancel.png");
    cancelButton->setPosition(140, boxTop - 260);
    dialogBox->addChild(cancelButton);
    bind(cancelButton, this, &RankScene::cancelCallBack);

    own.showAcceptedName();
}

void RankScene::init_bg_star_callBack() {
    StarField::populate(this, [] { return getRandomPos(0); });
}

void RankScene::starActionCallBack(engine::Sprite* star, int kind) {
    StarField::loop(star, [kind] { return getRandomPos(kind); });
}

engine::Vec2 RankScene::getRandomPos(int kind) {
    auto draw = [](int from, int to) { return static_cast<float>(PUB_GetRandWithRange(from, to)); };
    switch (kind) {
        case 0:
            return StarField::anywhere();
        case 1:
            // Anywhere but the middle of the screen.
            return StarField::outside({{200, 220}, {364, 590}});
        case 2:
            // Draws again until the point lies strictly inside the margins: (3, 20) is rejected
            // for its x, (100, 20) is returned.
            for (;;) {
                const engine::Vec2 at{draw(0, 365), draw(0, 45)};
                if (at.x > 5 && at.x < 360 && at.y > 3 && at.y < 40) return at;
            }
        default:
            return {0, 0};
    }
}

void RankScene::onEnter() {
    Layer::onEnter();
    // The banner stays away while the ranking is open; onExit may bring it back.
    TovalinAd::hideBanner();
    showTotalRank();
}

void RankScene::showTotalRank() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    // In the face of the pictures' words around it, not the plain one of the values.
    loadingLabel = engine::Label::createWithFont(Ln_Loading, blocksWordFont(), 30);
    loadingLabel->setTextColor({255, 255, 255});
    loadingLabel->setPosition(size.width / 2, 355);
    loadingLabel->setAlignment(engine::TextAlign::Center);
    loadingLabel->setMaxLineWidth(kNoticeWidth);
    addChild(loadingLabel, 20);
    // Runs under a name so that it can be stopped once the answer is in. Starting it before the
    // query is sent does no harm, as RecvResult returns at once while queryState is kIdle.
    schedule([this](float) { RecvResult(); }, "rank-poll");
    // Drops the label of an earlier list before a new one is drawn.
    own.rowName = nullptr;
    queryState = CGameBaseInfo::SendCmdForGetMyPostion(CurGameSet.gameType, 0, "rank");
    // No score server is an unreachable one: the player reads so at once rather than after the wait.
    if (!CNetOper::GetInstance()->commandInterface()) {
        showRankUnavailable();
    } else {
        // Only changes the notice when the wait is over; the poll goes on.
        scheduleOnce([this](float) { showRankUnavailable(); }, kAnswerWait, "rank-wait");
    }
}

void RankScene::showRankUnavailable() {
    // A null label means that rows have already been drawn, so there is no notice left to change.
    if (!loadingLabel) return;
    loadingLabel->setString(Ln_RankUnavailable);
    // With a server, an answer that comes late still replaces the notice.
    if (!CNetOper::GetInstance()->commandInterface()) {
        queryState = kIdle;
        unschedule("rank-poll");
    }
}

void RankScene::RecvResult() {
    // A query queued behind a new user id is answered later through the same list, so it is polled as well.
    if (queryState == kIdle) return;
    CNetOper* net = CNetOper::GetInstance();
    // Held until the method returns, so that reading the rows and clearing the list are one step.
    // Otherwise rows added in between under the same mutex would be cleared unread.
    std::lock_guard<std::mutex> lock(net->m_mtxResult);
    if (net->m_lstMyPosition.empty()) return;
    int index = 0;
    bool drawn = false;
    // getItem stands left of || so that it runs for each row. With `drawn` first, the first row
    // drawn would keep the rest from being drawn.
    for (const _cmd_res_my_position& row : net->m_lstMyPosition) drawn = getItem(index++, row) || drawn;
    // An answer of unranked rows alone draws nothing: the panel says the ranking is unavailable, not blank.
    if (loadingLabel && drawn) {
        loadingLabel->removeFromParent();
        loadingLabel = nullptr;
    } else if (loadingLabel) {
        loadingLabel->setString(Ln_RankUnavailable);
    }
    queryState = kIdle;
    unschedule("rank-poll");
    unschedule("rank-wait");
    // Emptied so that the next query does not take these rows for its own answer.
    net->m_lstMyPosition.clear();
}

// Draws one row and returns true, or returns false for position 0, which marks an unranked entry.
// The index sets the row's height on the screen, while the position is the rank shown in it.
bool RankScene::getItem(int index, const _cmd_res_my_position& row) {
    if (row.position == 0) return false;
    const engine::Size size = engine::Director::instance().getVisibleSize();
    const bool mine = row.user_id == myUserId;
    auto* item = engine::Sprite::create(mine ? "rank/ico_list_hight_bg.png" : "rank/ico_list_normal_bg.png");
    item->setCascadeColor(true);
    item->setCascadeOpacity(true);
    item->setPosition(size.width / 2, rowY(index));
    const engine::Size box = item->getContentSize();
    // The casts drop the fraction so that labels sit on whole coordinates. A 605 wide row gives
    // 302 for the name and 504 for the score.
    const float x1 = static_cast<int>(box.width * 3 / 6);
    const float x2 = static_cast<int>(box.width * 5 / 6);
    if (row.position < 4) {
        // The first three ranks get a picture instead of a number: position 2 loads
        // "rank/ico_no_2.png".
        auto* medal = engine::Sprite::create(PUB_strformat("%s_%d.png", "rank/ico_no", row.position));
        medal->setAnchorPoint({0, 0.5f});
        medal->setPosition(25, box.height / 2);
        item->addChild(medal);
    } else {
        auto* rank = addLabel(item, std::to_string(row.position), 30, {35, box.height / 2}, {220, 220, 220});
        rank->setAnchorPoint({0, 0.5f});
        rank->setScale(1.4f);
    }
    // The name is a fixed-size array that may be full to its last byte, so the length is bounded
    // by the array and not left to a closing zero.
    const std::string name(row.name, strnlen(row.name, sizeof row.name));
    auto* nameLabel = addLabel(item, name, 26, {x1, box.height / 2}, kRowGold);
    nameLabel->setScale(1.4f);
    // Bounded to one line of the row; a box shorter than the line would cut off its descenders.
    nameLabel->setDimensions(160, kRowNameHeight);
    // The player's own row also passes its name, rank and score on to `own`, along with the row's
    // name label.
    if (mine) own.showOwnRow(name, row.position, row.value, nameLabel);
    addLabel(item, std::to_string(row.value), 26, {x2, box.height / 2}, kRowGold)->setScale(1.4f);
    addChild(item, 12);
    return true;
}

void RankScene::backCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (ended(type)) engine::Director::instance().popScene();
}

void RankScene::modifyCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (!ended(type)) return;
    dialogLayer->setVisible(true);
    pushAttachWithIMEAction();
}

// Opens the keyboard and slides the box to 200 above the centre. MoveTo has a fixed target, so
// repeated taps do not push the box higher each time.
void RankScene::pushAttachWithIMEAction() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    nameField->attachWithIME();
    dialogBox->runAction(engine::MoveTo::create(0.2f, {size.width / 2, size.height / 2 + 200}));
}

// Closes the keyboard and slides the box back to the centre. With `close` set, the layer is hidden
// only after the slide and a rest, 0.2 + 0.2 = 0.4 s later, so the player sees the box return.
void RankScene::popAttachWithIMEAction(bool close) {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    nameField->detachWithIME();
    auto* move = engine::MoveTo::create(0.2f, {size.width / 2, size.height / 2});
    if (close) {
        dialogBox->runAction(engine::Sequence::create(move, engine::Delay::create(0.2f),
                                                      engine::CallFunc::create([this] { calcel_modify_callBack(); })));
    } else {
        dialogBox->runAction(move);
    }
}

void RankScene::calcel_modify_callBack() {
    dialogLayer->setVisible(false);
}

// A touch that reaches the layer itself puts the keyboard away but leaves the dialog open, and
// returning true claims that touch.
bool RankScene::onTouchBegan(engine::Touch*) {
    popAttachWithIMEAction(false);
    return true;
}

void RankScene::cancelCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (ended(type)) popAttachWithIMEAction(true);
}

void RankScene::pushAttachWithIME(engine::Ref*, engine::ui::TouchEventType type) {
    if (ended(type)) pushAttachWithIMEAction();
}

void RankScene::popAttachWithIME(engine::Ref*, engine::ui::TouchEventType type) {
    if (ended(type)) popAttachWithIMEAction(false);
}

void RankScene::sureCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (!ended(type)) return;
    const std::string text = nameField->getString();
    // An empty name is refused with the dialog left open, so the player can go on typing.
    if (text.empty()) {
        tovalin::common::showToast(Ln_EmptyNewName);
        return;
    }
    CGameBaseInfo::SendCmdForModifyName(text.c_str());
    // Passes false because the layer is hidden two lines below; the delayed hiding of the cancel
    // path is not needed.
    popAttachWithIMEAction(false);
    own.rename(text);
    dialogLayer->setVisible(false);
    // From here on customUpdate runs ten times a second and lets `own` decide when the rename
    // button goes.
    schedule([this](float dt) { customUpdate(dt); }, 0.1f, "rename-watch");
}

void RankScene::customUpdate(float) {
    own.dropRenameButtonOnceNamed();
}

void RankScene::onExit() {
    ns_common::forgetRankAnswers();
    engine::Scene* running = engine::Director::instance().getRunningScene();
    // The cast folds two tests into one: a negative tag such as -1 becomes a huge unsigned number
    // and fails, so only tags 0 to 3 bring the banner back. The null test comes first because
    // there may be no running scene.
    if (running && static_cast<unsigned>(running->getTag()) <= 3) TovalinAd::showBanner(1);
    Layer::onExit();
}
