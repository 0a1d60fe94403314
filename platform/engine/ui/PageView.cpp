/*
 * Shows a row of pages by sliding one strip that holds them all. Drags and glides change the
 * offset in `_track`, and placePages() copies it to the strip, so it must follow each change of
 * the track. Adding, removing or resizing goes through relayout(), which keeps page sizes, track
 * bounds and strip in step with `_pages`.
 */
#include "ui/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool PageView::init() {
    if (!DragPanel::init()) return false;
    _strip = Layout::create();
    Node::addChild(_strip.get());
    relayout();
    return true;
}

void PageView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // The size may be set before init() has made the strip; init() then lays out with the size
    // found there.
    if (_strip) relayout();
}

void PageView::relayout() {
    const Size& size = getContentSize();
    _track.setPages(static_cast<int>(_pages.size()), size.width);
    for (size_t i = 0; i < _pages.size(); ++i) {
        _pages[i]->setContentSize(size);
        _pages[i]->setPosition(size.width * static_cast<float>(i), 0);
    }
    // An empty view still keeps a strip one page wide.
    _strip->setContentSize({size.width * static_cast<float>(std::max<size_t>(1, _pages.size())), size.height});
    placePages();
}

void PageView::placePages() {
    _strip->setPosition(_track.offset(), 0);
}

void PageView::addPage(Layout* page) {
    insertPage(page, static_cast<int>(_pages.size()));
}

void PageView::insertPage(Layout* page, int index) {
    if (!page) return;
    index = std::clamp(index, 0, static_cast<int>(_pages.size()));
    _pages.insert(_pages.begin() + index, Handle<Layout>(page));
    _strip->addChild(page);
    relayout();
}

void PageView::removePage(Layout* page) {
    auto it = std::find_if(_pages.begin(), _pages.end(), [&](const Handle<Layout>& p) { return p.get() == page; });
    if (it == _pages.end()) return;
    // The page leaves its parent while the handle in `_pages` still keeps it alive; erasing first
    // could leave `page` dangling.
    page->removeFromParent();
    _pages.erase(it);
    relayout();
}

void PageView::removePageAtIndex(int index) {
    if (Layout* page = getPage(index)) removePage(page);
}

void PageView::removeAllPages() {
    for (auto& page : _pages) page->removeFromParent();
    _pages.clear();
    relayout();
}

Layout* PageView::getPage(int index) const {
    if (index < 0 || index >= static_cast<int>(_pages.size())) return nullptr;
    return _pages[static_cast<size_t>(index)];
}

void PageView::scrollToPage(int index) {
    _track.scrollToPage(index);
}

void PageView::setCurrentPageIndex(int index) {
    _track.jumpToPage(index);
    placePages();
}

void PageView::onEnter() {
    DragPanel::onEnter();
    scheduleUpdate();
}

void PageView::update(float dt) {
    bool turned = _track.update(dt);
    // The strip is placed before the callback runs, so the callback sees the page at rest.
    placePages();
    if (turned && _callback) {
        // The callback may remove the view, so a reference is held until it returns.
        Handle<PageView> self(this);
        _callback(this, PageViewEventType::Turning);
    }
}

void PageView::draggedBy(Vec2 delta) {
    _track.drag(delta.x);
    placePages();
}

}  // namespace engine::ui
