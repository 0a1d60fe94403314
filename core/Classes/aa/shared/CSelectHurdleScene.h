#pragma once

#include "BaseScene.h"
#include "scene/Layer.h"

namespace engine {
class Sprite;
namespace ui {
class Layout;
class PageView;
}  // namespace ui
}  // namespace engine

/// The levels of the variant and set now chosen, 40 to a page; the levels up to one past the highest passed are open.
class CSelectHurdleLayer : public engine::Layer {
public:
    static CSelectHurdleLayer* create(int unused) { return engine::make<CSelectHurdleLayer>(unused); }
    virtual bool init(int unused);
    /// (Re)builds the pages for the variant and set now chosen.
    void CreatePageByMode();
    engine::ui::PageView* getPageView() const { return m_pages; }
    void setPageView(engine::ui::PageView* pages) { m_pages = pages; }
    /// The marker of the page shown; null with a single page.
    engine::Sprite* getLightDotSprite() const { return m_lightDot; }
    void setLightDotSprite(engine::Sprite* dot) { m_lightDot = dot; }
    int OpenCount() const { return m_open; }
    int LevelCount() const { return m_count; }
    /// Makes an open level current and starts its game; closed levels do nothing.
    void TouchEventBtn(int level);
    /// A page has been turned to: the light dot follows it and its buttons are made.
    void TouchEventPageview();
    /// Opens the level-pack download dialog.
    void TouchEventUpdateBtn();
    /// The download dialog's answer: a finished download installs the pack and rebuilds the pages.
    void DownCb(engine::Node* node, int* result);

private:
    void CreatePageDelay(int page);
    /// Fills a page once: its open buttons, then its closed ones.
    void AddBtn(engine::ui::Layout* page, int open, int closed);
    void AddDots(int pages, int shown);

    engine::ui::PageView* m_pages = nullptr;
    engine::Sprite* m_lightDot = nullptr;
    bool m_dotsBuilt = false;
    int m_open = 0;
    int m_count = 0;
    int m_current = 0;
    int m_mode = 0;
};

class CSelectHurdleScene : public CBaseScene {
public:
    static CSelectHurdleScene* create() { return engine::make<CSelectHurdleScene>(); }
    bool init() override;
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;
    CSelectHurdleLayer* layer() const { return m_layer; }

private:
    CSelectHurdleLayer* m_layer = nullptr;
};

// The open count of each set: one past the highest level passed, at most the set's level count.
int AACalcPassed();
int AACalcPassed22();
int BBCalcPassed();
int DDCalcPassed();
int DD1CalcPassed();
int DD2CalcPassed();
int FFCalcPassed();

/// Installs every database file a downloaded pack holds.
void AA_InitByUpdate();
/// Opens the seven level databases and caches the two frame animations; the launch does the same itself.
void AA_Init();
/// Caches the frame animation "<dir>/<prefix>_<i>.png", i = 1 to count, under `name`, once.
void LoadAnimation(const char* dir, const char* prefix, int count, const char* name, float delay);
