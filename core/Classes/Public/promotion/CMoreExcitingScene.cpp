/*
 * Shows a scrolling list of recommended apps whose taps open the app's link. `init` makes sure the
 * icon database exists, asks for the list in the background and shows a loading text; `update`
 * polls for the answer, and `takeAppList` then builds the rows or says that there are none. An
 * icon comes from the local folder when the database knows it under the same address, and is
 * otherwise downloaded, saved to disk and recorded. Finished icons reach their rows through the
 * map behind `iconMap`, which `update` empties. `m_alive` tells late downloads whether the page
 * still wants them.
 */
#include "promotion/CMoreExcitingScene.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "BaseHelper.h"
#include "GameEntries.h"
#include "base/Log.h"
#include "dialogs/CTextFieldNewTTF.h"
#include "input/EventDispatcher.h"
#include "input/KeyListener.h"
#include "net/HttpClient.h"
#include "promotion/PageTexts.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

// Icons saved since a page built its rows, by app name; the page's frame update puts them into their rows.
std::map<std::string, std::string> s_mapRecommendPic;

constexpr float kRowHeight = 207;
constexpr const char* kTable = "RecommendApp";
// `AppName` is the primary key, so the table holds one row for an app name, and `SaveRecommendApp`
// replaces it when the icon changes. The column order matters too: reading and writing go by
// position.
constexpr const char* kCreate =
    "CREATE TABLE `RecommendApp` (`AppName` TEXT,`AppSize` TEXT, `AppDescribe` TEXT, `PicUrl` TEXT, `AppUrl` TEXT, "
    "`LocalPicName` TEXT, PRIMARY KEY(AppName));";

std::string databasePath() {
    return engine::Files::instance().writableFolder() + "CommendApp.db";
}

// A NULL column becomes an empty string, and a text longer than the field is cut; the field ends
// in a zero byte in both cases.
void copyField(char* field, size_t size, const unsigned char* text) {
    std::snprintf(field, size, "%s", text ? reinterpret_cast<const char*>(text) : "");
}

/// Where a row's parts stand, by page and orientation: the table of what differs between the two pages.
struct Places {
    float listHeight, iconX, nameX, sizeX, buttonX;
};
/// A description too long for its box takes a smaller size rather than losing its last line under the row.
void fitInBox(engine::ui::Text* text, engine::Size box, float size) {
    // Tries sizes in steps of 2 and stops at the first whose wrapped text is low enough. From 30
    // it tries 30, 28, 26, 24 and 22; if none fits, the text stays at 22. The fixed area is set
    // after the loop, since the height has to be measured with the width limit alone.
    for (; size > 20; size -= 2) {
        text->setFontSize(size);
        text->getLabel()->setMaxLineWidth(box.width);
        if (text->getLabel()->getContentSize().height <= box.height) break;
    }
    text->setTextAreaSize(box);
}

// The block style is placed around the middle of the screen, the others from the left edge. At a
// width of 720 both give the same places: 360 - 310 = 50 for the icon, then 200, 540 and 640. In
// landscape the columns are shares of the width, so 1280 puts the name at 358.4 and the button at
// 1126.4.
Places placesFor(MoreExcitingStyle style, bool landscape, float width) {
    if (style == MoreExcitingStyle::Blocks)
        return {1097.1f, width / 2 - 310, width / 2 - 160, width / 2 + 180, width / 2 + 280};
    if (landscape) return {621, 50, width * 0.28f, width * 0.75f, width * 0.88f};
    return {1097.1f, 50, 200, 540, 640};
}

}  // namespace

bool CMoreExcitingScene::init(int n, std::function<void()> back) {
    if (!CBaseScene::init()) return false;
    CMoreExcitingLayer* layer = CMoreExcitingLayer::create(n, std::move(back));
    if (!layer) return false;
    addChild(layer);
    return true;
}

// Returns false while the answer is still out and true once it has been taken, whether or not it
// held apps. The rows are built here, on the caller's thread, because the background task delivers
// plain copies and touches no nodes.
bool CMoreExcitingLayer::takeAppList() {
    auto apps = m_appListAnswer.take();
    if (!apps) return false;
    // Heap copies owned by this layer; the destructor gives them back through `ReleaseAppList`.
    for (const app_info& app : *apps) m_lstAppInfo.push_back(new app_info(app));
    if (m_lstAppInfo.empty()) {
        // No service, or one with nothing for us: the page says so where the rows would be.
        showStatus(ns_common::pageText(ns_common::PageText::NoRecommendations));
        return true;
    }
    if (m_pStatus) m_pStatus->removeFromParent();
    // Reset along with the removal, so a later `showStatus` makes a new label and does not write
    // to the removed one.
    m_pStatus = nullptr;
    if (m_bLandscape) {
        CreateScrollView2();
    } else {
        CreateScrollView();
    }
    return true;
}

// Creates the label on first use and afterwards just changes its text, so loading and failure
// messages share one place on the page.
void CMoreExcitingLayer::showStatus(const std::string& text) {
    if (!m_pStatus) {
        engine::Size visible = engine::Director::instance().getVisibleSize();
        m_pStatus = engine::Label::createWithFont(text, ns_common::pageFont(), 32);
        m_pStatus->setMaxLineWidth(visible.width - 120);
        m_pStatus->setAlignment(engine::TextAlign::Center);
        // Ink on the paper ground that both styles of the page stand on.
        m_pStatus->setTextColor(engine::Color3B{82, 88, 87});
        m_pStatus->setName("MoreExcitingStatus");
        m_pStatus->setPosition(visible.width / 2, visible.height / 2);
        addChild(m_pStatus, 1);
    }
    m_pStatus->setString(text);
}

// Both lists hold raw pointers and are freed here. Clearing the flag first makes a download that
// answers later return before it touches the layer.
CMoreExcitingLayer::~CMoreExcitingLayer() {
    *m_alive = false;
    ReleaseAppList(m_lstAppInfo);
    ReleaseCommendList();
}

std::string CMoreExcitingLayer::iconFolder() {
    return engine::Files::instance().writableFolder() + "recommend_icons/";
}

// Turns the last part of an address into a plain file name. `pics/my icon.png?v=2` becomes
// `my_icon.png`: the folder and the query go, and a character outside letters, digits, dot, dash
// and underscore becomes an underscore. Leading dots are dropped, so `..` ends up empty and is
// replaced by `icon`.
std::string CMoreExcitingLayer::safeIconName(const std::string& url) {
    std::string last = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
    last = last.substr(0, last.find_first_of("?#"));
    std::string name;
    for (char c : last) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                     c == '-' || c == '_';
        name += plain ? c : '_';
    }
    while (!name.empty() && name[0] == '.') name.erase(0, 1);
    // Cuts from the front, so that a long name keeps its ending and with it the file extension.
    if (name.size() > 100) name.erase(0, name.size() - 100);
    return name.empty() ? "icon" : name;
}

// The order counts in two places: the database must exist before the list is built, and the
// background layout before the title and the back button, which are added to it. The first
// argument is not used.
bool CMoreExcitingLayer::init(int, std::function<void()> back, MoreExcitingStyle style) {
    if (!engine::Layer::init()) return false;
    engine::Size visible = engine::Director::instance().getVisibleSize();
    m_bLandscape = visible.width > visible.height;
    m_fnBack = std::move(back);
    m_style = style;
    if (!CreateRecommendAppTable()) return false;
    tovalin::common::onEvent("MoreExcitingScene");
    // The list is asked off the engine thread: the rows follow in the frame after it comes.
    const char* packageName = tovalin::common::getAppPkgName();
    const char* channelName = tovalin::common::getAppChannel();
    // Copied into strings so that the background task owns its texts and does not depend on the
    // pointers; null becomes an empty string.
    std::string package = packageName ? packageName : "", channel = channelName ? channelName : "";
    m_appListAnswer.start([package, channel] {
        std::list<app_info*> found;
        GetAppInfo(found, package.c_str(), channel.c_str());
        // The task returns values, not pointers, so the list that `GetAppInfo` filled can be
        // released before the result changes threads.
        std::vector<app_info> apps;
        for (const app_info* app : found) apps.push_back(*app);
        ReleaseAppList(found);
        return apps;
    });
    CreateBgLayout();
    CreateTitle();
    CreateBackBtn();
    // The loading text is in the player's language even when no name field has set the texts yet.
    initAppPubLangDict();
    showStatus(Ln_Rank_Loading);
    scheduleUpdate();
    return true;
}

// The key listener lives from entering to leaving the stage, so a page covered by another scene
// does not react to the back key.
void CMoreExcitingLayer::onEnter() {
    engine::Layer::onEnter();
    RegisterListenOnKey();
}

void CMoreExcitingLayer::onExit() {
    UnRegisterListenOnKey();
    engine::Layer::onExit();
}

void CMoreExcitingLayer::RegisterListenOnKey() {
    // The pointer doubles as the registered flag: a second call adds no second listener, and
    // unregistering resets it so that the page can be entered again.
    if (m_pKeyListener) return;
    m_pKeyListener = engine::KeyListener::create();
    m_pKeyListener->onKeyReleased = [this](int key) { onKeyReleased(key); };
    addKeyListener(m_pKeyListener);
}

void CMoreExcitingLayer::UnRegisterListenOnKey() {
    if (!m_pKeyListener) return;
    engine::Director::instance().eventDispatcher().remove(m_pKeyListener);
    m_pKeyListener = nullptr;
}

std::map<std::string, std::string>& CMoreExcitingLayer::iconMap() {
    return s_mapRecommendPic;
}

void CMoreExcitingLayer::onKeyReleased(int keyCode) {
    if (keyCode == engine::kKeyBack || keyCode == engine::kKeyBackspace) HandleBack();
}

// Creates the database on the first visit. An existing file is taken as it is, so a change to
// `kCreate` does not reach players who already have one.
bool CMoreExcitingLayer::CreateRecommendAppTable() {
    if (std::filesystem::exists(databasePath())) return true;
    sqlite3* db = nullptr;
    if (sqlite3_open(databasePath().c_str(), &db) != SQLITE_OK) {
        ENGINE_WARN("sqlite3_open err %s, %d", __FILE__, __LINE__);
        // SQLite usually hands out a handle even when opening fails, and it has to be closed all
        // the same; closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    bool made = sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!made) ENGINE_WARN("sqlite3_exec err %s, %d", __FILE__, __LINE__);
    sqlite3_close(db);
    return made;
}

void CMoreExcitingLayer::CreateBgLayout() {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    m_pBgLayout = engine::ui::Layout::create();
    m_pBgLayout->setContentSize(visible);
    addChild(m_pBgLayout);
    if (engine::Sprite* background = engine::Sprite::create("MoreExciting/Bg.jpg")) {
        engine::Size size = background->getContentSize();
        // Anchored at its lower left corner and scaled in each direction on its own, the picture
        // covers the visible area exactly, without keeping its proportions.
        background->setAnchorPoint({0, 0});
        if (size.width > 0 && size.height > 0)
            background->setScale(visible.width / size.width, visible.height / size.height);
        // The page's ground also fills the borders of a frame that keeps the design's aspect.
        background->setFullScreenDrawing(true);
        m_pBgLayout->addChild(background, -1);
    }
}

void CMoreExcitingLayer::CreateTitle() {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    if (engine::Sprite* title = engine::Sprite::create("MoreExciting/Title.png")) {
        title->setPosition(visible.width / 2, visible.height * 11 / 12);
        m_pBgLayout->addChild(title);
    }
}

void CMoreExcitingLayer::CreateBackBtn() {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    engine::ui::Button* back = engine::ui::Button::create("MoreExciting/Back.png");
    back->setPosition({90, visible.height * 11 / 12});
    back->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchEventBack(sender, type); });
    m_pBgLayout->addChild(back);
}

void CMoreExcitingLayer::touchEventBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) HandleBack();
}

void CMoreExcitingLayer::touchEventDownLoad(engine::Ref* sender, engine::ui::TouchEventType type) {
    openApp(sender, type);
}

void CMoreExcitingLayer::touchEventDownLoadLayout(engine::Ref* sender, engine::ui::TouchEventType type) {
    openApp(sender, type);
}

// The row and its button carry the app's name as their name; each keeps its own app's link, since two apps may share
// a name.
void CMoreExcitingLayer::openApp(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != engine::ui::TouchEventType::Ended || !node) return;
    tovalin::common::onEvent("ClickMoreExciting", node->getName().c_str());
    // Looked up by the tapped node itself, not by its name. A node without an entry gives an empty
    // link, and nothing is opened.
    const std::string link = appLinkOf(node);
    if (!link.empty()) tovalin::common::openUrl(link.c_str());
}

std::string CMoreExcitingLayer::appLinkOf(const engine::Node* rowOrButton) const {
    const auto found = m_mapAppLinks.find(rowOrButton);
    return found == m_mapAppLinks.end() ? std::string() : found->second;
}

// Drops the downloads still under way before leaving. The flag is cleared as well, because the
// layer may outlive this call for a while and a late answer must not start saving icons for it. A
// caller that gave no back action gets the running scene popped.
void CMoreExcitingLayer::HandleBack() {
    engine::HttpClient::instance().cancelAll();
    *m_alive = false;
    if (m_fnBack) {
        m_fnBack();
    } else {
        engine::Director::instance().popScene();
    }
}

// Appends the stored rows to `m_lstCommendApp`, which owns them until `ReleaseCommendList`.
// Returns 0 on success, also for an empty table, and -1 when opening, preparing or closing fails.
int CMoreExcitingLayer::ReadRecommentFromDb(const char* path, const char* table) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path, &db) != SQLITE_OK) {
        ENGINE_WARN("sqlite3_open err, %s, %d", __FILE__, __LINE__);
        sqlite3_close(db);
        return -1;
    }
    // The table name is ours, never the server's; it is quoted all the same.
    std::string sql = std::string("select * from `") + table + "`";
    sqlite3_stmt* statement = nullptr;
    int result = 0;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ENGINE_WARN("sqlite3_get_table err, %s, %d", __FILE__, __LINE__);
        result = -1;
    } else {
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The braces zero the whole record. The columns below are read by number, in the order
            // of `kCreate`; a new column has to be added there, here and in `SaveRecommendApp`.
            auto* row = new CCommendApp{};
            copyField(row->appName, sizeof row->appName, sqlite3_column_text(statement, 0));
            copyField(row->appSize, sizeof row->appSize, sqlite3_column_text(statement, 1));
            copyField(row->appDesc, sizeof row->appDesc, sqlite3_column_text(statement, 2));
            copyField(row->picUrl, sizeof row->picUrl, sqlite3_column_text(statement, 3));
            copyField(row->appUrl, sizeof row->appUrl, sqlite3_column_text(statement, 4));
            copyField(row->localPicName, sizeof row->localPicName, sqlite3_column_text(statement, 5));
            m_lstCommendApp.push_back(row);
            ++rows;
        }
        if (rows == 0) ENGINE_LOG("sqlite3_get_table have no data");
    }
    // Must come before the close: SQLite refuses to close a connection that still has a statement.
    // Finalizing the null left by a failed prepare does nothing.
    sqlite3_finalize(statement);
    if (sqlite3_close(db) != SQLITE_OK) {
        ENGINE_WARN("sqlite3_close err, %s, %d", __FILE__, __LINE__);
        return -1;
    }
    return result;
}

// Matches by app name, the table's key, and gives null for an app without a saved icon. The result
// points into `m_lstCommendApp` and is valid until that list is released.
const CCommendApp* CMoreExcitingLayer::FindCommendAppBy(const app_info* app) const {
    for (const CCommendApp* row : m_lstCommendApp) {
        if (std::strcmp(row->appName, app->appName) == 0) return row;
    }
    return nullptr;
}

void CMoreExcitingLayer::ReleaseCommendList() {
    for (CCommendApp* row : m_lstCommendApp) delete row;
    m_lstCommendApp.clear();
}

// Brings an icon to 150 by 150 whatever its size: one of 300 by 150 gets the scales 0.5 and 1. A
// sprite without a texture has no size and is left alone, which avoids a division by zero.
void CMoreExcitingLayer::placeIcon(engine::Node* icon) {
    engine::Size size = icon->getContentSize();
    if (size.width > 0 && size.height > 0) icon->setScale(150 / size.width, 150 / size.height);
}

void CMoreExcitingLayer::CreateScrollView() {
    CreateList();
}

void CMoreExcitingLayer::CreateScrollView2() {
    CreateList();
}

// The portrait and landscape lists differ only in the places of `placesFor`.
void CMoreExcitingLayer::CreateList() {
    // Entries left by an earlier page are dropped: the rows built below look for their icons on
    // disk themselves.
    iconMap().clear();
    m_mapAppLinks.clear();
    engine::Size visible = engine::Director::instance().getVisibleSize();
    Places places = placesFor(m_style, m_bLandscape, visible.width);
    m_pScrollView = engine::ui::ScrollView::create();
    m_pScrollView->setDirection(engine::ui::ScrollDirection::Vertical);
    m_pScrollView->setContentSize({visible.width, places.listHeight});
    // A short list starts under the title like a long one, not at the foot of the screen.
    float inner = std::max(places.listHeight, kRowHeight * static_cast<float>(m_lstAppInfo.size()));
    m_pScrollView->setInnerContainerSize({visible.width, inner});
    m_pScrollView->setPosition(0, 0);
    addChild(m_pScrollView);
    ReadRecommentFromDb(databasePath().c_str(), kTable);
    // Positions count upwards from the bottom, so the first app takes the highest row and the
    // following ones go down by one row height.
    float bottom = inner - kRowHeight;
    for (app_info* app : m_lstAppInfo) {
        std::string name = app->appName;
        engine::ui::Layout* row = engine::ui::Layout::create();
        row->setContentSize({visible.width, kRowHeight});
        row->setPosition(0, bottom);
        row->setName(name);
        m_mapAppLinks[row] = app->appUrl;
        row->setTouchEnabled(true);
        row->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchEventDownLoadLayout(sender, type); });
        bottom -= kRowHeight;

        engine::ui::Text* title = engine::ui::Text::create(name, "", 35);
        title->setTextColor({0, 0, 0});
        title->setAnchorPoint({0, 0});
        // The title hangs 30 below the top of the row: with a height of 40 it stands at 207 - 40 -
        // 30 = 137, and the description 90 lower at 47.
        float titleY = kRowHeight - title->getContentSize().height - 30;
        title->setPosition(places.nameX, titleY);
        row->addChild(title);
        engine::ui::Text* size = engine::ui::Text::create(app->appSize, "", 28);
        size->setTextColor({132, 132, 132});
        size->setPosition(places.sizeX, kRowHeight * 4 / 5);
        row->addChild(size);
        engine::ui::Button* download = engine::ui::Button::create("MoreExciting/DownLoad.png");
        download->setPosition({places.buttonX, kRowHeight / 2});
        download->setName(name);
        m_mapAppLinks[download] = app->appUrl;
        download->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { touchEventDownLoad(sender, type); });
        row->addChild(download);
        engine::ui::Text* about = engine::ui::Text::create(app->appDesc, "", 30);
        about->setTextColor({82, 88, 87});
        about->setAnchorPoint({0, 0});
        // Fitted before it is placed; the box is 370 wide and 100 high.
        fitInBox(about, {370, 100}, 30);
        about->setPosition(places.nameX, titleY - 90);
        row->addChild(about);
        if (engine::Sprite* line = engine::Sprite::create("MoreExciting/Line.png")) {
            line->setPosition(visible.width / 2, 5);
            row->addChild(line);
        }
        const CCommendApp* cached = FindCommendAppBy(app);
        // A saved icon counts when it was loaded from the address the list gives now; a changed
        // address means a fresh download. The stored name must also come through `safeIconName`
        // unchanged, so one with a slash in it is not joined to the folder.
        std::string cachedPath = cached && std::strcmp(cached->picUrl, app->picUrl) == 0 &&
                                         safeIconName(cached->localPicName) == cached->localPicName
                                     ? iconFolder() + cached->localPicName
                                     : std::string();
        engine::Sprite* icon = nullptr;
        // The file may have been removed or may not be a readable picture. In both cases `icon`
        // stays null and the download below takes over.
        if (!cachedPath.empty() && std::filesystem::exists(cachedPath)) icon = engine::Sprite::create(cachedPath);
        if (icon) {
            placeIcon(icon);
        } else {
            // An empty sprite holds the place in the row; `update` finds it by the name `Litimg`
            // and gives it the downloaded picture.
            icon = engine::Sprite::create();
            engine::HttpRequest request;
            request.url = app->picUrl;
            request.tag = name;
            // The answer may come after the layer has freed its list, so the callback keeps a copy
            // of the record, not the pointer.
            app_info copy = *app;
            // A weak pointer, so the request does not keep the flag itself alive. The callback
            // gives up both when the flag is gone and when it has been set to false.
            std::weak_ptr<bool> alive = m_alive;
            engine::HttpClient::instance().send(request, [this, alive, copy](const engine::HttpResponse& response) {
                auto page = alive.lock();
                if (!page || !*page) return;
                OnRecommendPicDownloaded(copy, response.body, response.succeeded && response.status == 200);
            });
        }
        icon->setName("Litimg");
        // `iconX` is the icon's left edge and the sprite is placed by its middle, hence half of
        // the 150: an edge of 50 gives a middle of 125.
        icon->setPosition(places.iconX + 75, kRowHeight / 2);
        row->addChild(icon);
        m_pScrollView->addChild(row);
    }
}

// Stores a downloaded icon and leaves the row to `update`. A failed download ends here with a
// warning; the row keeps its empty sprite, and since nothing is recorded, the next visit asks
// again.
void CMoreExcitingLayer::OnRecommendPicDownloaded(const app_info& app, const std::string& body, bool ok) {
    ENGINE_LOG("%s", app.appName);
    if (!ok) {
        ENGINE_WARN("response failed");
        return;
    }
    std::string name = safeIconName(app.picUrl);
    std::error_code error;
    // This form reports through `error` and does not throw. The value is not looked at, because a
    // missing folder shows up as a failed write below.
    std::filesystem::create_directories(iconFolder(), error);
    std::string path = iconFolder() + name;
    // Written by the file writer, off the frame. The row and the map entry follow once the icon is on disk, so a
    // stored row always has its icon; they need no page, so a page left meanwhile still keeps the icon for the next.
    std::map<std::string, std::string>* icons = &iconMap();
    engine::FileWriter::instance().replace(
        path, [body] { return std::vector<uint8_t>(body.begin(), body.end()); },
        [app, name, path, icons](bool written) {
            if (!written) {
                ENGINE_WARN("icon not saved: %s", name.c_str());
                return;
            }
            // Recorded after the write has succeeded; from the next visit on, this row is what
            // spares the download.
            SaveRecommendApp(app, name);
            (*icons)[app.appName] = path;
        });
}

// Opens its own connection for a single row, so it needs no page and can run from the writer's
// callback after the page is gone. Failures are logged and not reported: the icon is then simply
// loaded again on the next visit.
void CMoreExcitingLayer::SaveRecommendApp(const app_info& app, const std::string& name) {
    sqlite3* db = nullptr;
    if (sqlite3_open(databasePath().c_str(), &db) != SQLITE_OK) {
        ENGINE_WARN("sqlite3_open err, %s, %d", __FILE__, __LINE__);
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* statement = nullptr;
    // `replace` overwrites the row with the same app name, where a plain insert would fail on the
    // primary key.
    const char* sql = "replace into RecommendApp values(?, ?, ?, ?, ?, ?)";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        const char* values[] = {app.appName, app.appSize, app.appDesc, app.picUrl, app.appUrl, name.c_str()};
        // SQLite counts parameters from 1, hence `i + 1`. The values are bound, not pasted into
        // the SQL, so a quote in a description does no harm to the statement.
        for (int i = 0; i < 6; ++i) sqlite3_bind_text(statement, i + 1, values[i], -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) != SQLITE_DONE) ENGINE_WARN("sqlite3_exec err, %s, %d", __FILE__, __LINE__);
    } else {
        ENGINE_WARN("sqlite3_exec err, %s, %d", __FILE__, __LINE__);
    }
    sqlite3_finalize(statement);
    if (sqlite3_close(db) != SQLITE_OK) ENGINE_WARN("sqlite3_close err, %s, %d", __FILE__, __LINE__);
}

void CMoreExcitingLayer::update(float dt) {
    // Asked first, so that a list arriving in this frame already has its rows when the icons are
    // handed out below.
    takeAppList();
    // A service that never answers ends in the page's failure text; a late list still replaces it.
    m_fWaited += dt;
    // The block games' page bounds the wait and words the outcome itself, on this status line.
    if (m_style != MoreExcitingStyle::Blocks && m_appListAnswer.pending() && m_fWaited >= ns_common::kPageAnswerWait &&
        m_lstAppInfo.empty())
        showStatus(ns_common::pageText(ns_common::PageText::NoRecommendations));
    std::map<std::string, std::string>& icons = iconMap();
    // The rows exist only after the list has come; until then the entries stay in the map.
    if (icons.empty() || !m_pScrollView) return;
    for (app_info* app : m_lstAppInfo) {
        auto found = icons.find(app->appName);
        if (found == icons.end()) continue;
        engine::Node* row = m_pScrollView->getChildByName(app->appName);
        auto* icon = row ? dynamic_cast<engine::Sprite*>(row->getChildByName("Litimg")) : nullptr;
        // The size is set again after the texture, because the empty sprite had none to scale by.
        if (icon && !found->second.empty() && icon->setTexture(found->second)) {
            placeIcon(icon);
        }
        // Removed even when the row or the picture was not usable, so that a bad icon is not tried
        // again in every frame.
        icons.erase(found);
    }
}

namespace {

// The home screen's promotion hook opens the page over the running scene; its back action pops it.
const bool kJoined = [] {
    ns_common::gameEntries().createMoreExcitingScene = []() -> engine::Scene* {
        return CMoreExcitingScene::create(0, nullptr);
    };
    return true;
}();

}  // namespace
