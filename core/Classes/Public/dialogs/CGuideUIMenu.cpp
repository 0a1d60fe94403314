/*
 * Puts a close button on one page of an already built guide, found by its tag instead of its
 * position. It needs the page view and m_nPageCount from init; a tag that no page carries leaves
 * the guide as it was.
 */
#include "dialogs/CGuideUI.h"

#include "scene/Director.h"
#include "ui/Menu.h"
#include "ui/MenuItem.h"
#include "ui/PageView.h"

void CGuideUI::AddMenuForPage(int tag) {
    engine::ui::Layout* page = nullptr;
    for (int i = 0; i < m_nPageCount && !page; ++i) {
        engine::ui::Layout* candidate = m_pPageView->getPage(i);
        // In a folder guide the page tagged 3 sits at index 2, because tags start at 1; in a list
        // guide it sits at index 3.
        if (candidate && candidate->getTag() == tag) page = candidate;
    }
    if (!page) return;
    engine::Size visible = engine::Director::instance().getVisibleSize();
    auto* item = engine::ui::MenuItemImage::create(m_strClosePicture, m_strClosePicture,
                                                   [this](engine::Ref*) { MenuItemCallBack(); });
    if (!item) return;
    item->setPosition(visible.width / 2, visible.height / 4);
    engine::ui::Menu* menu = engine::ui::Menu::create({item});
    menu->setPosition(0, 0);
    page->addChild(menu);
}
