#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "ui/DragPanel.h"
#include "ui/PageTrack.h"

namespace engine::ui {

enum class PageViewEventType { Turning = 0 };

/// Pages side by side in a clipped window, one shown at a time; a swipe or `scrollToPage` turns them. The turning
/// event comes once a turn to another page has come to rest. A tap on a page stays a tap; a swipe that starts on a
/// page's button cancels the button's touch.
class PageView : public DragPanel {
public:
    using EventCallback = std::function<void(Ref* sender, PageViewEventType type)>;

    static PageView* create() { return make<PageView>(); }
    bool init() override;

    /// The page takes the view's size.
    void addPage(Layout* page);
    void insertPage(Layout* page, int index);
    void removePage(Layout* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    const std::vector<Handle<Layout>>& getPages() const { return _pages; }
    size_t getPageCount() const { return _pages.size(); }
    /// Null when out of range.
    Layout* getPage(int index) const;

    int getCurrentPageIndex() const { return _track.currentPage(); }
    /// Turns with a glide; the turning event follows when it rests.
    void scrollToPage(int index);
    /// Shows it at once; no event.
    void setCurrentPageIndex(int index);
    void addEventListener(EventCallback callback) { _callback = std::move(callback); }

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void update(float dt) override;

public:
    PageView() = default;

protected:
    float travel(Vec2 moved) const override { return std::fabs(moved.x); }
    void dragStarted() override { _track.beginDrag(); }
    void draggedBy(Vec2 delta) override;
    void dragEnded() override { _track.endDrag(); }

private:
    void relayout();
    void placePages();

    std::vector<Handle<Layout>> _pages;
    Handle<Layout> _strip;
    PageTrack _track;
    EventCallback _callback;
};

}  // namespace engine::ui
