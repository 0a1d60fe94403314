// The hub's remote source: the daily request per category, the thumbnail grid with its ticks, the counts and the
// one-tap download, the load-more picture, the category tips and the worker's results.
#include <algorithm>

#include "BaseHelper.h"
#include "ColouringSupport.h"
#include "PubText.h"
#include "PubTime.h"
#include "actions/Actions.h"
#include "catalogue/CNetCmdHandle.h"
#include "dialogs/CTipMsgboxLayer.h"
#include "dialogs/DialogKit.h"
#include "glue/PubGlue.h"
#include "hub/CCategoryLayer.h"
#include "hub/CLayoutWithData.h"
#include "hub/PictureDownloads.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"
#include "ui/TextAtlas.h"

namespace {

// A tick's visibility is the sole record that a cell is selected; the grid builder, the toggle,
// the count and the download all find it by this name.
constexpr const char* kTickName = "DuiIconName";
constexpr float kRemoteCell = 360;
constexpr unsigned kRefreshMs = 8000;
// Why the grid is being built. After kSentNow an empty grid shows a spinner, since an answer is
// due; the other two show the no-update notice. Only kAfterResult checks the server's ids to
// decide whether more can be loaded.
enum Mark : int { kNothingSent = 0, kSentNow = 1, kAfterResult = 2 };

// A worker result can arrive while another scene, or none, is running. CCategoryScene::init sets
// the name compared here.
bool hubRunning() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene && scene->getName() == "CategorySceneName";
}

}  // namespace

// A category with no entry counts as complete, so it gets no badge. One unrecorded id is enough
// for false: with ids 5, 0 and 9 and a record for 5 alone, 0 is passed over and 9 decides.
bool CCategoryLayer::IsDownAll(int category) {
    CNetCmdHandle* worker = CNetCmdHandle::getInstance();
    // Held until return, because `found` points into the worker's own map.
    std::lock_guard lock(worker->mutex());
    auto found = worker->localIds().find(category);
    if (found == worker->localIds().end()) return true;
    for (const IMAGE_IDS& entry : found->second) {
        if (entry.value == 0) continue;
        bool recorded = std::any_of(g_vctVuskPicAttachInfo.begin(), g_vctVuskPicAttachInfo.end(),
                                    [&](const _vusk_pic_attach& r) { return r.id == entry.value; });
        if (!recorded) return false;
    }
    return true;
}

void CCategoryLayer::OpenRemoteSource() {
    // Drops refreshes still due from an earlier visit; the grid is built from the files on disk
    // just below anyway.
    std::fill(std::begin(m_requestTicks), std::end(m_requestTicks), 0u);
    bool sent = SendNetPicCmd();
    CreateNetPicScrollview(m_remoteCategory, sent ? kSentNow : kNothingSent);
    SetCategoryScrollviewLightBy(m_remoteCategory);
    ShowCategoryTips();
}

// Expects m_remoteCategory to equal `category` already: the request and the grid's filter read the
// member, while the argument picks the lit button, the badge and the server ids.
void CCategoryLayer::ChangeRemoteCategory(int category) {
    bool sent = SendNetPicCmd();
    CreateNetPicScrollview(category, sent ? kSentNow : kNothingSent);
    SetCategoryScrollviewLightBy(category);
    for (auto* button : m_categoryButtons) {
        // Opening a category uses up its badge. The stored flag returns to 0 with it, or
        // ShowCategoryTips would put the badge back.
        if (button && button->getTag() == category && button->getChildByName("UpdateTip")) {
            button->removeChildByName("UpdateTip");
            engine::KeyValueStore::instance().setInt(PUB_strformat("NetPicTip_%d", category), 0);
        }
    }
}

// A badge needs a non-zero stored flag, a category other than the open one and at least one id
// without a record. Buttons are matched to categories by tag.
void CCategoryLayer::ShowCategoryTips() {
    auto& store = engine::KeyValueStore::instance();
    for (auto* button : m_categoryButtons) {
        if (!button) continue;
        int k = button->getTag();
        std::string key = PUB_strformat("NetPicTip_%d", k);
        if (store.getInt(key, 0) == 0) {
            button->removeChildByName("UpdateTip");
        } else if (k == m_remoteCategory) {
            store.setInt(key, 1);
        } else if (!IsDownAll(k)) {
            // CleanNetPicTip only hides badges, so one may still be here; showing it again avoids
            // stacking a second.
            engine::Node* tip = button->getChildByName("UpdateTip");
            if (!tip) {
                if (engine::Sprite* badge = engine::Sprite::create("choose/TipNew.png")) {
                    badge->setPosition(85, 85);
                    badge->setScale(0.9f);
                    button->addChild(badge, 1, "UpdateTip");
                }
            } else {
                tip->setVisible(true);
            }
        } else {
            button->removeChildByName("UpdateTip");
        }
    }
}

void CCategoryLayer::CleanNetPicTip() {
    // The badges speak of the server's pictures; the other sources keep them for the next visit.
    for (auto* button : m_categoryButtons) {
        if (engine::Node* tip = button ? button->getChildByName("UpdateTip") : nullptr) tip->setVisible(false);
    }
}

// Asks the worker for the open category at most once a day and tells the caller whether it did. A
// stored time of 0 means it was never asked. The time is kept per category, so switching category
// can still send.
bool CCategoryLayer::SendNetPicCmd() {
    auto& store = engine::KeyValueStore::instance();
    std::string key = PUB_strformat("VuskNetPicCmd_%d", m_remoteCategory);
    long last = store.getInt(key, 0);
    long now = static_cast<long>(PUB_GetCurrentTime());
    if (last != 0 && PUB_TimeIntervalDay(last, now) == 0) return false;
    CreateProcessSprite(true);
    CNetCmdHandle::getInstance()->PushCmd({m_remoteCategory});
    // Stamped on sending, not on an answer, so reopening the category the same day sends nothing
    // more; the load-more picture is the way to ask again.
    store.setInt(key, static_cast<int>(now));
    return true;
}

// At most one spinner exists, so the old one goes first. With `forever` it turns until
// RemoveProcessSprite is called; otherwise it makes two turns in 3 seconds and removes itself.
// While it is up, ToggleNetPic ignores taps.
void CCategoryLayer::CreateProcessSprite(bool forever) {
    RemoveProcessSprite();
    engine::Size v = engine::Director::instance().getVisibleSize();
    m_requestSpinner = engine::Sprite::create("choose/process.png");
    if (!m_requestSpinner) return;
    m_requestSpinner->setPosition(v.width / 2, v.height * 0.55f);
    addChild(m_requestSpinner, 11);
    if (forever) {
        m_requestSpinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.5f, -360)));
    } else {
        m_requestSpinner->runAction(engine::Sequence::create(
            engine::RotateBy::create(3, -720), engine::CallFunc::create([this] { RemoveProcessSprite(); })));
    }
}

void CCategoryLayer::RemoveProcessSprite() {
    if (m_requestSpinner) {
        m_requestSpinner->removeFromParent();
        m_requestSpinner = nullptr;
    }
}

// Takes down everything the remote source adds beside its list. Each pointer is cleared along with
// its node, because later code tests these members for null before using them.
void CCategoryLayer::RemoveNetPicAbout() {
    if (m_remoteBar) m_remoteBar->removeFromParent();
    if (m_more) m_more->removeFromParent();
    if (m_noUpdate) m_noUpdate->removeFromParent();
    m_remoteBar = nullptr;
    m_more = nullptr;
    m_noUpdate = nullptr;
    RemoveProcessSprite();
}

void CCategoryLayer::CreateNoUpdateSprite() {
    if (m_noUpdate) return;
    engine::Size v = engine::Director::instance().getVisibleSize();
    m_noUpdate = engine::Sprite::create("choose/NoUpdateDecs.png");
    if (!m_noUpdate) return;
    m_noUpdate->setPosition(v.width / 2, v.height * 0.55f);
    addChild(m_noUpdate, 12);
}

void CCategoryLayer::CreateShowMoreImg(bool more) {
    if (m_more) m_more->removeFromParent();
    m_more = engine::ui::ImageView::create(more ? "choose/LoadMore.png" : "choose/NoLoadMore.png");
    if (!m_more) return;
    engine::Size s = m_more->getContentSize();
    // Half the picture's own size puts its left edge on the screen's edge and its bottom at 116,
    // whatever the size of the two images.
    m_more->setPosition(s.width / 2, s.height / 2 + 116);
    if (more) {
        m_more->setTouchEnabled(true);
        m_more->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType t) {
            if (t == engine::ui::TouchEventType::Ended) TouchEventLoadMore();
        });
    }
    addChild(m_more, 10);
}

// Rebuilds the whole remote page from what is on disk: list, cells, count bar, notice and
// load-more picture. New cells start unticked, so any selection is lost on each call.
void CCategoryLayer::CreateNetPicScrollview(int category, int mark) {
    // The name is the value of kRemote; UpdateScrollviewCb looks the list up by it to check that
    // the remote page is still shown.
    newList("120", 880, 216);

    m_shownRemote.clear();
    for (const IMAGES_INFO& record : CNetCmdHandle::getInstance()->known()) {
        if (record.type != m_remoteCategory) continue;
        bool packaged = std::any_of(g_vctVuskLocalPicInfo.begin(), g_vctVuskLocalPicInfo.end(),
                                    [&](const auto* p) { return p->id == record.pictureId && p->type == record.type; });
        // A cell needs its thumbnail on disk. Once the full picture is there too, it has been
        // downloaded and leaves this list.
        if (packaged || !engine::Files::isFile(GetRemoteLitPicPath(record.type, record.pictureId)) ||
            engine::Files::isFile(GetRemoteOriginalPicPath(record.type, record.pictureId))) {
            continue;
        }
        m_shownRemote.push_back(record);
    }
    std::sort(m_shownRemote.begin(), m_shownRemote.end(), vusk_imginfo_cmp);
    CreateInner();

    if (m_shownRemote.empty()) {
        // Must come before the notice and the spinner are made, since it removes both. That
        // includes the spinner SendNetPicCmd has just put up, hence the new one for kSentNow.
        RemoveNetPicAbout();
        if (mark != kSentNow) CreateNoUpdateSprite();
        if (mark == kSentNow) CreateProcessSprite(true);
    } else {
        CreateNetPicAboutLayout();
        if (m_noUpdate) {
            m_noUpdate->removeFromParent();
            m_noUpdate = nullptr;
        }
    }
    // Before an answer has come, more is assumed. After one, there is more only if some server id
    // has no thumbnail file yet; a category without server ids has none.
    bool more = true;
    if (mark == kAfterResult) {
        CNetCmdHandle* worker = CNetCmdHandle::getInstance();
        std::lock_guard lock(worker->mutex());
        auto found = worker->serverIds().find(category);
        more = found != worker->serverIds().end() &&
               std::any_of(found->second.begin(), found->second.end(), [&](const IMAGE_IDS& id) {
                   return !engine::Files::isFile(GetRemoteLitPicPath(category, id.value));
               });
    }
    CreateShowMoreImg(more);
}

void CCategoryLayer::CreateInner() {
    if (!m_list) return;
    m_list->removeAllChildren();
    engine::Size v = engine::Director::instance().getVisibleSize();
    // Rounded up, so an odd last picture gets its own row: 5 pictures make 3 rows and an inner
    // height of 1080. One row needs only 360, but the inner height stays at 880, the height of the
    // list.
    int rows = (static_cast<int>(m_shownRemote.size()) + 1) / 2;
    float inner = std::max(rows * kRemoteCell, 880.f);
    m_list->setInnerContainerSize({v.width, inner});
    for (int i = 0; i < static_cast<int>(m_shownRemote.size()); ++i) {
        const IMAGES_INFO& record = m_shownRemote[i];
        CLayoutWithData* cell = CLayoutWithData::create();
        cell->remote = record;
        cell->info = {record.pictureId, record.type, record.price, 1};
        cell->setContentSize({kRemoteCell, kRemoteCell});
        // Positions count from the bottom, so rows are laid down from the top edge. With an inner
        // height of 1080, cells 0 and 1 stand at 720 and cell 4 at 0; with 880 a single row stands
        // at 520.
        cell->setPosition(i % 2 == 0 ? 0 : kRemoteCell, inner - (i / 2 + 1) * kRemoteCell);
        cell->setTouchEnabled(true);
        cell->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType t) { TouchEventLayoutNetPic(sender, t); });
        if (engine::Sprite* frame = engine::Sprite::create("choose/fm.png")) {
            frame->setPosition(kRemoteCell / 2, kRemoteCell / 2);
            cell->addChild(frame, 1);
        }
        if (auto* thumb = engine::ui::ImageView::create(GetRemoteLitPicPath(record.type, record.pictureId))) {
            thumb->setPosition(176.5f, 208);
            thumb->setScale(1.35f);
            // The thumbnail takes touches itself, so it has its own listener, which reaches the
            // cell through the parent. It must therefore stay a direct child of the cell.
            thumb->setTouchEnabled(true);
            thumb->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::TouchEventType t) { TouchEventImgNetPic(sender, t); });
            cell->addChild(thumb, 2);
        }
        if (engine::Sprite* box = engine::Sprite::create("choose/kongkuang.png")) {
            box->setPosition(60, 40);
            cell->addChild(box, 3);
        }
        if (engine::Sprite* tick = engine::Sprite::create("choose/dui.png")) {
            tick->setPosition(63, 40);
            tick->setVisible(false);
            cell->addChild(tick, 3, kTickName);
        }
        m_list->addChild(cell);
    }
}

void CCategoryLayer::CreateNetPicAboutLayout() {
    if (m_remoteBar) m_remoteBar->removeFromParent();
    m_remoteBar = engine::ui::Layout::create();
    m_remoteBar->setBackgroundImage("choose/SelectCount.png");
    m_remoteBar->setContentSize(m_remoteBar->getBackgroundImageSize());
    m_remoteBar->setPosition(0, 1090);
    addChild(m_remoteBar, 30);
    float h = m_remoteBar->getContentSize().height;
    int code = ns_common::languageCode();
    struct Place {
        float total, selected, button, lift;
    };
    // Horizontal places for the two numbers and the button by language code. Only the button uses
    // `lift`: code 3 puts it at 610, 10 above the middle, while both numbers stay 5 above it.
    Place place = code == 1   ? Place{224, 425, 580, 5}
                  : code == 2 ? Place{402, 316, 580, 5}
                  : code == 3 ? Place{219, 483, 610, 10}
                              : Place{402, 316, 580, 10};
    if (auto* total = engine::ui::TextAtlas::create(std::to_string(m_shownRemote.size()), "choose/TotalNumber.png", 14,
                                                    22, '0')) {
        total->setPosition(place.total, h / 2 + 5);
        total->setName("TotalTextName");
        m_remoteBar->addChild(total, 9);
    }
    // Starts at 0 because the bar is made right after fresh cells, none of them ticked.
    // UpdateRemoteCounts later finds both numbers by name.
    if (auto* selected = engine::ui::TextAtlas::create("0", "choose/SelectNumber.png", 14, 22, '0')) {
        selected->setPosition(place.selected, h / 2 + 5);
        selected->setName("SelectTextName");
        m_remoteBar->addChild(selected, 9);
    }
    ns_common::addButton(m_remoteBar, "choose/yijianxiazai.png", {place.button, h / 2 + place.lift}, 0, 9,
                         [this](int) { TouchEventDownBigPic(); });
}

// Counts visible ticks in the list itself, so no separate counter can drift from what the player
// sees. A cell whose tick image could not be made is not counted.
int CCategoryLayer::CalcSelectNetPic() const {
    int count = 0;
    if (!m_list) return 0;
    for (engine::Node* node : m_list->getChildren()) {
        engine::Node* tick = node->getChildByName(kTickName);
        if (tick && tick->isVisible()) ++count;
    }
    return count;
}

void CCategoryLayer::UpdateRemoteCounts() {
    if (!m_remoteBar) return;
    if (auto* total = dynamic_cast<engine::ui::TextAtlas*>(m_remoteBar->getChildByName("TotalTextName"))) {
        total->setString(std::to_string(m_shownRemote.size()));
    }
    if (auto* selected = dynamic_cast<engine::ui::TextAtlas*>(m_remoteBar->getChildByName("SelectTextName"))) {
        selected->setString(std::to_string(CalcSelectNetPic()));
    }
}

void CCategoryLayer::TouchEventLayoutNetPic(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    if (auto* cell = dynamic_cast<CLayoutWithData*>(sender)) ToggleNetPic(cell);
}

void CCategoryLayer::TouchEventImgNetPic(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    auto* thumb = dynamic_cast<engine::Node*>(sender);
    if (auto* cell = thumb ? dynamic_cast<CLayoutWithData*>(thumb->getParent()) : nullptr) ToggleNetPic(cell);
}

void CCategoryLayer::RemoveShowMorImg() {
    if (m_more) m_more->removeFromParent();
    m_more = nullptr;
}

void CCategoryLayer::ToggleNetPic(CLayoutWithData* cell) {
    // Ticks are frozen while a request or download shows its spinner.
    if (m_requestSpinner) return;
    if (engine::Node* tick = cell->getChildByName(kTickName)) tick->setVisible(!tick->isVisible());
    UpdateRemoteCounts();
}

// Skips the once-a-day check and leaves its stamp alone. The spinner ends after 3 seconds even if
// no result arrives.
void CCategoryLayer::TouchEventLoadMore() {
    CreateProcessSprite(false);
    CNetCmdHandle::getInstance()->PushCmd({m_remoteCategory});
}

void CCategoryLayer::TouchEventDownBigPic() {
    if (CalcSelectNetPic() == 0) {
        tovalin::common::showToast(ns_common::byLanguage(ns_common::languageCode(), "没有选中任何图片",
                                                         "どんな写真も选ばれなかって", "Did not select any pictures"));
        return;
    }
    if (tovalin::common::isWifiNetwork()) {
        DownloadCb();
        return;
    }
    // Off wifi the player confirms first. The box hangs on the parent, not on this layer, so its
    // callback is bound to this layer through whileAlive.
    auto* box = CTipMsgboxLayer::create("Tip/bg.png", "Tip/title.png", "Tip/wifi_down/content.png",
                                        "Tip/wifi_down/ok.png", "Tip/wifi_down/cancel.png",
                                        engine::whileAlive(this, [this](engine::Node*, int) { DownloadCb(); }));
    if (box && getParent()) getParent()->addChild(box, 9);
}

void CCategoryLayer::DownloadCb() {
    CreateProcessSprite(true);
    if (!m_list) return;
    for (engine::Node* node : m_list->getChildren()) {
        auto* cell = dynamic_cast<CLayoutWithData*>(node);
        engine::Node* tick = cell ? cell->getChildByName(kTickName) : nullptr;
        if (!tick || !tick->isVisible()) continue;
        int type = cell->remote.type;
        // Starts the wait that update() ends. Each ticked cell stamps its type again, so the wait
        // runs from the last one started; the range check matches the array's eight entries.
        if (type >= 0 && type < 8) m_requestTicks[type] = static_cast<unsigned>(PUB_GetTickCount());
        PictureDownloads::start(cell->remote);
    }
}

// Refreshes the grid once, some time after a download began, so that pictures now on disk drop
// out. Only the open category is looked at; another one's stamp waits until it is opened. A stamp
// of 0 means nothing is due.
void CCategoryLayer::update(float) {
    if (m_source != kRemote || m_remoteCategory < 0 || m_remoteCategory >= 8) return;
    unsigned& tick = m_requestTicks[m_remoteCategory];
    if (tick == 0) return;
    unsigned now = static_cast<unsigned>(PUB_GetTickCount());
    // With a stamp of 10000 nothing happens up to 18000, and the grid is rebuilt from 18001 on.
    // The unsigned difference stays right when the counter wraps.
    if (now - tick <= kRefreshMs) return;
    // A picture still downloading has no full file yet, so it is listed again, unticked.
    CreateNetPicScrollview(m_remoteCategory, kNothingSent);
    RemoveProcessSprite();
    tick = 0;
}

void CCategoryLayer::UpdateScrollviewCb(const IMAGES_INFO& info, int status) {
    if (!hubRunning()) return;
    RemoveProcessSprite();
    // The player may have changed source since the request. The spinner is gone by now in either
    // case, but the page is touched only while the remote list is the one shown.
    if (m_source != kRemote || !m_list || getChildByName("120") != m_list) return;
    switch (status) {
        case CNetCmdHandle::NoIds:
            // With pictures already listed, an answer without ids changes nothing; only an empty
            // page swaps its bar for the notice.
            if (m_shownRemote.empty()) {
                CreateNoUpdateSprite();
                if (m_remoteBar) {
                    m_remoteBar->removeFromParent();
                    m_remoteBar = nullptr;
                }
                CreateShowMoreImg(false);
            }
            return;
        case CNetCmdHandle::NothingNew:
            CreateShowMoreImg(false);
            if (m_noUpdate) {
                m_noUpdate->removeFromParent();
                m_noUpdate = nullptr;
            }
            break;
        case CNetCmdHandle::ThumbSaved:
            m_shownRemote.push_back(info);
            if (info.type != m_remoteCategory) return;
            break;
        default:
            break;
    }
    // Refills the list from the worker's known records, then lets the server ids choose the
    // load-more picture.
    CreateNetPicScrollview(m_remoteCategory, kAfterResult);
    UpdateRemoteCounts();
}
