#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CPUB_Lock.h"
#include "canvas/CanvasWork.h"
#include "math/Geometry.h"
#include "render/Texture.h"
#include "scene/ColorLayer.h"

namespace engine {
class Sprite;
class Texture;
class Touch;
struct HttpResponse;
namespace ui {
class Button;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

/// The colouring canvas: the picture band, the toolbar and the palette, and the gestures that tell a tap that fills
/// from a drag that pans and a pinch that zooms. Design units, origin bottom left; engine thread.
class DrawPic : public engine::ColorLayer {
public:
    /// What the canvas's dialogs ask of it.
    enum Command : int {
        Recolour = 3,
        SaveToGallery = 5,
        SharePictureMenu = 6,
        SharePlatform24 = 7,
        SharePlatform22 = 8,
        SharePlatform23 = 9,
        SaveToWorks = 11,
        AuthorAndShareCard = 12,
        UploadCard = 13,
    };
    enum ToolTag : int { kBack = 1, kUndo = 2, kClean = 3, kSaveMenu = 4, kReference = 10 };
    static constexpr float kBandBottom = 463;
    static constexpr float kBandTop = 1183;
    static constexpr float kPictureCentreY = 823;
    static constexpr float kMaxScale = 14;
    static constexpr unsigned kBackGuardMs = 1000;
    static constexpr float kDragSlop = 3;

    static DrawPic* create(int zOrder) { return engine::make<DrawPic>(zOrder); }
    virtual bool init(int zOrder);
    ~DrawPic() override;

    virtual void EnterBackGround();
    virtual void EnterForeGround();

    void loadPicture(int type, int id, int variant);
    /// A tap in the layer's coordinates.
    virtual void DrawColor(engine::Vec2 point);
    void UnDrawColor();
    void savePicture();
    bool needShowAD() const;
    void setShowFlag();
    void selectColor(int type, int pen, int shade);
    /// Kept for the palette and line tools that the canvas no longer offers: both leave the picture as it is.
    void getAllColor() {}
    void setPictureLine(int, int, Rgb) {}
    void layerCallBack(engine::Node* sender, int code);
    bool saveMakePictures();
    void saveMakePicturesBy();
    static bool checkReference(int type, int n);
    /// The reference picture's file name to fetch, or "" when one exists already.
    static std::string getUpdateName();
    void downLoadPictures();
    void onHttpResponse(const engine::HttpResponse& response);
    void handlePictures(const std::string& bytes, const std::string& name);

    /// The author-name box's OK: keeps the name and opens the share card. Defined with the card commands.
    void MakeShareNameCb(const std::string& text, const std::string& name);
    /// Command hooks that other screens fill in (the author-name and upload cards).
    static std::function<void(DrawPic*, int code)>& cardHook();

    // Read by tests and the tutorial.
    const CanvasWork& work() const { return m_work; }
    CanvasWork& work() { return m_work; }
    engine::Sprite* pictureSprite() const { return m_picSprite; }
    int penIndex() const { return m_penIndex; }
    int shadeIndex() const { return m_shadeIndex; }
    Rgb currentColor() const { return m_curColor; }

    void onEnter() override;
    void onExit() override;

    DrawPic() = default;

protected:
    void initUI();
    void addPenAndBlock();
    virtual void touchBlockBtnEvent(int tag);
    virtual void touchColorBtnEvent(int tag);
    /// No widget is bound to it: a picture-type choice that also fetches a missing reference.
    virtual void touchTypeBtnEvent(int tag);
    void touchEventItem(int tag);
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches);
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>& touches);
    virtual void scalePicture(engine::Vec2 a, engine::Vec2 b);
    void movePicture(engine::Vec2 delta);
    virtual void processMove();
    void myupdata(float);
    /// An accepted tap: fills and counts towards the automatic save.
    void acceptTap(engine::Vec2 location);
    static bool inBand(float y) { return y > kBandBottom && y < kBandTop; }
    void refreshPicture();
    /// A new picture sprite of the work, at scale 1 in the middle of the band, in place of the old one.
    void showPicture();
    void showSuccess(engine::Node* parent, int z);
    /// Codes 6 to 9: the picture on a card, as "vuskshare.jpg", handed to the share kit.
    void sharePicture(int code);

    CanvasWork m_work;
    CPUB_Lock m_picLock;
    std::vector<engine::ui::Button*> m_shadeButtons;
    std::vector<engine::ui::Button*> m_penButtons;
    std::vector<engine::Sprite*> m_penMarks;
    std::vector<engine::Sprite*> m_shadeMarks;
    engine::Sprite* m_paletteBg = nullptr;
    engine::Sprite* m_picSprite = nullptr;
    engine::Handle<engine::Texture> m_texture;
    int m_penIndex = 0;
    int m_shadeIndex = palette::kMiddleShade;
    int m_typeChoose = 0;
    Rgb m_curColor;
    engine::Vec2 m_touchPoint1;
    engine::Vec2 m_touchPoint2;
    int m_moved = 0;
    int m_inBand = 0;
    int m_touchCount = 0;
    unsigned m_openTick = 0;
    bool m_isShow = true;
    std::map<int, int> m_penShade;
    unsigned m_lastBackTick = 0;
    /// The reference download went out: the HTTP client holds the request, and its answer is dropped once the
    /// canvas is gone.
    bool m_refRequest = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
