#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseScene.h"
#include "OnlineServices.h"
#include "online/BackgroundAnswer.h"
#include "scene/Layer.h"
#include "ui/Widget.h"

namespace engine {
class KeyListener;
class Label;
namespace ui {
class Layout;
class ScrollView;
}  // namespace ui
}  // namespace engine

/// One app whose icon is cached: the app's five texts and the icon's file name in the icon folder.
struct CCommendApp {
    char appName[256];
    char appSize[32];
    char appDesc[256];
    char picUrl[256];
    char appUrl[256];
    char localPicName[256];
};

/// The shell's page and the block games' page differ only in where their parts stand.
enum class MoreExcitingStyle { Shell, Blocks };

/// The rows of recommended apps with their icons. Icons are downloaded once into a folder of their own in the
/// writable folder, under a name made safe from the link's last part, and recorded in "CommendApp.db".
class CMoreExcitingLayer : public engine::Layer {
public:
    static CMoreExcitingLayer* create(int n, std::function<void()> back,
                                      MoreExcitingStyle style = MoreExcitingStyle::Shell) {
        return engine::make<CMoreExcitingLayer>(n, std::move(back), style);
    }
    ~CMoreExcitingLayer() override;

    virtual bool init(int, std::function<void()> back, MoreExcitingStyle style);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    virtual void onKeyReleased(int keyCode);

    engine::ui::Layout* getBgLayout() const { return m_pBgLayout; }
    void setBgLayout(engine::ui::Layout* layout) { m_pBgLayout = layout; }
    engine::ui::ScrollView* getScrollView() const { return m_pScrollView; }
    void setScrollView(engine::ui::ScrollView* view) { m_pScrollView = view; }
    engine::KeyListener* getkeyListener() const { return m_pKeyListener; }
    void setkeyListener(engine::KeyListener* listener) { m_pKeyListener = listener; }

    void HandleBack();
    void touchEventBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void touchEventDownLoad(engine::Ref* sender, engine::ui::TouchEventType type);
    void touchEventDownLoadLayout(engine::Ref* sender, engine::ui::TouchEventType type);
    int ReadRecommentFromDb(const char* path, const char* table);
    const CCommendApp* FindCommendAppBy(const app_info* app) const;
    void ReleaseCommendList();
    void RegisterListenOnKey();
    void UnRegisterListenOnKey();

    /// The icon folder, and a file name in it made from the last part of `url`: letters, digits, '.', '-' and
    /// '_' only, never starting with a dot, at most 100 characters.
    static std::string iconFolder();
    static std::string safeIconName(const std::string& url);
    size_t appCount() const { return m_lstAppInfo.size(); }
    /// The link that a tap on this row or download button opens; empty for any other node.
    std::string appLinkOf(const engine::Node* rowOrButton) const;
    /// Builds the rows when the app list has come; false while it is still on its way (or was taken already).
    bool takeAppList();

    CMoreExcitingLayer() = default;

protected:
    /// The icons saved since the rows were built, by app name: one map for every page of this kind in the process,
    /// which outlives every page.
    virtual std::map<std::string, std::string>& iconMap();

    engine::ui::Layout* m_pBgLayout = nullptr;
    engine::ui::ScrollView* m_pScrollView = nullptr;
    std::list<app_info*> m_lstAppInfo;
    ns_common::BackgroundAnswer<std::vector<app_info>> m_appListAnswer;
    std::list<CCommendApp*> m_lstCommendApp;
    engine::KeyListener* m_pKeyListener = nullptr;
    std::function<void()> m_fnBack;

private:
    bool CreateRecommendAppTable();
    void CreateBgLayout();
    void CreateTitle();
    void CreateBackBtn();
    void CreateScrollView();
    void CreateScrollView2();
    void CreateList();
    void openApp(engine::Ref* sender, engine::ui::TouchEventType type);
    /// One line where the rows stand until they come: the loading text, or why there are none.
    void showStatus(const std::string& text);
    void OnRecommendPicDownloaded(const app_info& app, const std::string& body, bool ok);
    static void SaveRecommendApp(const app_info& app, const std::string& name);
    static void placeIcon(engine::Node* icon);

    bool m_bLandscape = false;
    MoreExcitingStyle m_style = MoreExcitingStyle::Shell;
    /// The app link of each row and each download button (the page owns them all).
    std::map<const engine::Node*, std::string> m_mapAppLinks;
    engine::Label* m_pStatus = nullptr;
    float m_fWaited = 0;  // seconds since the list was asked for
    /// Cleared when the page goes, so that a download finishing later leaves everything alone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

class CMoreExcitingScene : public CBaseScene {
public:
    static CMoreExcitingScene* create(int n, std::function<void()> back) {
        return engine::make<CMoreExcitingScene>(n, std::move(back));
    }
    virtual bool init(int n, std::function<void()> back);
    void EnterBackGround() override {}
    void EnterForeGround() override {}
    void onKeyReleased(int, engine::KeyListener*) override {}

    CMoreExcitingScene() = default;
};
