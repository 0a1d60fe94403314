/*
 * Builds and runs one ranking page inside a bare scene that is reachable through a static pointer.
 * `createScene` makes the page first and configures it afterwards, so the widgets exist before the
 * key, category, hurdle and colours are known. Entering the page sends the query, and `update`
 * then polls a result list shared with the network code under a mutex until rows are drawn or the
 * wait runs out. A null `ListPanel` switches the ranking off, and a null `m_pNameField` switches
 * the rename dialog off. `m_own` links the header strip with the player's own row.
 */
#include "promotion/ComRankScene.h"

#include <cstring>
#include <mutex>

#include "BaseHelper.h"
#include "BaseScene.h"
#include "PubText.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "dialogs/CTextFieldNewTTF.h"
#include "input/KeyListener.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "promotion/PageTexts.h"
#include "scene/AtlasLabel.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"

namespace {

constexpr const char* kNumberAtlas = "ranking/ico_number_rank.png";
constexpr const char* kRowPicture = "ranking/ico_list_item_bg.png";
// The own row's picture; once it is found missing the ordinary row picture stands in for good.
const char* g_myRowPicture = "ranking/ico_list_myItem_bg.png";

bool ended(engine::ui::TouchEventType type) {
    return type == engine::ui::TouchEventType::Ended;
}

bool exists(const std::string& path) {
    return engine::Files::instance().exists(path);
}

using Handler = void (ComRankScene::*)(engine::Ref*, engine::ui::TouchEventType);

// The callback goes through a member pointer, so an override of a virtual handler in a derived
// page is still the one called. The lambda holds the page as a raw pointer, which suits widgets
// that live in the page's own tree.
void bind(engine::ui::Widget* widget, ComRankScene* page, Handler handler) {
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(
        [page, handler](engine::Ref* sender, engine::ui::TouchEventType type) { (page->*handler)(sender, type); });
}

/// A number drawn from the rank atlas when it is packaged, else in the system font.
engine::Node* number(int value, float fontSize, float atlasScale) {
    const std::string text = PUB_strformat("%d", value);
    // The atlas is tried in two steps, file first and then creation, and failure of either falls
    // through to the label. `atlasScale` affects only the atlas, while `fontSize` affects only the
    // label.
    if (exists(kNumberAtlas)) {
        if (engine::AtlasLabel* atlas = engine::AtlasLabel::create(text, kNumberAtlas, 30, 37, '0')) {
            atlas->setAnchorPoint({0.5f, 0.5f});
            atlas->setScale(atlasScale);
            return atlas;
        }
    }
    return engine::Label::create(text, fontSize);
}

}  // namespace

engine::Scene* ComRankScene::m_comRankScene = nullptr;

engine::Scene* ComRankScene::createScene(const char* rankKey, int category, int hurdle, Colour modifyNameScoreColour,
                                         Colour cursorColour) {
    // The static pointer is set while a page exists and cleared by the page's destructor, so a new
    // page with new arguments can be made only after the old one is destroyed.
    if (m_comRankScene) return m_comRankScene;
    CBaseScene* scene = CBaseScene::create();
    if (!scene) return nullptr;
    m_comRankScene = scene;
    ComRankScene* page = create();
    if (!page) {
        m_comRankScene = nullptr;
        return nullptr;
    }
    // `create` has already run `init` and `initUI` here, so these setters cannot influence how the
    // widgets were built. They must still come before the scene is entered, because `onEnter`
    // sends the query with the category and hurdle. The key is stored as a bare pointer, so its
    // string has to outlive the page.
    page->setRankKey(rankKey);
    page->setRankCaterogy(category);
    page->setRankHurdle(hurdle);
    page->setTag(kPageTag);
    page->setModifyNameScoreColor(modifyNameScoreColour);
    page->setCursorColor(cursorColour);
    scene->setTag(kSceneTag);
    scene->addChild(page);
    return m_comRankScene;
}

ComRankScene* ComRankScene::getInstance() {
    if (!m_comRankScene) {
        ENGINE_LOG("error scene is null");
        return nullptr;
    }
    // The cast gives null when no child carries the page tag, so callers must check the result
    // even while the scene exists.
    return dynamic_cast<ComRankScene*>(m_comRankScene->getChildByTag(kPageTag));
}

ComRankScene::~ComRankScene() {
    m_comRankScene = nullptr;
}

bool ComRankScene::init() {
    if (!Layer::init()) return false;
    engine::KeyListener* keys = engine::KeyListener::create();
    // The key handler is installed before `initUI`, which may give up early; the back key
    // therefore works on a page whose layout failed to load.
    keys->onKeyReleased = [this, keys](int key) { onKeyReleased(key, keys); };
    addKeyListener(keys);
    m_bInputAttached = false;
    m_nQueryResult = kNoQuery;
    m_bPolling = false;
    m_nUserId = CGameBaseInfo::GetGameFlag();
    m_own.rowName = nullptr;
    m_visibleSize = engine::Director::instance().getVisibleSize();
    initUI();
    return true;
}

void ComRankScene::initUI() {
    using engine::ui::LayoutReader;
    engine::ui::Widget* root = LayoutReader::load("ComRankScene.json");
    if (!root) return;
    addChild(root);
    if (auto* layout = dynamic_cast<engine::ui::Layout*>(root)) {
        layout->setBackgroundImage("ranking/ico_bg.png");
        // The ground also fills the borders of a frame that keeps the design's aspect; the rows stay put.
        layout->setFullScreenDrawing(true);
    }
    auto* back = LayoutReader::find<engine::ui::Button>(root, "btn_back");
    auto* strip = LayoutReader::find<engine::ui::Layout>(root, "StrPanel");
    ListPanel = LayoutReader::find<engine::ui::Layout>(root, "ListPanel");
    ModifyNamePanel = LayoutReader::find<engine::ui::Layout>(root, "ModifyNamePanel");
    // `btn_modifyName` is the one optional widget: it is left out of the check below and tested
    // again before it is bound.
    m_own.renameButton = LayoutReader::find<engine::ui::Button>(strip, "btn_modifyName");
    m_own.name = LayoutReader::find<engine::ui::Text>(strip, "lab_myName");
    m_own.rank = LayoutReader::find<engine::ui::Text>(strip, "lab_myRank");
    m_own.score = LayoutReader::find<engine::ui::Text>(strip, "lab_myScore");
    modify_dialog = LayoutReader::find<engine::ui::Layout>(ModifyNamePanel, "modify_dialog");
    auto* input = LayoutReader::find<engine::ui::Layout>(modify_dialog, "InputPanel");
    m_pInputPanel = input;
    btn_sure = LayoutReader::find<engine::ui::Button>(modify_dialog, "btn_sure");
    btn_cancel = LayoutReader::find<engine::ui::Button>(modify_dialog, "btn_cancel");
    if (!back || !strip || !ListPanel || !ModifyNamePanel || !m_own.name || !m_own.rank || !m_own.score ||
        !modify_dialog || !input || !btn_sure || !btn_cancel) {
        // A page without its widgets shows nothing and can still be left with the back key.
        ENGINE_ERROR("ComRankScene.json lacks widgets of the ranking page");
        // `showTotalRank` and `RecvResult` both test this pointer, so clearing it means no query
        // is sent and no row is drawn. `m_pNameField` is also still null at this point, which
        // makes the rename handlers return at once.
        ListPanel = nullptr;
        return;
    }

    const engine::Size box = input->getContentSize();
    // `m_cursorColour` still has its default here when the page comes from `createScene`; the
    // later `setCursorColor` call recolours the cursor.
    m_pNameField = TextFieldTTFWithCursor::createTestFieldTTFWithCursor("", "", 40, input, "ranking/ico_cursor.png",
                                                                        m_cursorColour);
    m_pNameField->setPosition(box.width / 2, box.height / 2);
    m_pNameField->setTextColor({0, 0, 0, 255});
    m_pNameField->setDimensions(box);
    m_pNameField->setHorizontalAlignment(engine::TextAlign::Center);
    input->addChild(m_pNameField, 5);
    // The rename dialog's dimming covers the borders of a frame that keeps the design's aspect as well.
    ModifyNamePanel->setFullScreenDrawing(true);
    ModifyNamePanel->setVisible(false);

    bind(back, this, &ComRankScene::rankBackCallback);
    if (m_own.renameButton) bind(m_own.renameButton, this, &ComRankScene::rankModifyNameCallback);
    bind(btn_sure, this, &ComRankScene::sureModifyNameCallback);
    bind(btn_cancel, this, &ComRankScene::cancelModifyNameCallback);
    bind(input, this, &ComRankScene::pushAttachWithIME);
    // A touch on the panel around the dialog only puts the keyboard away and lowers the dialog;
    // the dialog itself stays open. Hiding it takes the sure or cancel button.
    bind(ModifyNamePanel, this, &ComRankScene::popAttachWithIME);

    m_own.showAcceptedName();
}

void ComRankScene::onEnter() {
    Layer::onEnter();
    showTotalRank();
}

void ComRankScene::showTotalRank() {
    // `m_bPolling` is set only past this test, so `update` can reach `showNoRanking`, which uses
    // `ListPanel` unchecked, only when the panel exists.
    if (!ListPanel) return;
    showStatus(Ln_Rank_Loading);
    scheduleUpdate();
    m_bPolling = true;
    m_fWaited = 0;
    // This follows the polling setup because `showNoRanking` undoes all of it: it stops the
    // updates and resets the query result. Any result other than 0 or -1 is never read by
    // `RecvResult`, so such a query ends through the timeout in `update`.
    m_nQueryResult = CGameBaseInfo::SendCmdForGetMyPostion(m_nRankCategory, m_nRankHurdle, "rank");
    // With no score server the query goes nowhere: the page says so now rather than wait.
    if (!CNetOper::GetInstance()->commandInterface()) showNoRanking();
}

void ComRankScene::showStatus(const std::string& text) {
    ListPanel->removeAllChildren();
    // The own row's name label was a child of the rows just removed, so the pointer to it has to
    // go with them.
    m_own.rowName = nullptr;
    engine::Label* status = engine::Label::createWithFont(text, ns_common::pageFont(), 30);
    status->setMaxLineWidth(ListPanel->getContentSize().width - 80);
    status->setAlignment(engine::TextAlign::Center);
    status->setTextColor(m_userRow.name);
    status->setName("RankStatus");
    status->setPosition(m_visibleSize.width / 2, 355);
    ListPanel->addChild(status);
}

void ComRankScene::showNoRanking() {
    showStatus(ns_common::pageText(ns_common::PageText::NoRanking));
    m_bPolling = false;
    m_nQueryResult = kNoQuery;
    unscheduleUpdate();
}

void ComRankScene::update(float dt) {
    // The list is read before the clock is advanced, so an answer that arrives in the last frame
    // of the wait is still drawn instead of being replaced by the failure text.
    RecvResult();
    if (!m_bPolling) return;
    // A server that never answers ends in the page's failure state, as an absent one does.
    m_fWaited += dt;
    if (m_fWaited >= ns_common::kPageAnswerWait) showNoRanking();
}

void ComRankScene::RecvResult() {
    // -1: the query waits behind the request for a user id and is answered later through the same list, so it is
    // polled as well.
    if (m_nQueryResult != 0 && m_nQueryResult != -1) return;
    CNetOper* net = CNetOper::GetInstance();
    // The lock covers the test, the drawing and the clearing of the list, so the list cannot
    // change under the loop for any code that takes the same mutex. The early return below
    // releases it through the destructor.
    std::unique_lock<std::mutex> lock(net->m_mtxResult);
    if (net->m_lstMyPosition.empty() || !ListPanel) return;
    // The id may have come with the deferred query; the own row is found by it.
    if (m_nUserId == 0) m_nUserId = CGameBaseInfo::GetGameFlag();
    ListPanel->removeAllChildren();
    m_own.rowName = nullptr;
    int index = 0;
    for (const _cmd_res_my_position& record : net->m_lstMyPosition) getItem(index++, record);
    m_bPolling = false;
    m_nQueryResult = kNoQuery;
    unscheduleUpdate();
    // Clearing the list keeps the next query from taking these records for its own answer.
    net->m_lstMyPosition.clear();
    lock.unlock();
    // Records without a place draw no row; a list of nothing else would leave the page blank.
    if (ListPanel->getChildrenCount() == 0) showNoRanking();
}

void ComRankScene::getItem(int index, const _cmd_res_my_position& record) {
    // Places count from 1. A record below that is skipped, yet the caller has already advanced the
    // index for it.
    if (record.position < 1) return;
    if (!exists(g_myRowPicture)) g_myRowPicture = kRowPicture;
    const bool mine = record.user_id == m_nUserId;
    const RowColours& ink = mine ? m_myRow : m_userRow;
    engine::Sprite* row = engine::Sprite::create(mine ? g_myRowPicture : kRowPicture);
    if (!row) return;
    // All positions in the row derive from its picture. The height also sets the step between
    // rows, so the own and the ordinary picture need the same height for even spacing.
    const engine::Size size = row->getContentSize();
    const float w = size.width;
    const float h = size.height;
    const float s = static_cast<float>(m_nItemSpacing);
    const float top = ListPanel->getContentSize().height;
    // Rows run downwards from the panel's top, with one spacing above the first. With a panel 800
    // high, rows 100 high and a spacing of 20, row 0 is centred at 800 - 70 = 730 and row 1 at 730
    // - 120 = 610.
    row->setPosition(m_visibleSize.width / 2, top - (s + h / 2) - index * (h + s));
    // Column centres lie at one, three and five sixths of the width, cut to whole units: a row 640
    // wide gives 106, 320 and 533.
    const float columns[] = {static_cast<float>(static_cast<int>(w / 6)),
                             static_cast<float>(static_cast<int>(w * 3 / 6)),
                             static_cast<float>(static_cast<int>(w * 5 / 6))};

    engine::Node* rank = nullptr;
    const std::string medal = PUB_strformat("ranking/ico_no_%d.png", record.position);
    if (record.position <= 3 && exists(medal)) {
        // A medal keeps its own colours: tinting it with the rank colour (black unless set) would blot it out.
        rank = engine::Sprite::create(medal);
    } else {
        rank = number(record.position, 34, 1.0f);
        rank->setColor(ink.rank);
    }
    if (rank) {
        rank->setPosition(columns[0], h / 2);
        row->addChild(rank);
    }

    // The name is a fixed array that may be filled to its last byte without a terminator;
    // `strnlen` stops the read at the array's end.
    const std::string name(record.name, strnlen(record.name, sizeof record.name));
    engine::Label* nameLabel = engine::Label::create(name, 32);
    // 160 wide as the column allows; tall enough for a line with descenders, centred on the row like its numbers.
    nameLabel->setDimensions(160, 46);
    nameLabel->setAlignment(engine::TextAlign::Center, engine::TextVAlign::Center);
    nameLabel->setTextColor(ink.name);
    nameLabel->setPosition(columns[1], h / 2);
    row->addChild(nameLabel);

    engine::Node* score = number(record.value, 32, 0.8f);
    score->setColor(ink.score);
    score->setPosition(columns[2], h / 2);
    row->addChild(score);

    // `m_own` receives the label itself besides the values, so code that removes the rows must
    // also reset `m_own.rowName`, as `showStatus` and `RecvResult` do.
    if (mine) m_own.showOwnRow(name, record.position, record.value, nameLabel);
    ListPanel->addChild(row);
}

void ComRankScene::setCursorColor(Colour c) {
    m_cursorColour = c;
    // There is no panel when the layout failed to load; the colour is then only stored. Otherwise
    // every sprite directly in the input panel is tinted, so a sprite added there for another
    // purpose would change colour too.
    if (!m_pInputPanel) return;
    // The field keeps its cursor beside it in the input panel.
    for (engine::Node* child : m_pInputPanel->getChildren()) {
        if (auto* cursor = dynamic_cast<engine::Sprite*>(child)) cursor->setColor(c);
    }
}

void ComRankScene::setUserItemColor(Colour c) {
    m_userRow = {c, c, c};
}

void ComRankScene::setMyItemColor(Colour c) {
    m_myRow = {c, c, c};
}

void ComRankScene::rankBackCallback(engine::Ref*, TouchType type) {
    if (ended(type)) engine::Director::instance().popScene();
}

void ComRankScene::onKeyReleased(int keyCode, engine::KeyListener*) {
    if (keyCode == engine::kKeyBack || keyCode == engine::kKeyBackspace) engine::Director::instance().popScene();
}

void ComRankScene::rankModifyNameCallback(engine::Ref*, TouchType type) {
    if (!ended(type) || !m_pNameField) return;
    ModifyNamePanel->setVisible(true);
    pushAttachWithIMEAction();
}

void ComRankScene::pushAttachWithIME(engine::Ref*, TouchType type) {
    if (ended(type)) pushAttachWithIMEAction();
}

void ComRankScene::popAttachWithIME(engine::Ref*, TouchType type) {
    if (ended(type)) popAttachWithIMEAction(false);
}

void ComRankScene::cancelModifyNameCallback(engine::Ref*, TouchType type) {
    if (ended(type)) popAttachWithIMEAction(true);
}

void ComRankScene::pushAttachWithIMEAction() {
    if (!m_pNameField) return;
    m_bInputAttached = true;
    m_pNameField->attachWithIME();
    // The dialog rises by half its own height to make room for the keyboard. In a 720 by 1280
    // view, a dialog 400 high moves its position to (360, 840).
    const float lift = modify_dialog->getContentSize().height / 2;
    // This also cancels a hide still pending from `popAttachWithIMEAction`; without it, a dialog
    // reopened within that 0.4 seconds would vanish again.
    modify_dialog->stopAllActions();
    modify_dialog->runAction(engine::MoveTo::create(0.2f, {m_visibleSize.width / 2, m_visibleSize.height / 2 + lift}));
}

void ComRankScene::popAttachWithIMEAction(bool hide) {
    if (!m_pNameField) return;
    m_bInputAttached = false;
    m_pNameField->detachWithIME();
    auto* move = engine::MoveTo::create(0.2f, {m_visibleSize.width / 2, m_visibleSize.height / 2});
    modify_dialog->stopAllActions();
    // Hiding waits for the 0.2 second slide and a further 0.2 second pause, so the panel
    // disappears 0.4 seconds after the button is released.
    if (hide) {
        modify_dialog->runAction(engine::Sequence::create(
            move, engine::Delay::create(0.2f), engine::CallFunc::create([this] { calcel_modify_callBack(); })));
    } else {
        modify_dialog->runAction(move);
    }
}

void ComRankScene::calcel_modify_callBack() {
    ModifyNamePanel->setVisible(false);
}

void ComRankScene::sureModifyNameCallback(engine::Ref*, TouchType type) {
    if (!ended(type) || !m_pNameField) return;
    const std::string text = m_pNameField->getString();
    // An empty name sends nothing and leaves the dialog open for another try.
    if (text.empty()) {
        tovalin::common::showToast(Ln_Rank_EmptyNewName);
        return;
    }
    CGameBaseInfo::SendCmdForModifyName(text.c_str());
    popAttachWithIMEAction(true);
    m_own.rename(text);
    // From here on `customUpdate` asks `m_own` every 0.1 seconds whether the rename button can go,
    // since sending the command does not wait for its outcome.
    schedule([this](float dt) { customUpdate(dt); }, 0.1f, "rename-watch");
}

void ComRankScene::customUpdate(float) {
    m_own.dropRenameButtonOnceNamed();
}

void ComRankScene::onExit() {
    ns_common::forgetRankAnswers();
    Layer::onExit();
}
