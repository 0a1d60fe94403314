#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "scene/Layer.h"

namespace engine {
class DrawNode;
class Sprite;
namespace ui {
class Layout;
class PageView;
}  // namespace ui
}  // namespace engine

/// The full-screen paged tutorial: one picture a page, read from a folder by number, with a row of page dots. A tap
/// turns to the next page; a tap on the last hides the guide and runs the caller's callback.
class CGuideUI : public engine::Layer {
public:
    /// Pages "<folder>/<n>.<extension>" for n = 1, 2, ... as long as they exist. The extension comes before the close
    /// picture; an empty close picture means "<folder>/CloseNormal.<extension>".
    static CGuideUI* create(const std::string& folder, std::function<void()> onClose, const std::string& extension,
                            const std::string& closePicture) {
        return engine::make<CGuideUI>(folder, std::move(onClose), extension, closePicture);
    }
    static CGuideUI* create(const std::vector<std::string>& pictures, std::function<void()> onClose,
                            const std::string& closePicture) {
        return engine::make<CGuideUI>(pictures, std::move(onClose), closePicture);
    }
    bool init(const std::string& folder, std::function<void()> onClose, const std::string& extension,
              const std::string& closePicture);
    bool init(const std::vector<std::string>& pictures, std::function<void()> onClose, const std::string& closePicture);

    virtual engine::ui::Layout* getBackground() { return m_pBackground; }
    virtual void setBackground(engine::ui::Layout* layout) { m_pBackground = layout; }
    virtual engine::ui::PageView* getPageView() { return m_pPageView; }
    virtual void setPageView(engine::ui::PageView* view) { m_pPageView = view; }

    void AddPage(const std::string& picture, int tag);
    void AddPageFlag(engine::Vec2 position, float radius, int index);
    void SetHighLightPageFlag();
    void CreatePageView();
    void AddMenuForPage(int tag);
    void touchEventLayout();
    void touchEventPageview();
    void MenuItemCallBack();

    int pageCount() const { return m_nPageCount; }
    const std::string& closePicture() const { return m_strClosePicture; }
    /// Where the dot of page `index` stands.
    engine::Vec2 dotPosition(int index) const;

    CGuideUI() = default;

private:
    void addDots();

    std::function<void()> m_fnClose;
    std::string m_strClosePicture;
    engine::ui::Layout* m_pBackground = nullptr;
    engine::ui::PageView* m_pPageView = nullptr;
    engine::DrawNode* m_pHighlight = nullptr;
    engine::Sprite* m_pBackdrop = nullptr;
    std::map<int, engine::Vec2> m_mapDots;
    int m_nPageCount = 0;
};
