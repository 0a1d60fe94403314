#pragma once

#include <vector>

#include "BaseScene.h"
#include "chooser/ChooserLists.h"
#include "scene/ColorLayer.h"

namespace engine {
class Sprite;
class Touch;
namespace ui {
class Button;
class ImageView;
class ScrollView;
class Text;
class Widget;
enum class ScrollEventType;
}  // namespace ui
}  // namespace engine

/// The themed chooser's scene: the chooser layer, and the daily question whether to fetch new pictures.
class ChooseScene : public CBaseScene {
public:
    static ChooseScene* create(bool showAd) { return engine::make<ChooseScene>(showAd); }
    virtual bool init(bool showAd);
    void EnterBackGround() override;
    void EnterForeGround() override {}
    void onKeyReleased(int keyCode, engine::KeyListener* event) override;

    ChooseScene() = default;

private:
    /// Asks whether to download, at most twice a calendar day. False when today's questions are used up.
    bool askToUpdate();
};

/// The themed chooser: six themes, a pictures tab and a works tab over a scrolling grid.
class ChoosePic : public engine::ColorLayer {
public:
    enum Mode { kPictures = 1, kThemeWorks = 2, kPictureWorks = 3 };
    enum Tag { kBack = 199, kFirstTheme = 200, kPicturesTab = 301, kWorksTab = 302, kCellBase = 1000 };
    /// At most this many picture cells exist at once; the rest come and go while the grid scrolls.
    static constexpr int kWindow = 10;

    static ChoosePic* create(int zOrder) { return engine::make<ChoosePic>(zOrder); }
    virtual bool init(int zOrder);
    void onEnter() override;
    void onExit() override;
    /// The chooser takes every touch, so nothing below it hears one; its widgets act on their own.
    bool onTouchBegan(engine::Touch*) { return true; }
    void onTouchMoved(engine::Touch*) {}
    void onTouchEnded(engine::Touch*) {}
    void update(float dt) override;

    void addPicture2(int mode, int type, int number);
    /// The older grid: the order list as it stands, button cells without downloads, the last four locked while a
    /// rating is wanted, and a look at the server lists afterwards.
    void addPicture(int mode, int type, int number);
    void myupdate(float dt);
    void DelTxt();
    void showPicture(int position);
    void selectedItemEventScrollView(engine::ui::ScrollEventType type);
    void touchEventItem(engine::Node* sender);
    void touchMoreBtnEventItem(int tag);
    void touchRemoveBtnEventItem(int tag);
    void layerCallBack(engine::Node* sender, int value);
    void UpdateChoiceCallback(int answer);
    void showAD();
    bool needComment() const;
    void RemoveLock();
    /// Takes the guide overlay away, when one is up. The chooser shows no guide yet.
    void guideCallBack();
    static int productionNum(int type, int number);

    // Read by tests and the driver.
    int type() const { return m_type; }
    int mode() const { return m_mode; }
    int orderCount() const { return m_orderCount; }
    const int* order() const { return m_order; }
    int shownCount() const { return m_shown; }
    engine::ui::ScrollView* grid() const { return m_grid; }
    const std::vector<engine::Sprite*>& lockIcons() const { return m_locks; }
    const std::vector<LockConditon>& lockList() const { return m_lockList; }
    engine::ui::Text* noWorksText() const { return m_noWorks; }

    ChoosePic() = default;

private:
    void initUI();
    void readLocks();
    void resetWindow();
    void selectTab(int mode);
    /// The cell of one order position, with its lock icon when the picture waits behind a rating.
    engine::ui::ImageView* addCell(int position);
    engine::ui::Button* addOlderCell(int position);
    /// Puts a cell at its place in the grid, taking taps for the picture at `position`.
    void placeCell(engine::ui::Widget* cell, int position);
    void buildGrid(int mode, int type, int number, bool older);
    void addWorkRow(int k, int slot, int number);
    engine::Vec2 cellPlace(int position) const;

    engine::ui::ScrollView* m_grid = nullptr;
    int m_type = 1;
    int m_mode = kPictures;
    engine::ui::Button* m_themes[6] = {};
    std::vector<engine::Sprite*> m_locks;
    int m_shown = 0;
    engine::Node* m_guide = nullptr;
    /// The picture whose works the grid shows in the works view of one picture.
    int m_worksOf = 0;
    int m_order[chooser::kOrderSize] = {};
    int m_orderCount = 0;
    engine::ui::Button* m_picturesTab = nullptr;
    engine::ui::Button* m_worksTab = nullptr;
    engine::Sprite* m_marker = nullptr;
    engine::ui::Text* m_noWorks = nullptr;
    float m_delta = 0;
    int m_first = 1;
    int m_last = kWindow;
    float m_lastInnerY = 0;
    float m_refY = 0;
    std::vector<LockConditon> m_lockList;
    float m_toastTimer = 0;
};
