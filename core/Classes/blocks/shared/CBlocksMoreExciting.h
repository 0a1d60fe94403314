#pragma once

#include <functional>

#include "BaseScene.h"
#include "promotion/CMoreExcitingScene.h"

namespace engine {
class Label;
}

/// The block games' recommended apps: the shell's page with the rows laid out round the middle of the screen, and a
/// notice in place of the rows while the list is on its way and when none comes.
class CBlocksMoreExcitingLayer : public CMoreExcitingLayer {
public:
    static CBlocksMoreExcitingLayer* create(std::function<void()> onBack = nullptr) {
        return engine::make<CBlocksMoreExcitingLayer>(0, std::move(onBack), MoreExcitingStyle::Blocks);
    }
    bool init(int n, std::function<void()> back, MoreExcitingStyle style) override;
    void update(float dt) override;

    /// The notice where the rows would be: loading, then the no-apps text when the list came empty or did not come
    /// in time. The page's own status line when it keeps one.
    engine::Label* notice() const;
    /// How long the page waits for the list before it says there is none; a list that comes later still shows.
    static constexpr float kListWait = 12;

    // The page's parts under the names the block games give them; the shell's page holds them.
    const std::list<app_info*>& appList() const { return m_lstAppInfo; }
    const std::list<CCommendApp*>& commendList() const { return m_lstCommendApp; }
    engine::ui::Layout* bgLayout() const { return m_pBgLayout; }
    engine::ui::ScrollView* scrollView() const { return m_pScrollView; }
    engine::KeyListener* keyListener() const { return m_pKeyListener; }
    const std::function<void()>& onBack() const { return m_fnBack; }

    CBlocksMoreExcitingLayer() = default;

protected:
    /// The block games' pages share one icon map of their own.
    std::map<std::string, std::string>& iconMap() override;

private:
    void showNoApps();

    engine::Label* _notice = nullptr;
};

class CBlocksMoreExcitingScene : public CBaseScene {
public:
    static CBlocksMoreExcitingScene* create(std::function<void()> onBack = nullptr) {
        return engine::make<CBlocksMoreExcitingScene>(std::move(onBack));
    }
    bool init() override { return init(nullptr); }
    virtual bool init(std::function<void()> onBack);
    void EnterBackGround() override {}
    void EnterForeGround() override {}
    void onKeyReleased(int, engine::KeyListener*) override {}

    CBlocksMoreExcitingScene() = default;
};
