/*
 * Runs the colouring book's hub, where packaged pictures, remote pictures and saved works share
 * one category strip and one list slot. The builders fill a list with cells that have frames but
 * no pictures; loadOnScreen then loads pictures for the cells in view, and LoadsFinished runs
 * another pass if the list moved meanwhile. Relisting therefore goes in a fixed order: build,
 * restore the position, load. Scroll positions live in a map shared by all hubs, the chosen source
 * and categories in the key-value store. The spinner doubles as the sign that loads are running.
 */
#include "hub/CCategoryLayer.h"

#include <algorithm>
#include <cmath>

#include "BaseHelper.h"
#include "ColouringJoin.h"
#include "ColouringSupport.h"
#include "PubText.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "canvas/DrawPicScene.h"
#include "catalogue/CNetCmdHandle.h"
#include "dialogs/CTipMsgboxLayer.h"
#include "dialogs/DialogKit.h"
#include "dialogs/GameReputationLayer.h"
#include "glue/PubGlue.h"
#include "hub/CLayoutWithData.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/ScrollView.h"

namespace {

// A row of the source and category tables: the value and the button's plain and chosen pictures.
struct _cate_info {
    // Doubles as the button's tag or captured value, which is how the tap handlers learn which
    // source or category was meant.
    int type;
    const char* image;
    const char* selected;
};
// lightSourceButtons pairs this table with m_sourceButtons by index, so both must keep the same
// order and length.
constexpr _cate_info kSources[] = {{CCategoryLayer::kPackaged, "choose/tuse.png", "choose/tuse_1.png"},
                                   {CCategoryLayer::kRemote, "choose/remote_pic.png", "choose/remote_pic_1.png"},
                                   {CCategoryLayer::kWorks, "choose/zuopinji.png", "choose/zuopinji_1.png"}};
// Paired by index with m_categoryButtons; the types are the category numbers that the picture
// tables and the store use.
constexpr _cate_info kCategoryRows[] = {{1, "choose/flower.png", "choose/flower_sel.png"},
                                        {2, "choose/people.png", "choose/people_sel.png"},
                                        {3, "choose/house.png", "choose/house_sel.png"},
                                        {4, "choose/animal.png", "choose/animal_sel.png"}};

// The hub's scene has to carry this name: hubRunning compares against it, and without a match the
// load callbacks drop their pictures.
constexpr const char* kSceneName = "CategorySceneName";
constexpr const char* kLoadActName = "LoadAct";
// Also the bottom edge of both lists, which start right above the strip.
constexpr float kStripHeight = 136;
// The scales fit a picture 720 wide to its cell: 720 * 0.375 is 270, the size given to the empty
// image, and 720 * 0.652 is about 470 for a saved work.
constexpr float kPictureScale = 0.375f;
constexpr float kWorkScale = 0.652f;

// List positions survive the hub, so that a visit to the canvas comes back to the same place.
std::map<int, engine::Vec2>& positions() {
    // Lists are filed under source plus category and the strip under the source alone. The source
    // values must lie far enough apart that no two of these sums meet, or one list would open at
    // another's place.
    static std::map<int, engine::Vec2> memory;
    return memory;
}

// Loads can end after the canvas has replaced the hub; their callbacks ask here before they touch
// a cell.
bool hubRunning() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene && scene->getName() == kSceneName;
}

int language() {
    return ns_common::languageCode();
}

std::string emptyWorksText() {
    return ns_common::byLanguage(language(), "分类中没有收藏作品，请您去其他分类看看",
                                 "収蔵作品がありませんが、他の分類をお調べください",
                                 "There is no collection of works, please go to other categories to see");
}

std::string datePrefix() {
    return ns_common::byLanguage(language(), "收藏时间", "収蔵時間", "Collection time");
}

// Pictures of the list being left are neither waited for nor kept.
void dropPictures() {
    // Waiting loads are dropped before the cache is emptied, so that they do not fill it again
    // with pictures of the old list.
    auto& cache = engine::TextureCache::instance();
    cache.dropPendingLoads();
    cache.clear();
}

}  // namespace

void CCategoryLayer::forgetPositions() {
    positions().clear();
}

// Mode 0 opens the packaged pictures on category 1, mode 2 opens them on the remembered category,
// and mode 1 opens the saved works. Another value builds neither strip nor list, which is why
// later methods check m_strip and m_list for null.
bool CCategoryLayer::init(int mode, bool) {
    if (!engine::Layer::init()) return false;
    setName("CategoryLayerName");
    CNetCmdHandle* worker = CNetCmdHandle::getInstance();
    worker->init();
    // The worker is a shared instance that can outlive this layer, hence the whileAlive wrapper
    // around the callback.
    worker->SetRecvCallBack(
        engine::whileAlive(this, [this](const IMAGES_INFO& info, int status) { UpdateScrollviewCb(info, status); }));
    engine::Size v = engine::Director::instance().getVisibleSize();
    if (engine::Sprite* bg = engine::Sprite::create("choose/bg.png")) {
        bg->setPosition(v.width / 2, v.height / 2);
        bg->setFullScreenDrawing(true);
        addChild(bg, 0);
    }
    if (engine::Sprite* top = engine::Sprite::create("choose/Top.png")) {
        top->setPosition(v.width / 2, v.height - top->getContentSize().height / 2);
        // The bar runs on over the borders of a frame that keeps the design's aspect, as the ground does.
        top->setFullScreenDrawing(true);
        addChild(top, 0);
    }
    if (auto* back = ns_common::addButton(this, "choose/back.png", {0, 1220}, 0, 1, [](int) {
            dropPictures();
            VuskPlaySound();
            colouring::goHome();
        })) {
        // Can be set only once the button's width is known: a button 80 wide gets x = 50, which
        // leaves 10 free at the screen's left edge when it is centred on its position.
        back->setPositionX(back->getContentSize().width / 2 + 10);
    }

    auto& store = engine::KeyValueStore::instance();
    m_packagedCategory = store.getInt("choose_pic_type", 1);
    m_remoteCategory = store.getInt("choose_netpic_type", 1);
    m_worksCategory = store.getInt("choose_myworks_type", 1);
    m_source = kPackaged;
    // TouchEventItem compares a tapped source with this stored value and not with m_source, so the
    // two have to change together.
    store.setInt("choose_item_type", kPackaged);
    float x = 200;
    for (const _cate_info& row : kSources) {
        auto* button = ns_common::addButton(this, row.image, {x, v.height - 60}, row.type, 9,
                                            [this](int tag) { TouchEventItem(tag); });
        // A button that failed to load is kept as null, so that the indexes still match kSources;
        // x then stays put and the next button takes the place.
        m_sourceButtons.push_back(button);
        if (button) x += button->getContentSize().width + 15;
    }

    {
        // The tables refilled here are globals, and the list building further down reads them, so
        // the lock covers both.
        std::lock_guard lock(g_mtxAttachInfo);
        g_vctVuskPicAttachInfo.clear();
        ReadPicAttach(g_vctVuskPicAttachInfo);
        // The table holds raw pointers to rows it owns. They are freed before the file is read
        // again, or the old rows would leak or appear twice.
        FreeVuskCateJson(g_vctVuskLocalPicInfo);
        LoadVuskCateJson("choose/VuskLocalPic.json", g_vctVuskLocalPicInfo);
        // Comes after both loads: it skips rows that are already in the local table and looks in
        // the attach records for unlocked pictures.
        AddHisPicInfo();
        if (mode == 0) {
            m_packagedCategory = m_remoteCategory = 1;
            store.setInt("choose_pic_type", 1);
            store.setInt("choose_netpic_type", 1);
        }
        if (mode == 0 || mode == 2) {
            CreateCategoryScrollViewBy(m_packagedCategory);
            // Needed after the strip is built: it sets the buttons' final places and the chosen
            // picture, which the builder leaves plain.
            SetCategoryScrollviewLightBy(m_packagedCategory);
            CreatePicScrollViewBy(m_packagedCategory, true);
            AfterRestorePos();
        } else if (mode == 1) {
            m_source = kWorks;
            store.setInt("choose_item_type", kWorks);
            CreateCategoryScrollViewBy(m_worksCategory);
            SetCategoryScrollviewLightBy(m_worksCategory);
            CreateMyworksScrollview(m_worksCategory);
            AfterRestoreMyworkPos();
        }
        lightSourceButtons();
        m_mode = mode;
    }
    return true;
}

// Goes by m_source, so call it after m_source has changed.
void CCategoryLayer::lightSourceButtons() {
    for (size_t i = 0; i < m_sourceButtons.size(); ++i) {
        if (m_sourceButtons[i]) {
            m_sourceButtons[i]->loadTextureNormal(kSources[i].type == m_source ? kSources[i].selected
                                                                               : kSources[i].image);
        }
    }
}

// The advertisement is shown only when the rating dialog was not, so the player never gets both
// from one call.
void CCategoryLayer::showAD() {
    if (!GameReputationLayer::showReputationDialog(this, 2, 3)) TovalinAd::showInterstitial(1);
}

// init has already built the list and begun loading its first cells. Here the list moves to where
// an earlier visit left it, and a new pass loads the cells that are in view there.
void CCategoryLayer::onEnter() {
    engine::Layer::onEnter();
    if (m_mode == 1) {
        RestoreMyworksScrollPos(m_worksCategory);
        AfterRestoreMyworkPos();
    } else if (m_list) {
        RestoreScrollPos(kPackaged + m_packagedCategory);
        AfterRestorePos();
    }
    PlayMusicByRand();
}

// Packaged rows come first, then the remote ones the worker knows, marked with remote = 1. A
// picture found in both, by id and type, appears once, as the packaged row.
std::vector<_vusk_pic_info> CCategoryLayer::GetPicInfoBy(int category) {
    std::vector<_vusk_pic_info> out;
    for (const auto* info : g_vctVuskLocalPicInfo) {
        if (info->type == category) out.push_back(*info);
    }
    for (const auto& remote : CNetCmdHandle::getInstance()->known()) {
        if (remote.type != category) continue;
        bool packaged = std::any_of(g_vctVuskLocalPicInfo.begin(), g_vctVuskLocalPicInfo.end(),
                                    [&](const auto* p) { return p->id == remote.pictureId && p->type == remote.type; });
        if (!packaged) out.push_back({remote.pictureId, remote.type, remote.price, 1});
    }
    return out;
}

// Sorts by repeated passes: started but not saved, new with a price, other new ones, the rest
// without a saved work, and last those with one. Each pass takes what is left and fits, in the
// incoming order. Given A with a saved work, B plain and C started, the result is C, B, A.
std::vector<_vusk_pic_info> CCategoryLayer::OrderBy2(const std::vector<_vusk_pic_info>& pictures) {
    std::vector<_vusk_pic_info> ordered;
    std::vector<bool> taken(pictures.size(), false);
    for (size_t i = 0; i < pictures.size(); ++i) {
        _vusk_pic_attach record;
        bool hidden = GetShowPicPath(pictures[i].type, pictures[i].id).empty() ||
                      (GetPicAttachInfoBy(pictures[i].type, pictures[i].id, record) && record.removed == 1);
        // Marking a hidden picture as taken keeps it out of all passes; hidden means that it has
        // no picture to show or that its record says removed.
        if (hidden) taken[i] = true;
    }
    auto pass = [&](auto rule) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (taken[i]) continue;
            const auto& p = pictures[i];
            _vusk_pic_attach record;
            bool hasRecord = GetPicAttachInfoBy(p.type, p.id, record) != 0;
            if (rule(p, hasRecord, record, IsInMywork(p.type, p.id))) {
                ordered.push_back(p);
                taken[i] = true;
            }
        }
    };
    pass([](const _vusk_pic_info& p, bool, const _vusk_pic_attach&, bool saved) {
        return !saved && engine::Files::isFile(GetPaintedPicPath(p.type, p.id));
    });
    pass([](const _vusk_pic_info&, bool has, const _vusk_pic_attach& r, bool saved) {
        return !saved && has && r.isNew == 1 && r.price >= 1;
    });
    pass([](const _vusk_pic_info&, bool has, const _vusk_pic_attach& r, bool saved) {
        return !saved && has && r.isNew == 1;
    });
    pass([](const _vusk_pic_info&, bool, const _vusk_pic_attach&, bool saved) { return !saved; });
    // Takes whatever is left, which by now is the pictures with a saved work, so that no showable
    // picture gets lost.
    pass([](const _vusk_pic_info&, bool, const _vusk_pic_attach&, bool) { return true; });
    return ordered;
}

// Differs from OrderBy2 in three ways: a new picture counts only while untouched, the price comes
// from the picture and not from its record, and repeats are found by id and type in the result, so
// a picture listed twice comes out once.
std::vector<_vusk_pic_info> CCategoryLayer::OrderBy(const std::vector<_vusk_pic_info>& pictures) {
    std::vector<_vusk_pic_info> ordered;
    auto showable = [](const _vusk_pic_info& p) {
        _vusk_pic_attach r;
        return !GetShowPicPath(p.type, p.id).empty() && !(GetPicAttachInfoBy(p.type, p.id, r) && r.removed == 1);
    };
    auto pass = [&](auto rule) {
        for (const auto& p : pictures) {
            if (showable(p) && !IsInListBy(p, ordered) && rule(p)) ordered.push_back(p);
        }
    };
    pass([](const _vusk_pic_info& p) {
        return engine::Files::isFile(GetPaintedPicPath(p.type, p.id)) && !IsInMywork(p.type, p.id);
    });
    pass([](const _vusk_pic_info& p) {
        _vusk_pic_attach r;
        return GetPicAttachInfoBy(p.type, p.id, r) && r.isNew == 1 && r.touched == 0;
    });
    pass([](const _vusk_pic_info& p) { return p.price >= 1; });
    pass([](const _vusk_pic_info& p) { return !IsInMywork(p.type, p.id); });
    pass([](const _vusk_pic_info&) { return true; });
    return ordered;
}

// Makes just two groups, started pictures before the others, and keeps the incoming order within
// each. Removed pictures and those without a file to show are left out.
std::vector<_vusk_pic_info> CCategoryLayer::OrderByLocal(const std::vector<_vusk_pic_info>& pictures) {
    std::vector<_vusk_pic_info> started, rest;
    for (const auto& p : pictures) {
        _vusk_pic_attach r;
        if (GetShowPicPath(p.type, p.id).empty() || (GetPicAttachInfoBy(p.type, p.id, r) && r.removed == 1)) continue;
        (engine::Files::isFile(GetPaintedPicPath(p.type, p.id)) ? started : rest).push_back(p);
    }
    started.insert(started.end(), rest.begin(), rest.end());
    return started;
}

bool CCategoryLayer::GetPicAttachInfo(const _vusk_pic_info& info, _vusk_pic_attach& out) {
    return GetPicAttachInfoBy(info.type, info.id, out) != 0;
}

bool CCategoryLayer::IsInListBy(const _vusk_pic_info& info, const std::vector<_vusk_pic_info>& list) {
    return std::any_of(list.begin(), list.end(), [&](const auto& p) { return p.id == info.id && p.type == info.type; });
}

// Takes the "new" badge off the cell and records the touch, adding a record if the picture has
// none. The file is rewritten only if something changed, so touching the same picture again costs
// no write.
void CCategoryLayer::SetTouched(_vusk_pic_info& info, int category) {
    if (m_list) {
        if (engine::Node* cell = m_list->getChildByTag(info.id)) cell->removeChildByName("NewTipName");
    }
    std::lock_guard lock(g_mtxAttachInfo);
    bool found = false, changed = false;
    for (auto& r : g_vctVuskPicAttachInfo) {
        if (r.type != info.type || r.id != info.id) continue;
        found = true;
        if (r.touched == 0) {
            r.touched = 1;
            changed = true;
        }
    }
    if (!found) {
        g_vctVuskPicAttachInfo.push_back({info.id, category, info.price, info.remote, 0, 1, 0});
        changed = true;
    }
    if (changed) WritePicAttach(g_vctVuskPicAttachInfo);
}

bool CCategoryLayer::IsInLocalVct(const _vusk_pic_info* info) {
    return std::any_of(g_vctVuskLocalPicInfo.begin(), g_vctVuskLocalPicInfo.end(),
                       [&](const auto* p) { return p->type == info->type && p->id == info->id; });
}

// A purchase may be noted in either of two places: the store, under a key such as unlock_4_12 for
// type 4 and id 12, or the unlocked mark of an attach record. One of them is enough.
bool CCategoryLayer::IsBuyed(const _vusk_pic_info* info) {
    if (engine::KeyValueStore::instance().getInt(PUB_strformat("unlock_%d_%d", info->type, info->id), 0) == 1) {
        return true;
    }
    return std::any_of(g_vctVuskPicAttachInfo.begin(), g_vctVuskPicAttachInfo.end(),
                       [&](const auto& r) { return r.type == info->type && r.id == info->id && r.unlocked != 0; });
}

// Brings back pictures from the history table that the local table no longer lists. The packaged
// original must exist in any case; a picture that was not bought also needs a painted file, so
// only those the player has started return.
void CCategoryLayer::AddHisPicInfo() {
    std::vector<_vusk_pic_info*> history;
    LoadVuskCateJson("choose/HisPic.json", history);
    for (const auto* row : history) {
        if (IsInLocalVct(row)) continue;
        bool packaged = PackagedExists(GetLocalOriginalPicPath(row->type, row->id));
        bool admitted =
            IsBuyed(row) ? packaged : packaged && engine::Files::isFile(GetPaintedPicPath(row->type, row->id));
        // Pushes a copy, because the history rows are freed below while the local table keeps its
        // rows until it is loaded again.
        if (admitted) g_vctVuskLocalPicInfo.push_back(new _vusk_pic_info(*row));
    }
    FreeVuskCateJson(history);
}

// Replaces the strip and its buttons. The places set here are provisional:
// SetCategoryScrollviewLightBy has to follow, as it does in init.
void CCategoryLayer::CreateCategoryScrollViewBy(int category) {
    if (m_strip) m_strip->removeFromParent();
    engine::Size v = engine::Director::instance().getVisibleSize();
    m_strip = engine::ui::ScrollView::create();
    m_strip->setDirection(engine::ui::ScrollDirection::Horizontal);
    m_strip->setContentSize({v.width, kStripHeight});
    // The inner container is as wide as the strip itself, so there is nothing to scroll until
    // someone widens it.
    m_strip->setInnerContainerSize({v.width, kStripHeight});
    m_strip->setPosition(0, 0);
    // The strip's bar lies under it rather than in it, so that it can run on over the borders of a frame that
    // keeps the design's aspect while the strip itself clips its buttons to the design.
    removeChildByName("CategoryStripBar");
    if (engine::Sprite* bar = engine::Sprite::create("choose/Bottom.png")) {
        bar->setPosition(v.width / 2, kStripHeight / 2);
        bar->setFullScreenDrawing(true);
        // Order 19 puts the bar right under the strip at 20; the scroll arrows go above both at
        // 21.
        addChild(bar, 19, "CategoryStripBar");
    }
    addChild(m_strip, 20);
    m_strip->addEventListener(
        [this](engine::Ref*, engine::ui::ScrollEventType type) { TouchEventCateScrollview(static_cast<int>(type)); });
    // The old pointers belong to buttons of the strip removed above and must not be used again.
    m_categoryButtons.clear();
    for (int k = 0; k < kCategories; ++k) {
        const _cate_info& row = kCategoryRows[k];
        auto* button = engine::ui::Button::create(row.image);
        if (button) {
            button->setPosition(140.f * k + 140, 55);
            button->setScale(row.type == category ? 1.2f : 1.0f);
            button->setTag(row.type);
            button->addTouchEventListener([this, type = row.type](engine::Ref*, engine::ui::TouchEventType t) {
                if (t == engine::ui::TouchEventType::Ended) TouchEventImgType(type);
            });
            m_strip->addChild(button);
        }
        // A missing button is stored as null, so that index k still means row k of kCategoryRows.
        m_categoryButtons.push_back(button);
    }
}

void CCategoryLayer::SetCategoryScrollviewLightBy(int category) {
    for (int k = 0; k < static_cast<int>(m_categoryButtons.size()); ++k) {
        engine::ui::Button* button = m_categoryButtons[k];
        if (!button) continue;
        bool chosen = kCategoryRows[k].type == category;
        button->loadTextureNormal(chosen ? kCategoryRows[k].selected : kCategoryRows[k].image);
        // The four buttons stand at 97.5, 272.5, 447.5 and 622.5, which centres them on a width of
        // 720. The chosen one is raised by 20 and enlarged.
        button->setPosition(175.f * k + 97.5f, chosen ? 75.f : 55.f);
        button->setScale(chosen ? 1.2f : 1.0f);
    }
}

// Puts a fresh list in the place of the current one. The name tells the two kinds apart: "100" is
// the packaged list and "140" the works list, and loadOnScreen and LoadsFinished go by it.
engine::ui::ScrollView* CCategoryLayer::newList(const char* name, float height, float bottom) {
    engine::Size v = engine::Director::instance().getVisibleSize();
    auto* list = engine::ui::ScrollView::create();
    list->setDirection(engine::ui::ScrollDirection::Vertical);
    list->setContentSize({v.width, height});
    list->setPosition(0, bottom);
    list->setName(name);
    if (m_list) m_list->removeFromParent();
    m_list = list;
    // The new generation makes late loads for the old list count for nothing. The counters restart
    // as well, since loads dropped on the way here may never report back.
    ++m_generation;
    m_pending = m_finished = 0;
    m_scrolledWhileLoading = false;
    addChild(list, 3);
    return list;
}

// Builds a cell for each picture but loads none of the pictures, so a long category opens quickly;
// AfterRestorePos has to follow. With touchable false the pictures and delete buttons ignore taps,
// which the guide uses to release just one of them.
void CCategoryLayer::CreatePicScrollViewBy(int category, bool touchable) {
    dropPictures();
    engine::Size v = engine::Director::instance().getVisibleSize();
    auto* list = newList("100", 1030, kStripHeight);
    list->addEventListener(
        [this](engine::Ref*, engine::ui::ScrollEventType type) { TouchEventPicScrollview(static_cast<int>(type)); });

    std::vector<_vusk_pic_info> pictures = OrderBy2(GetPicInfoBy(category));
    // Two pictures to a row, rounded up: five pictures give (5 + 1) / 2 = 3 rows.
    int rows = (static_cast<int>(pictures.size()) + 1) / 2;
    // The content is never shorter than the window, so that a short category still starts at the
    // top.
    float inner = std::max(rows * kCellHeight, 1030.f);
    list->setInnerContainerSize({v.width, inner});
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
        const _vusk_pic_info& p = pictures[i];
        CLayoutWithData* cell = CLayoutWithData::create();
        cell->info = p;
        cell->setContentSize({kCellWidth, kCellHeight});
        // y counts from the bottom, so rows are laid down from the top edge. Picture 0 gets inner
        // - kCellHeight on the left, and picture 3 gets inner - 2 * kCellHeight on the right.
        cell->setPosition(i % 2 == 0 ? 0 : kCellWidth, inner - (i / 2 + 1) * kCellHeight);
        // The id is enough to find the cell again, since a list holds a single category.
        cell->setTag(p.id);
        if (engine::Sprite* frame = engine::Sprite::create("choose/fm.png")) {
            frame->setPosition(kCellWidth / 2, kCellHeight / 2);
            cell->addChild(frame, 1);
        }
        auto* image = engine::ui::ImageView::create();
        image->setContentSize({270, 270});
        image->setPosition(176.5f, 214);
        image->setTag(p.id);
        image->setName(GetNameBy(p.type, p.id));
        image->setTouchEnabled(touchable);
        image->addTouchEventListener([this, cell](engine::Ref*, engine::ui::TouchEventType t) {
            if (t == engine::ui::TouchEventType::Ended) TouchEventPic(cell);
        });
        cell->addChild(image, 1);
        // The delete button is told apart from the picture by its name, as both carry the id as tag.
        if (auto* remove = ns_common::addButton(cell, "choose/remove.png", {0, 43}, p.id, 2,
                                                [this, cell](int) { TouchEventBtnDel(cell); })) {
            remove->setName("DelPicName");
            remove->setPositionX(kCellWidth - remove->getContentSize().width - 45);
            remove->setTouchEnabled(touchable);
        }
        _vusk_pic_attach record;
        // The badge needs both marks: a new picture that was touched before no longer gets one.
        // SetTouched finds the badge by its name.
        if (GetPicAttachInfoBy(p.type, p.id, record) && record.isNew == 1 && record.touched == 0) {
            if (engine::Sprite* badge = engine::Sprite::create("choose/TipNew.png")) {
                badge->setPosition(315, 330);
                badge->setName("NewTipName");
                cell->addChild(badge, 3);
            }
        }
        list->addChild(cell);
    }
}

// Tests three points, the picture's centre and the centre moved by one step either way, and one
// inside the window is enough. A centre 100 below the window with a step of 200 upwards reaches
// 100 above the lower edge, so a cell that is only partly in view counts as visible.
bool CCategoryLayer::cellVisible(engine::Node* cell, engine::Node* picture, engine::Vec2 step) const {
    if (!m_list) return false;
    engine::Size size = m_list->getContentSize();
    for (int k = -1; k <= 1; ++k) {
        engine::Vec2 world = cell->convertToWorldSpace(picture->getPosition() + step * float(k));
        engine::Vec2 local = m_list->convertToNodeSpace(world);
        if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) return true;
    }
    return false;
}

// The loading pass both lists share: pick returns the path and the show function for a cell that
// needs its picture, or nothing. If the current list is of the other kind, the pass does nothing
// and leaves the spinner alone.
void CCategoryLayer::loadOnScreen(const char* listName,
                                  const std::function<std::optional<CellLoad>(CLayoutWithData*)>& pick) {
    if (!m_list || m_list->getName() != listName) return;
    m_pending = m_finished = 0;
    // Each pass has its own generation, so starting one disowns the loads of the pass before.
    // Cells in view that are still empty are requested again.
    int generation = ++m_generation;
    for (engine::Node* node : m_list->getChildren()) {
        auto* cell = dynamic_cast<CLayoutWithData*>(node);
        if (!cell) continue;
        std::optional<CellLoad> load = pick(cell);
        if (!load) continue;
        // Counted before the request goes out, so that even a callback that ran at once would find
        // its load included.
        ++m_pending;
        CreateLoadAct();
        engine::TextureCache::instance().addImageAsync(
            load->path,
            engine::whileAlive(this, [this, generation, show = std::move(load->show)](engine::Texture* texture) {
                // A load for a list that has since been rebuilt is neither shown nor counted.
                if (generation != m_generation) return;
                show(texture);
                // A failed load counts as finished too, or one damaged picture would keep the spinner up.
                if (++m_finished >= m_pending) LoadsFinished();
            }));
    }
    // A pass that starts no load hides the spinner.
    if (m_pending == 0) HideLoadAct();
}

// Can be called again at any time: cells that have a picture or are out of view are skipped. A
// cell with a child named "LockName" gets the locked version's path.
void CCategoryLayer::AfterRestorePos() {
    const int category = m_packagedCategory;
    loadOnScreen("100", [this, category](CLayoutWithData* cell) -> std::optional<CellLoad> {
        auto* image =
            dynamic_cast<engine::ui::ImageView*>(cell->getChildByName(GetNameBy(cell->info.type, cell->info.id)));
        if (!image || image->hasTexture() || !cellVisible(cell, image, {170, kCellHeight / 2})) return std::nullopt;
        std::string path = cell->getChildByName("LockName") ? GetShowPicPathForLock(cell->info.type, cell->info.id)
                                                            : GetShowPicPath(category, cell->info.id);
        if (path.empty()) return std::nullopt;
        const int id = cell->info.id, type = cell->info.type;
        // The callback carries id and type and not the cell, because the list may be rebuilt
        // before the picture arrives; LoadImgCallBack looks the cell up again.
        return CellLoad{path, [this, id, type](engine::Texture* texture) { LoadImgCallBack(texture, type, id); }};
    });
}

// Drops a picture that comes too late: the hub has left the screen, another source or category is
// open, or the load failed and brought no texture. The cell then keeps its bare frame.
void CCategoryLayer::LoadImgCallBack(engine::Texture* texture, int type, int id) {
    if (!hubRunning() || m_source != kPackaged || !m_list || type != m_packagedCategory || !texture) return;
    if (engine::Node* cellNode = m_list->getChildByTag(id)) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(cellNode->getChildByName(GetNameBy(type, id)))) {
            image->loadTexture(texture);
            image->setScale(kPictureScale);
        }
    }
}

void CCategoryLayer::LoadsFinished() {
    HideLoadAct();
    // The list moved while its pictures were loading: the cells now on screen get theirs too.
    if (!m_scrolledWhileLoading) return;
    // Cleared before the new pass starts, so that scrolling during that pass is noticed in its
    // turn.
    m_scrolledWhileLoading = false;
    if (m_list && m_list->getName() == "100") {
        AfterRestorePos();
    } else if (m_list && m_list->getName() == "140") {
        AfterRestoreMyworkPos();
    }
}

// Builds one card for each saved file, so a picture with works in slots 2 and 3 appears twice.
// AfterRestoreMyworkPos has to follow: this method turns the spinner on, and that pass turns it
// off again, even when there is nothing to load.
void CCategoryLayer::CreateMyworksScrollview(int category) {
    dropPictures();
    engine::Size v = engine::Director::instance().getVisibleSize();
    auto* list = newList("140", 1000, kStripHeight);
    list->addEventListener([this](engine::Ref*, engine::ui::ScrollEventType type) {
        TouchEventMyworksScrollview(static_cast<int>(type));
    });

    struct Work {
        _vusk_pic_info info;
        int slot;
    };
    std::vector<Work> works;
    for (const auto& p : GetPicInfoBy(category)) {
        for (int slot : {2, 3}) {
            if (engine::Files::isFile(GetWritablePicPath(category, p.id, slot))) works.push_back({p, slot});
        }
    }
    float inner = std::max(works.size() * kWorkCell, 1000.f);
    list->setInnerContainerSize({v.width, inner});
    if (works.empty()) {
        engine::Label* label = engine::Label::create(emptyWorksText(), 28);
        if (label) {
            label->setColor({36, 36, 36});
            label->setPosition(v.width / 2, 550);
            // Every language wraps within the cards' width and stands centred under the tabs, so that the long
            // Japanese line keeps clear of the screen's edges.
            label->setDimensions(540, 80);
            label->setAlignment(engine::TextAlign::Center, engine::TextVAlign::Center);
            list->addChild(label);
        }
        // An empty category returns before the spinner is shown, as no load will follow.
        return;
    }
    CreateLoadAct();
    auto& store = engine::KeyValueStore::instance();
    for (size_t k = 0; k < works.size(); ++k) {
        const Work& work = works[k];
        CLayoutWithData* cell = CLayoutWithData::create();
        cell->info = work.info;
        cell->slot = work.slot;
        cell->setContentSize({kWorkCell, kWorkCell});
        cell->setPosition((v.width - kWorkCell) / 2, inner - (k + 1) * kWorkCell);
        // The name includes the slot, because two cards of the same picture share their id;
        // LoadImgMyworkCallBack finds the card by it.
        cell->setName(GetNameBy2(work.info.type, work.info.id, work.slot));
        if (engine::Sprite* frame = engine::Sprite::create("choose/fm2.png")) {
            frame->setPosition(kWorkCell / 2, kWorkCell / 2);
            cell->addChild(frame, 0);
        }
        auto* image = engine::ui::ImageView::create();
        image->setContentSize({470, 470});
        image->setPosition(331, 370);
        image->setTag(work.slot);
        image->setName("LitMyworkName");
        image->setTouchEnabled(true);
        image->addTouchEventListener([this, cell](engine::Ref*, engine::ui::TouchEventType t) {
            if (t == engine::ui::TouchEventType::Ended) TouchEventImgMyWorks(cell);
        });
        cell->addChild(image, 1);
        if (auto* edit = ns_common::addButton(cell, "choose/XiugaiZuoping.png", {440, 90}, work.slot, 2,
                                              [this, cell](int) { TouchEventBtnMywork(cell, false); })) {
            edit->setName("ModifyMyWorkName");
        }
        if (auto* remove = ns_common::addButton(cell, "choose/remove.png", {550, 90}, work.slot, 2,
                                                [this, cell](int) { TouchEventBtnMywork(cell, true); })) {
            remove->setName("DelMyWorkName");
        }
        std::string date = store.getString(GetMyworkTag(work.info.type, work.info.id, work.slot), "");
        if (engine::Label* label = engine::Label::create(datePrefix() + " " + date, 24)) {
            label->setColor({36, 36, 36});
            label->setPosition(200, 90);
            cell->addChild(label, 2);
        }
        list->addChild(cell);
    }
}

bool CCategoryLayer::IsMyWorkVisble(CLayoutWithData* cell) const {
    auto* image = cell ? cell->getChildByName("LitMyworkName") : nullptr;
    return image && cellVisible(cell, image, {kWorkCell / 2, kWorkCell / 2});
}

// Works like AfterRestorePos, for saved works. The file is checked once more, since a work may
// have been deleted after its card was built.
void CCategoryLayer::AfterRestoreMyworkPos() {
    loadOnScreen("140", [this](CLayoutWithData* cell) -> std::optional<CellLoad> {
        auto* image = dynamic_cast<engine::ui::ImageView*>(cell->getChildByName("LitMyworkName"));
        if (!image || image->hasTexture() || !IsMyWorkVisble(cell)) return std::nullopt;
        std::string path = GetWritablePicPath(m_worksCategory, cell->info.id, cell->slot);
        if (!engine::Files::isFile(path)) return std::nullopt;
        auto show = [this, name = cell->getName(), path](engine::Texture* texture) {
            LoadImgMyworkCallBack(texture, name, path);
        };
        return CellLoad{path, show};
    });
}

// The card is looked up by name, so a work whose card has gone by now is ignored.
void CCategoryLayer::LoadImgMyworkCallBack(engine::Texture* texture, const std::string& name, const std::string&) {
    if (hubRunning() && m_source == kWorks && m_list && m_list->getName() == "140" && texture) {
        if (engine::Node* cellNode = m_list->getChildByName(name)) {
            if (auto* image = dynamic_cast<engine::ui::ImageView*>(cellNode->getChildByName("LitMyworkName"))) {
                image->loadTexture(texture);
                image->setScale(kWorkScale);
            }
        }
    }
}

void CCategoryLayer::TouchEventMyworksScrollview(int eventType) {
    listScrolled(eventType, kWorks + m_worksCategory, &CCategoryLayer::AfterRestoreMyworkPos);
}

// Remembers the position on each scroll event and then loads what came into view. While loads are
// running it only sets a flag for LoadsFinished: a new pass at this point would disown the running
// loads and request their pictures again.
void CCategoryLayer::listScrolled(int eventType, int key, void (CCategoryLayer::*loadVisible)()) {
    if (eventType != static_cast<int>(engine::ui::ScrollEventType::Scrolling)) return;
    StorePos(key);
    if (IsLoadAct()) {
        m_scrolledWhileLoading = true;
    } else {
        (this->*loadVisible)();
    }
}

void CCategoryLayer::RestoreMyworksScrollPos(int category) {
    RestoreScrollPos(kWorks + category);
}

void CCategoryLayer::RemoveMyworkCb(const std::vector<_vusk_pic_info>& list) {
    // Each entry carries its works slot where a picture carries its remote mark.
    for (const auto& e : list) {
        if (e.remote != 0) engine::Files::removeFile(GetWritablePicPath(e.type, e.id, e.remote));
    }
    relistWorks();
}

// Keep this order: the rebuilt list needs its position before AfterRestorePos can tell which cells
// are in view.
void CCategoryLayer::relistPackaged() {
    CreatePicScrollViewBy(m_packagedCategory, true);
    RestoreScrollPos(kPackaged + m_packagedCategory);
    AfterRestorePos();
}

void CCategoryLayer::relistWorks() {
    CreateMyworksScrollview(m_worksCategory);
    RestoreMyworksScrollPos(m_worksCategory);
    AfterRestoreMyworkPos();
}

// The spinner is created once and from then on only shown and hidden. The source buttons are
// locked with it, so that the player cannot change the list while it loads. The guide overrides
// this to hide the spinner again at once.
void CCategoryLayer::CreateLoadAct() {
    engine::Node* spinner = getChildByName(kLoadActName);
    if (!spinner) {
        engine::Size v = engine::Director::instance().getVisibleSize();
        auto* sprite = engine::Sprite::create("choose/process.png");
        if (!sprite) return;
        sprite->setPosition(v.width / 2, v.height * 0.55f);
        addChild(sprite, 99, kLoadActName);
        sprite->setLocalZOrder(-1);
        sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.5f, -360)));
        spinner = sprite;
    }
    spinner->setVisible(true);
    for (auto* button : m_sourceButtons) {
        if (button) button->setTouchEnabled(false);
    }
}

void CCategoryLayer::HideLoadAct() {
    if (engine::Node* spinner = getChildByName(kLoadActName)) spinner->setVisible(false);
    for (auto* button : m_sourceButtons) {
        if (button) button->setTouchEnabled(true);
    }
}

// Serves as the hub's busy check: source, category and picture taps are ignored while it is true,
// and scrolling puts off its loads.
bool CCategoryLayer::IsLoadAct() const {
    engine::Node* spinner = getChildByName(kLoadActName);
    return spinner && spinner->isVisible();
}

void CCategoryLayer::StorePos(int key) {
    if (m_list) positions()[key] = m_list->getInnerContainerPosition();
}

void CCategoryLayer::RestoreScrollPos(int key) {
    auto found = positions().find(key);
    if (!m_list || found == positions().end()) return;
    // The list may have shrunk since (a deletion): keep the position within it.
    float lowest = m_list->getContentSize().height - m_list->getInnerContainerSize().height;
    engine::Vec2 p = found->second;
    // The y position runs from window minus content up to 0. With a window of 1030 and content of
    // 2000 the lowest is -970, so a remembered -1500 becomes -970. The inner min keeps the lower
    // bound at or below the upper one, as std::clamp requires.
    p.y = std::clamp(p.y, std::min(lowest, 0.f), 0.f);
    p.x = 0;
    m_list->setInnerContainerPosition(p);
}

void CCategoryLayer::RestoreStripPos(int source) {
    auto found = positions().find(source);
    if (m_strip && found != positions().end()) m_strip->setInnerContainerPosition(found->second);
}

// Shows an arrow only while there is something left to scroll to on its side, and files the
// strip's position under the current source. Arrows that were not created are passed over.
void CCategoryLayer::TouchEventCateScrollview(int eventType) {
    using Event = engine::ui::ScrollEventType;
    auto show = [this](int tag, bool visible) {
        if (engine::Node* arrow = getChildByTag(tag)) arrow->setVisible(visible);
    };
    switch (static_cast<Event>(eventType)) {
        case Event::ScrollToLeft:
            show(kLeftArrowTag, false);
            show(kRightArrowTag, true);
            break;
        case Event::ScrollToRight:
            show(kLeftArrowTag, true);
            show(kRightArrowTag, false);
            break;
        case Event::Scrolling:
            if (m_strip) positions()[m_source] = m_strip->getInnerContainerPosition();
            show(kLeftArrowTag, true);
            show(kRightArrowTag, true);
            break;
        default:
            break;
    }
}

void CCategoryLayer::CreateScrollBtn() {
    const std::pair<int, const char*> arrows[] = {{kLeftArrowTag, "choose/LScroll.png"},
                                                  {kRightArrowTag, "choose/RScroll.png"}};
    for (const auto& [tag, image] : arrows) {
        // An arrow that exists is kept, so calling this again adds no second one.
        if (getChildByTag(tag)) continue;
        auto* arrow = engine::ui::Button::create(image);
        if (!arrow) continue;
        arrow->setPosition(tag == kLeftArrowTag ? 40.f : 680.f, 60.f);
        arrow->setTag(tag);
        arrow->addTouchEventListener([this, tag = tag](engine::Ref*, engine::ui::TouchEventType t) {
            if (t == engine::ui::TouchEventType::Ended) TouchEventScrollBtn(tag);
        });
        addChild(arrow, 21);
    }
}

void CCategoryLayer::TouchEventScrollBtn(int tag) {
    if (!m_strip) return;
    constexpr float kStep = 130;
    engine::Vec2 at = m_strip->getInnerContainerPosition();
    // The inner container's x runs from (window - content) at the right edge up to 0 at the left edge.
    float rightmost = std::min(m_strip->getContentSize().width - m_strip->getInnerContainerSize().width, 0.f);
    // With a window of 720 and content of 900 the right end is -180: from 0 the right arrow goes
    // to -130 and then to -180, not -260. The left arrow stops at 0 in the same way.
    at.x = tag == kLeftArrowTag ? std::min(at.x + kStep, 0.f) : std::max(at.x - kStep, rightmost);
    m_strip->scrollToPosition(at, 0.2f);
    // Stores the target and not the current place, as the strip is still moving for another 0.2
    // seconds.
    positions()[m_source] = at;
}

void CCategoryLayer::TouchEventPicScrollview(int eventType) {
    listScrolled(eventType, kPackaged + m_packagedCategory, &CCategoryLayer::AfterRestorePos);
}

// Ignores a tap on the source that is already open, and any tap during loading. m_source changes
// first, because the button pictures and the load callbacks go by it. The new source is stored at
// the end, and the strip returns to the place it had there.
void CCategoryLayer::TouchEventItem(int source) {
    auto& store = engine::KeyValueStore::instance();
    if (store.getInt("choose_item_type", 0) == source || IsLoadAct()) return;
    VuskPlaySound();
    m_source = source;
    lightSourceButtons();
    RemoveNetPicAbout();
    if (source != kRemote) unscheduleUpdate();
    if (source == kPackaged) {
        relistPackaged();
        SetCategoryScrollviewLightBy(m_packagedCategory);
        CleanNetPicTip();
    } else if (source == kRemote) {
        // Frame updates run only while the remote source is open; switching to another source
        // stops them above.
        scheduleUpdate();
        // The other two branches drop the old pictures inside their list builders.
        dropPictures();
        OpenRemoteSource();
    } else if (source == kWorks) {
        SetCategoryScrollviewLightBy(m_worksCategory);
        relistWorks();
        CleanNetPicTip();
    }
    store.setInt("choose_item_type", source);
    RestoreStripPos(source);
}

// Each source remembers its own category, in a member and in the store, and both are set before
// the list is rebuilt. A tap on the category already open changes nothing in the list.
void CCategoryLayer::TouchEventImgType(int category) {
    if (IsLoadAct()) return;
    VuskPlaySound();
    RemoveNetPicAbout();
    auto& store = engine::KeyValueStore::instance();
    if (m_source == kPackaged && category != store.getInt("choose_pic_type", 0)) {
        m_packagedCategory = category;
        store.setInt("choose_pic_type", category);
        SetCategoryScrollviewLightBy(category);
        relistPackaged();
    } else if (m_source == kRemote && category != store.getInt("choose_netpic_type", 0)) {
        m_remoteCategory = category;
        store.setInt("choose_netpic_type", category);
        ChangeRemoteCategory(category);
    } else if (m_source == kWorks && category != store.getInt("choose_myworks_type", 0)) {
        m_worksCategory = category;
        store.setInt("choose_myworks_type", category);
        SetCategoryScrollviewLightBy(category);
        // Unlike relistWorks this restores no position, so a newly chosen works category opens at
        // the list's start.
        CreateMyworksScrollview(category);
        AfterRestoreMyworkPos();
    }
}

void CCategoryLayer::TouchEventPic(CLayoutWithData* cell) {
    if (IsLoadAct()) return;
    const _vusk_pic_info info = cell->info;
    std::lock_guard lock(g_mtxAttachInfo);
    // A hub opened in mode 2 reads this value, so it comes back to the category of the picture
    // that was opened.
    engine::KeyValueStore::instance().setInt("choose_pic_type", info.type);
    MarkPicTouched(info);
    if (auto* scene = DrawPicScene::create(info.type, info.id, 1, 1)) engine::Director::instance().replaceScene(scene);
}

void CCategoryLayer::TouchEventBtnDel(CLayoutWithData* cell) {
    // The guide looks for exactly this picture in the list and cannot go on without it, so it may
    // not be deleted.
    if (cell->info.type == kGuideType && cell->info.id == kGuideId) {
        tovalin::common::showToast(
            ns_common::byLanguage(language(), "引导图片无法删除", "削除できない案内図", "Cannot delete this picture"));
        return;
    }
    VuskPlaySound();
    // Nothing is deleted here: the box is given the picture, and DelPicCb runs from its callback.
    // whileAlive covers a hub that has gone before the box answers.
    auto* box = CTipMsgboxLayer::create(
        "Tip/bg.png", "Tip/title.png", "Tip/del_msg/content.png", "Tip/del_msg/ok.png", "Tip/del_msg/cancel.png",
        {cell->info}, engine::whileAlive(this, [this](std::vector<_vusk_pic_info> list) { DelPicCb(list); }));
    if (box && getParent()) getParent()->addChild(box, 2);
}

void CCategoryLayer::DelPicCb(const std::vector<_vusk_pic_info>& list) {
    RemovePicVct(list);
    relistPackaged();
    // Erased after the relist, which still uses the position to keep the player's place.
    positions().erase(kPackaged + m_packagedCategory);
}

void CCategoryLayer::TouchEventImgMyWorks(CLayoutWithData* cell) {
    // The list's pictures are let go before the canvas loads its own.
    engine::TextureCache::instance().clear();
    if (auto* scene = DrawPicScene::create(cell->info.type, cell->info.id, cell->slot, 1)) {
        engine::Director::instance().replaceScene(scene);
    }
}

void CCategoryLayer::RemoveCallBack(engine::Node*, int code) {
    // The code packs the slot into the thousands; ids of 10000 and above carry 10000 on top.
    int slot = code < 10000 ? code / 1000 : (code - 10000) / 1000;
    int id = code < 10000 ? code % 1000 : code - 1000 * slot;
    engine::Files::removeFile(GetWritablePicPath(m_worksCategory, id, slot));
    CreateMyworksScrollview(m_worksCategory);
    AfterRestoreMyworkPos();
}

// Editing opens the work just as a tap on its picture does; deleting asks first.
void CCategoryLayer::TouchEventBtnMywork(CLayoutWithData* cell, bool remove) {
    if (!remove) {
        TouchEventImgMyWorks(cell);
        return;
    }
    VuskPlaySound();
    _vusk_pic_info entry = cell->info;
    // The box hands back only picture entries, so the slot travels in the remote field of a copy,
    // where RemoveMyworkCb reads it. Slots are 2 or 3, so its check for 0 lets them through. The
    // cell's own entry stays unchanged.
    entry.remote = cell->slot;
    auto* box = CTipMsgboxLayer::create(
        "Tip/bg.png", "Tip/title.png", "Tip/remove_mywork/content.png", "Tip/remove_mywork/ok.png",
        "Tip/remove_mywork/cancel.png", {entry},
        engine::whileAlive(this, [this](std::vector<_vusk_pic_info> list) { RemoveMyworkCb(list); }));
    if (box && getParent()) getParent()->addChild(box, 3);
}
