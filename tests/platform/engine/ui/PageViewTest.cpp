/*
 * Drives a page view of three full-size pages with drags and taps, counting turn events and page
 * clicks separately. The pages take touches themselves, so every gesture starts on a clickable
 * page and the view has to tell a swipe from a tap. Frames are run after each scroll, because a
 * turn is completed over time.
 */
#include <gtest/gtest.h>

#include "UiStage.h"
#include "ui/Button.h"
#include "ui/PageView.h"

namespace engine::ui {
namespace {

class PageViewTest : public ::testing::Test {
protected:
    UiStage stage;
    PageView* view = nullptr;
    int turns = 0;
    int taps = 0;

    void SetUp() override {
        view = PageView::create();
        view->setContentSize({720, 1280});
        for (int i = 0; i < 3; ++i) {
            auto* page = Layout::create();
            page->setTag(i);
            page->setTouchEnabled(true);
            page->addClickEventListener([this](Ref*) { ++taps; });
            view->addPage(page);
        }
        view->addEventListener([this](Ref*, PageViewEventType) { ++turns; });
        stage.scene()->addChild(view);
        stage.frame();
    }
};

TEST_F(PageViewTest, ASwipeTurnsOnePageAndIsNoTap) {
    stage.drag({600, 640}, {200, 640}, 4);
    // Sixty frames let the page glide to rest before its place is checked.
    stage.frame(60);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(view->getPage(1)->getWorldBoundingBox().origin.x, 0);
}

TEST_F(PageViewTest, ATapStaysATapAndScrollToPageTurnsWithOneEvent) {
    stage.tap(360, 640);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(turns, 0);
    view->scrollToPage(2);
    stage.frame(60);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(view->getCurrentPageIndex(), 2);
    view->setCurrentPageIndex(0);
    stage.frame(60);
    // Setting the index jumps without an event, so the count stays at the one turn made by
    // scrollToPage.
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(view->getPage(0)->getWorldBoundingBox().origin.x, 0);
}

TEST_F(PageViewTest, PagesTakeTheViewSizeAndCanBeRemoved) {
    // The pages were added without a size of their own.
    EXPECT_EQ(view->getPage(2)->getContentSize(), Size(720, 1280));
    view->scrollToPage(2);
    stage.frame(60);
    view->removePageAtIndex(2);
    EXPECT_EQ(view->getPageCount(), 2u);
    // The removed page was the current one and the last, so the index steps back to 1 to stay in
    // range.
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    view->removeAllPages();
    EXPECT_EQ(view->getPage(0), nullptr);
    // A swipe over a view without pages must neither fail nor move the index from 0.
    stage.drag({600, 640}, {200, 640}, 4);
    stage.frame(30);
    EXPECT_EQ(view->getCurrentPageIndex(), 0);
}

}  // namespace
}  // namespace engine::ui
