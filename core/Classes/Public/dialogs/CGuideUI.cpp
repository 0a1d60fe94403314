/*
 * Builds a pager of full-screen pictures with a row of dots, from a numbered folder or from a
 * given list. Both init versions create the page view first, because AddPage adds to it, then
 * count the pages, and only then place the dots, whose positions depend on m_nPageCount.
 * Afterwards a tap on a page scrolls on, while the highlight moves on the pager's Turning event. A
 * tap on the last page, or the menu item from AddMenuForPage, runs m_fnClose.
 */
#include "dialogs/CGuideUI.h"

#include "PubText.h"
#include "base/Log.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "ui/ImageView.h"
#include "ui/PageView.h"

namespace {

constexpr int kMostPages = 100;
constexpr float kDotSpacing = 45;
constexpr float kDotRadius = 10;
// Dots are opaque; the highlight has a blue tint so that the current page stands out.
constexpr engine::Color4F kDotColour{40 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1};
constexpr engine::Color4F kHighlightColour{80 / 255.0f, 80 / 255.0f, 120 / 255.0f, 1};

engine::Size visibleSize() {
    return engine::Director::instance().getVisibleSize();
}

}  // namespace

bool CGuideUI::init(const std::string& folder, std::function<void()> onClose, const std::string& extension,
                    const std::string& closePicture) {
    if (!engine::Layer::init()) return false;
    // An empty folder gives "/", and a missing final slash is added, so "guide" and "guide/" both
    // lead to "guide/1.png" for a png guide.
    std::string path = folder.empty() ? "/" : folder;
    if (path.back() != '/') path += '/';
    ENGINE_LOG("%s %d strPath=%s \n", __FILE__, __LINE__, path.c_str());
    m_fnClose = std::move(onClose);
    m_strClosePicture = closePicture.empty() ? path + "CloseNormal." + extension : path + closePicture;
    CreatePageView();
    m_nPageCount = 0;
    // Stops at the first number without a file: with 1, 2 and 4 present the guide has two pages.
    // The tag is the file number, so it starts at 1.
    for (int n = 1; n <= kMostPages; ++n) {
        std::string picture = PUB_strformat("%s%d.%s", path.c_str(), n, extension.c_str()).substr(0, 127);
        if (!engine::Files::instance().exists(picture)) break;
        AddPage(picture, n);
        ++m_nPageCount;
    }
    addDots();
    return true;
}

bool CGuideUI::init(const std::vector<std::string>& pictures, std::function<void()> onClose,
                    const std::string& closePicture) {
    if (!engine::Layer::init()) return false;
    m_fnClose = std::move(onClose);
    m_strClosePicture = closePicture.empty() ? "CloseNormal.png" : closePicture;
    CreatePageView();
    for (size_t i = 0; i < pictures.size(); ++i) AddPage(pictures[i], static_cast<int>(i));
    m_nPageCount = static_cast<int>(pictures.size());
    addDots();
    return true;
}

engine::Vec2 CGuideUI::dotPosition(int index) const {
    engine::Size visible = visibleSize();
    // The halving is in integers: five pages put the dots at -90, -45, 0, 45 and 90 from the
    // middle, four at -90, -45, 0 and 45.
    return {visible.width / 2 + static_cast<float>(index - m_nPageCount / 2) * kDotSpacing, visible.height / 20};
}

void CGuideUI::addDots() {
    for (int i = 0; i < m_nPageCount; ++i) AddPageFlag(dotPosition(i), kDotRadius, i);
    SetHighLightPageFlag();
}

void CGuideUI::CreatePageView() {
    engine::Size visible = visibleSize();
    m_pPageView = engine::ui::PageView::create();
    m_pPageView->setAnchorPoint({0, 0});
    m_pPageView->setPosition(0, 0);
    m_pPageView->setContentSize(visible);
    m_pPageView->addEventListener([this](engine::Ref*, engine::ui::PageViewEventType type) {
        if (type == engine::ui::PageViewEventType::Turning) touchEventPageview();
    });
    addChild(m_pPageView);
}

void CGuideUI::AddPage(const std::string& picture, int tag) {
    engine::Size visible = visibleSize();
    engine::ui::Layout* page = engine::ui::Layout::create();
    page->setTag(tag);
    page->setContentSize(visible);
    engine::ui::ImageView* image = engine::ui::ImageView::create(picture);
    engine::Size size = image->getContentSize();
    // The guard avoids dividing by zero for a picture without a size; otherwise width and height
    // stretch separately, without keeping the aspect.
    if (size.width > 0 && size.height > 0) image->setScale(visible.width / size.width, visible.height / size.height);
    image->setAnchorPoint({0, 0});
    page->addChild(image, 0);
    page->setTouchEnabled(true);
    page->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::Ended) touchEventLayout();
    });
    m_pPageView->addPage(page);
    // Pages are stretched over the design alone. Where the frame keeps the design's aspect, the first page's left
    // column, stretched over the whole frame behind the pages, fills the borders beside them with the page's own
    // ground, so that the game below does not show there.
    engine::Texture* texture = image->getTexture();
    if (!m_pBackdrop && texture && texture->pixelsHigh() > 0) {
        // The strip is one pixel wide, so scaling it by visible.width makes it cover the width.
        // Later pages find m_pBackdrop set and add none.
        m_pBackdrop = engine::Sprite::createWithTexture(texture, {0, 0, 1, static_cast<float>(texture->pixelsHigh())});
        m_pBackdrop->setAnchorPoint({0, 0});
        m_pBackdrop->setScale(visible.width, visible.height / static_cast<float>(texture->pixelsHigh()));
        m_pBackdrop->setFullScreenDrawing(true);
        addChild(m_pBackdrop, -1);
    }
}

void CGuideUI::AddPageFlag(engine::Vec2 position, float radius, int index) {
    engine::DrawNode* dot = engine::DrawNode::create();
    dot->setTag(index);
    dot->drawDot(position, radius, kDotColour);
    m_mapDots[index] = position;
    addChild(dot);
}

void CGuideUI::SetHighLightPageFlag() {
    if (m_pHighlight) m_pHighlight->removeFromParent();
    m_pHighlight = nullptr;
    // The pager's page index is the key into m_mapDots, which addDots fills from 0. With no pages
    // the lookup fails and no highlight is drawn.
    auto dot = m_mapDots.find(m_pPageView ? m_pPageView->getCurrentPageIndex() : 0);
    if (dot == m_mapDots.end()) return;
    m_pHighlight = engine::DrawNode::create();
    m_pHighlight->drawDot(dot->second, kDotRadius, kHighlightColour);
    addChild(m_pHighlight, 1);
}

void CGuideUI::touchEventPageview() {
    SetHighLightPageFlag();
}

void CGuideUI::touchEventLayout() {
    int current = m_pPageView->getCurrentPageIndex();
    // With four pages, indexes 0 to 2 scroll on and index 3 goes on to closing.
    if (current < m_nPageCount - 1) {
        m_pPageView->scrollToPage(current + 1);
        return;
    }
    setVisible(false);
    // The owner's callback usually removes the guide, and with it the callback that is running.
    engine::Handle<CGuideUI> keep(this);
    if (m_fnClose) m_fnClose();
}

void CGuideUI::MenuItemCallBack() {
    // The callback may release the guide, yet removeFromParent still has to run on it, so the
    // handle holds it until both are done. Unlike a tap on the last page, this path removes the
    // guide itself.
    engine::Handle<CGuideUI> keep(this);
    if (m_fnClose) m_fnClose();
    removeFromParent();
}
