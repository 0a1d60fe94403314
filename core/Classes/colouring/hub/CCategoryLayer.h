#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueRecords.h"
#include "math/Geometry.h"
#include "pictures/PictureFiles.h"
#include "scene/Layer.h"

namespace engine {
class Ref;
class Sprite;
class Texture;
namespace ui {
enum class TouchEventType;
class Button;
class ImageView;
class ScrollView;
}  // namespace ui
}  // namespace engine
class CLayoutWithData;
namespace engine::ui {
class Layout;
}

/// The hub: three sources (packaged pictures, remote pictures, my works) along the top, four categories along the
/// bottom and the list of the chosen pair between them. Pictures load in the background, only for cells on screen.
class CCategoryLayer : public engine::Layer {
public:
    enum Source : int { kPackaged = 100, kRemote = 120, kWorks = 140 };
    static constexpr int kCategories = 4;
    static constexpr int kGuideType = 4;
    static constexpr int kGuideId = 39;
    static constexpr float kCellWidth = 360;
    static constexpr float kCellHeight = 370;
    static constexpr float kWorkCell = 668;
    static constexpr int kLeftArrowTag = 200;
    static constexpr int kRightArrowTag = 201;

    static CCategoryLayer* create(int mode, bool showAd) { return engine::make<CCategoryLayer>(mode, showAd); }
    virtual bool init(int mode, bool showAd);
    /// The hub shows no diamond count, so nothing schedules this and it draws nothing.
    virtual void updateDiamand(float) {}
    void showAD();

    void onEnter() override;
    void update(float dt) override;

    /// The worker's result, on the engine thread.
    void UpdateScrollviewCb(const IMAGES_INFO& info, int status);
    const std::vector<IMAGES_INFO>& shownRemote() const { return m_shownRemote; }
    /// Whether every stored id of a category has a state record.
    static bool IsDownAll(int category);

    // Read by tests and the guide.
    int source() const { return m_source; }
    int packagedCategory() const { return m_packagedCategory; }
    int worksCategory() const { return m_worksCategory; }
    engine::ui::ScrollView* getScrollView() const { return m_list; }
    void setScrollView(engine::ui::ScrollView* list) { m_list = list; }
    // The nodes the layer keeps to find and remove again; the setters only replace the pointer.
    virtual engine::ui::ScrollView* getScrollCate() const { return m_strip; }
    virtual void setScrollCate(engine::ui::ScrollView* strip) { m_strip = strip; }
    virtual engine::ui::Layout* getLayoutAbout() const { return m_remoteBar; }
    virtual void setLayoutAbout(engine::ui::Layout* bar) { m_remoteBar = bar; }
    virtual engine::ui::ImageView* getImgMore() const { return m_more; }
    virtual void setImgMore(engine::ui::ImageView* more) { m_more = more; }
    virtual engine::Sprite* getSpriteProcess() const { return m_requestSpinner; }
    virtual void setSpriteProcess(engine::Sprite* spinner) { m_requestSpinner = spinner; }
    virtual engine::Sprite* getNoUpdateDecs() const { return m_noUpdate; }
    virtual void setNoUpdateDecs(engine::Sprite* notice) { m_noUpdate = notice; }
    int pendingLoads() const { return m_pending; }
    int finishedLoads() const { return m_finished; }
    bool IsLoadAct() const;

    /// The pictures of a category: packaged ones, then catalogue pictures not packaged.
    static std::vector<_vusk_pic_info> GetPicInfoBy(int category);
    /// The list order: work in progress first, then new priced, new, unsaved, the rest; hidden ones left out.
    static std::vector<_vusk_pic_info> OrderBy2(const std::vector<_vusk_pic_info>& pictures);
    /// The history list's pictures that the player unlocked or started, when their line art is packaged.
    static void AddHisPicInfo();
    /// Orders that nothing uses today: the same five passes with other rules, and work in progress first.
    static std::vector<_vusk_pic_info> OrderBy(const std::vector<_vusk_pic_info>& pictures);
    static std::vector<_vusk_pic_info> OrderByLocal(const std::vector<_vusk_pic_info>& pictures);
    static bool GetPicAttachInfo(const _vusk_pic_info& info, _vusk_pic_attach& out);
    static bool IsInListBy(const _vusk_pic_info& info, const std::vector<_vusk_pic_info>& list);
    /// Marks a picture opened and drops its new-picture badge.
    void SetTouched(_vusk_pic_info& info, int category);
    static bool IsInLocalVct(const _vusk_pic_info* info);
    static bool IsBuyed(const _vusk_pic_info* info);
    /// Removes the work that a packed code names (slot in the thousands) and rebuilds the works list. No screen
    /// sends such codes today; the delete button confirms first and names its work directly.
    void RemoveCallBack(engine::Node* sender, int code);
    /// Forgets every remembered list position (tests).
    static void forgetPositions();

    CCategoryLayer() = default;

protected:
    virtual void TouchEventImgType(int category);
    virtual void TouchEventCateScrollview(int eventType);
    virtual void TouchEventPicScrollview(int eventType);
    /// Remembers the works list's position and, unless pictures are still loading, loads the works now on screen.
    virtual void TouchEventMyworksScrollview(int eventType);
    virtual void CreateLoadAct();
    /// Arrows at the strip's ends. The four categories fit the strip today, so no screen makes them.
    void CreateScrollBtn();
    /// An arrow's tap: the strip glides 130 towards that side, or to its edge when less is left.
    void TouchEventScrollBtn(int tag);
    void RestoreStripPos(int source);
    void HideLoadAct();
    /// The last load of a pass has finished: hides the spinner and catches up with a scroll made meanwhile.
    void LoadsFinished();
    void TouchEventItem(int source);
    /// The source buttons, the chosen one lit.
    void lightSourceButtons();
    void SetCategoryScrollviewLightBy(int category);
    void CreateCategoryScrollViewBy(int category);
    void CreatePicScrollViewBy(int category, bool touchable);
    void AfterRestorePos();
    void CreateMyworksScrollview(int category);
    void AfterRestoreMyworkPos();
    /// The packaged pictures or the works of the chosen category listed anew, where the list last stood, with the
    /// pictures now on screen loading.
    void relistPackaged();
    void relistWorks();
    /// Whether any of three points across the work's picture lies inside the list.
    bool IsMyWorkVisble(CLayoutWithData* cell) const;
    /// A packaged picture has loaded (or failed to: a null texture): shown only while its category is still listed.
    void LoadImgCallBack(engine::Texture* texture, int type, int id);
    /// The confirmed deletion of packaged pictures: they leave the list, which is built again where it stood.
    void DelPicCb(const std::vector<_vusk_pic_info>& list);
    /// A work's picture has loaded (or failed to: a null texture). Shown only while the hub still lists works.
    void LoadImgMyworkCallBack(engine::Texture* texture, const std::string& name, const std::string& path);
    /// The confirmed deletion: removes each listed slot's file and lists the works again where they were.
    void RemoveMyworkCb(const std::vector<_vusk_pic_info>& list);
    void RestoreMyworksScrollPos(int category);
    void TouchEventPic(CLayoutWithData* cell);
    void TouchEventBtnDel(CLayoutWithData* cell);
    void TouchEventImgMyWorks(CLayoutWithData* cell);
    void TouchEventBtnMywork(CLayoutWithData* cell, bool remove);
    void RestoreScrollPos(int key);
    void StorePos(int key);
    // The remote source.
    void OpenRemoteSource();
    void ChangeRemoteCategory(int category);
    bool SendNetPicCmd();
    void CreateNetPicScrollview(int category, int mark);
    void CreateInner();
    void CreateNetPicAboutLayout();
    void CreateShowMoreImg(bool more);
    void CreateNoUpdateSprite();
    void CreateProcessSprite(bool forever);
    void RemoveProcessSprite();
    void RemoveNetPicAbout();
    void ShowCategoryTips();
    /// Hides the category tips; they speak of the server's pictures, and the other sources keep them for later.
    void CleanNetPicTip();
    /// A remote cell or its thumbnail, on release: toggles the cell's tick.
    void TouchEventLayoutNetPic(engine::Ref* sender, engine::ui::TouchEventType type);
    void TouchEventImgNetPic(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Removes only the more image. Nothing calls it today.
    void RemoveShowMorImg();
    void ToggleNetPic(CLayoutWithData* cell);
    int CalcSelectNetPic() const;
    void TouchEventDownBigPic();
    void TouchEventLoadMore();
    void DownloadCb();
    void UpdateRemoteCounts();
    /// A vertical list over the visible width in place of the one shown, its loads forgotten.
    engine::ui::ScrollView* newList(const char* name, float height, float bottom);
    /// A list's scroll: remembers where it stands under `key` and, unless pictures are still loading, loads those
    /// now on screen.
    void listScrolled(int eventType, int key, void (CCategoryLayer::*loadVisible)());
    /// A picture that a visibility pass loads: its file, and what shows it once loaded (null when that failed).
    struct CellLoad {
        std::string path;
        std::function<void(engine::Texture*)> show;
    };
    /// Loads the pictures of the cells now on screen, when the list so named is shown; `pick` says what a cell
    /// needs, if anything. The spinner stays up until the last of them has finished.
    void loadOnScreen(const char* listName, const std::function<std::optional<CellLoad>(CLayoutWithData*)>& pick);
    bool cellVisible(engine::Node* cell, engine::Node* picture, engine::Vec2 step) const;

    engine::ui::ScrollView* m_strip = nullptr;
    engine::ui::ScrollView* m_list = nullptr;
    engine::Sprite* m_noUpdate = nullptr;
    engine::Sprite* m_requestSpinner = nullptr;
    engine::ui::Layout* m_remoteBar = nullptr;
    engine::ui::ImageView* m_more = nullptr;
    std::vector<IMAGES_INFO> m_shownRemote;
    unsigned m_requestTicks[8] = {};
    std::vector<engine::ui::Button*> m_sourceButtons;
    std::vector<engine::ui::Button*> m_categoryButtons;
    int m_pending = 0;
    int m_finished = 0;
    int m_packagedCategory = 1;
    int m_remoteCategory = 1;
    int m_worksCategory = 1;
    int m_source = kPackaged;
    int m_mode = 0;
    /// Each list build gets a new number; a load that finishes for an older list is only counted away.
    int m_generation = 0;
    /// A scroll event came while the spinner was up, so its visibility pass was skipped.
    bool m_scrolledWhileLoading = false;
};
