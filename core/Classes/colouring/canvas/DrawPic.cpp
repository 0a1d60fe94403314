/*
 * Puts the picture being coloured on screen with its toolbar, pens and shades, and turns touches
 * into fills, drags and zooms. An accepted tap goes through acceptTap to the pixels held by
 * m_work, whose result is then copied into the texture; files are written through m_work as well.
 * Toolbar presses arrive in touchEventItem, and the dialogs it opens answer through layerCallBack.
 * init builds the controls but no picture, so loadPicture has to be called before there is
 * anything to colour. Saves and downloads finish later, and m_alive, dropped in onExit, tells
 * their callbacks whether the canvas is still there.
 */
#include "canvas/DrawPic.h"

#include <cctype>
#include <cstdio>
#include <vector>

#include "BaseHelper.h"
#include "ColouringSupport.h"
#include "HostSettings.h"
#include "HttpHeaders.h"
#include "PubText.h"
#include "PubTime.h"
#include "TovalinAd.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "canvas/DrawPicGlobals.h"
#include "cards/CardCommands.h"
#include "dialogs/CTipMsgboxLayer.h"
#include "dialogs/DialogKit.h"
#include "dialogs/ExampleLayer.h"
#include "dialogs/SaveNote.h"
#include "dialogs/SaveShare.h"
#include "glue/PubGlue.h"
#include "glue/Stat.h"
#include "hub/CCategoryScene.h"
#include "input/Touch.h"
#include "input/TouchListener.h"
#include "net/HttpClient.h"
#include "pictures/PictureFiles.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "rewards/ShareRewards.h"
#include "scene/Director.h"
#include "scene/Layer.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrameCache.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/ImageView.h"

// In this code these two select the reference picture to look up, show or download. The open work
// keeps its own type and id in m_work.
int g_iType = 0;
int g_iNumber = 0;
// Outlives the canvas: init clears the flag, a save into the works raises it when m_isShow is set,
// and the back button fills in type and number before the hub is created.
SaveNoteRecord saveNote;

namespace {

// On a design 720 wide the five tools start at x 80 and end at 620, eight pens of 90 fill a row,
// and each shade is centred in a cell of 45, the first at 22.5.
constexpr float kToolStep = 135;
constexpr float kPenStep = 90;
constexpr float kShadeStep = 45;

// Expands three bytes a pixel to four with full alpha. A 720 by 720 picture makes an image of
// 2,073,600 bytes, built anew on each call.
engine::Image toImage(const CanvasPicture& picture) {
    engine::Image image;
    image.width = picture.width();
    image.height = picture.height();
    image.rgba.resize(size_t(image.width) * image.height * 4);
    const uint8_t* p = picture.rgb().data();
    for (size_t i = 0, n = size_t(image.width) * image.height; i < n; ++i) {
        image.rgba[i * 4] = p[i * 3];
        image.rgba[i * 4 + 1] = p[i * 3 + 1];
        image.rgba[i * 4 + 2] = p[i * 3 + 2];
        image.rgba[i * 4 + 3] = 255;
    }
    return image;
}

engine::Color3B toColor(Rgb c) {
    return {c.r, c.g, c.b};
}

std::string statName(int type, int id) {
    return PUB_strformat("%d_%d", type, id);
}

}  // namespace

// Returned by reference so that the card handler can be replaced or emptied from outside;
// layerCallBack tests it before calling.
std::function<void(DrawPic*, int)>& DrawPic::cardHook() {
    static std::function<void(DrawPic*, int)> hook = runCardCommand;
    return hook;
}

DrawPic::~DrawPic() = default;

bool DrawPic::init(int zOrder) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 255})) return false;
    auto& store = engine::KeyValueStore::instance();
    store.setBool("show_vusk_guide", true);
    VuskFullFrameBackdrop(this);
    setLocalZOrder(zOrder);
    setName("DrawPic");
    // The pen, shade and type have to be set before initUI, which passes them to selectColor for
    // the first colouring of the buttons.
    m_shadeIndex = palette::kMiddleShade;
    m_typeChoose = store.getInt("type_choose", 0);
    m_penIndex = 0;
    m_isShow = store.getBool("is_show", true);
    saveNote.flag = 0;
    initUI();
    engine::MultiTouchListener* listener = engine::MultiTouchListener::create();
    // The handlers are virtual, so a subclass such as the tutorial gets these touches in its own
    // overrides.
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& t) { onTouchesBegan(t); };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& t) { onTouchesMoved(t); };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& t) { onTouchesEnded(t); };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& t) { onTouchesCancelled(t); };
    addTouchListener(listener);
    m_openTick = static_cast<unsigned>(PUB_GetTickCount());
    // Zero stands for no back press yet, so the first one is never held off by the guard time.
    m_lastBackTick = 0;
    return true;
}

void DrawPic::initUI() {
    engine::Size v = engine::Director::instance().getVisibleSize();
    if (engine::Sprite* bg = engine::Sprite::create("draw_pic/bg.png")) {
        bg->setPosition(v.width / 2, v.height / 2);
        bg->setFullScreenDrawing(true);
        addChild(bg, 1);
    }
    auto handler = [this](int tag) { touchEventItem(tag); };
    bool reference = checkReference(g_iType, g_iNumber);
    struct Tool {
        const char* picture;
        int tag;
        int z;
    };
    const Tool tools[] = {{"draw_pic/back.png", kBack, 2},
                          {"draw_pic/undo.png", kUndo, 2},
                          {"draw_pic/clean.png", kClean, 2},
                          {reference ? "draw_pic/example.png" : "draw_pic/example_dark.png", kReference, 2},
                          {"draw_pic/save_share.png", kSaveMenu, 1}};
    float x = v.width / 6 - 40;
    for (const Tool& tool : tools) {
        engine::ui::Button* button =
            ns_common::addButton(this, tool.picture, {x, v.height - 50}, tool.tag, tool.z, handler);
        // Without a reference picture the tool shows its dark image and does not react. This is
        // decided once, when the toolbar is built.
        if (button && tool.tag == kReference) button->setTouchEnabled(reference);
        x += kToolStep;
    }
    // selectColor indexes the button lists up to kPens and kShades, so they have to be filled
    // before it runs.
    addPenAndBlock();
    selectColor(m_typeChoose, m_penIndex, m_shadeIndex);
    scheduleOnce([this](float dt) { myupdata(dt); }, 0.1f, "myupdata");
}

void DrawPic::addPenAndBlock() {
    m_paletteBg = engine::Sprite::create("color/color_block_bg.png");
    if (m_paletteBg) {
        m_paletteBg->setPosition(360, 315);
        addChild(m_paletteBg, 1);
    }
    int offset = TovalinAd::getAdBannerOffset("vusk_draw");
    for (int i = 0; i < palette::kPens; ++i) {
        // Pens 0 to 7 stand at y 360 from x 45 to 675; pen 8 begins the second row at x 45, y 270.
        engine::Vec2 at = i < 8 ? engine::Vec2{45 + kPenStep * i, 360} : engine::Vec2{45 + kPenStep * (i - 8), 270};
        engine::ui::Button* pen =
            ns_common::addButton(this, "color/color_block.png", at, i, 8, [this](int tag) { touchColorBtnEvent(tag); });
        engine::Sprite* mark = engine::Sprite::create("color/color_select.png");
        if (pen && mark) {
            engine::Size s = pen->getContentSize();
            mark->setPosition(s.width / 2, s.height / 2);
            pen->addChild(mark);
        }
        // Stored even when null, so that a button's index stays equal to its tag; selectColor
        // skips the null ones.
        m_penButtons.push_back(pen);
        m_penMarks.push_back(mark);
    }
    for (int j = 0; j < palette::kShades; ++j) {
        engine::ui::Button* shade =
            ns_common::addButton(this, "color/block.png", {22.5f + kShadeStep * j, 150.f + offset}, j, 8,
                                 [this](int tag) { touchBlockBtnEvent(tag); });
        engine::Sprite* mark = engine::Sprite::create("color/block_select.png");
        if (shade) {
            shade->setPressedActionEnabled(false);
            if (mark) {
                engine::Size s = shade->getContentSize();
                mark->setPosition(s.width / 2, s.height / 2);
                shade->addChild(mark);
            }
        }
        m_shadeButtons.push_back(shade);
        m_shadeMarks.push_back(mark);
    }
}

// The first argument is ignored, so the colours are the same for each type. Pens always show their
// kButtonShade colour, while the shade row takes the colours of the chosen pen.
void DrawPic::selectColor(int, int pen, int shade) {
    const auto& grid = palette::g_sColor();
    for (int i = 0; i < palette::kPens; ++i) {
        if (m_penButtons[i]) m_penButtons[i]->setColor(toColor(grid[i][palette::kButtonShade]));
        if (m_penMarks[i]) m_penMarks[i]->setVisible(i == pen);
    }
    // An index out of range leaves the shade row and the current colour as they were; only the
    // pens above have been refreshed.
    if (pen < 0 || shade < 0 || pen >= palette::kPens || shade >= palette::kShades) return;
    int offset = TovalinAd::getAdBannerOffset("vusk_draw");
    for (int j = 0; j < palette::kShades; ++j) {
        if (engine::ui::Button* button = m_shadeButtons[j]) {
            button->setColor(toColor(grid[pen][j]));
            // The chosen shade stands 15 higher than the rest, 165 against 150. The banner offset
            // has to match the one used in addPenAndBlock, or the row would jump at the first
            // selection.
            button->setPosition(22.5f + kShadeStep * j, (j == shade ? 165.f : 150.f) + offset);
        }
        if (m_shadeMarks[j]) m_shadeMarks[j]->setVisible(j == shade);
    }
    m_curColor = grid[pen][shade];
}

// Each pen remembers its last shade: choose shade 4 on pen 2, go to pen 5 and come back, and shade
// 4 is selected again. A pen whose shade was never picked starts at kMiddleShade.
void DrawPic::touchColorBtnEvent(int tag) {
    m_penIndex = tag;
    auto found = m_penShade.find(tag);
    m_shadeIndex = found == m_penShade.end() ? palette::kMiddleShade : found->second;
    selectColor(m_typeChoose, m_penIndex, m_shadeIndex);
}

void DrawPic::touchBlockBtnEvent(int tag) {
    m_shadeIndex = tag;
    m_penShade[m_penIndex] = tag;
    selectColor(m_typeChoose, m_penIndex, m_shadeIndex);
}

// The stored type is read back by the next init. A missing reference picture is also asked for
// here, over Wi-Fi only.
void DrawPic::touchTypeBtnEvent(int tag) {
    if (!checkReference(g_iType, g_iNumber) && tovalin::common::isWifiNetwork()) downLoadPictures();
    m_typeChoose = tag;
    engine::KeyValueStore::instance().setInt("type_choose", tag);
    selectColor(m_typeChoose, m_penIndex, m_shadeIndex);
}

void DrawPic::loadPicture(int type, int id, int variant) {
    if (m_picSprite) {
        m_picSprite->removeFromParent();
        m_picSprite = nullptr;
    }
    // Sprite and texture are let go before removeUnused, so that the canvas no longer holds the
    // old picture when the cache looks for unused ones.
    m_texture = nullptr;
    engine::TextureCache::instance().removeUnused();
    m_work.loadPicture(type, id, variant);
    if (!m_work.hasPicture()) return;
    // The canvas draws from its own texture made of m_work's pixels, so a cached one for this file
    // is not needed and might show older content.
    engine::TextureCache::instance().remove(m_work.loadedPath());
    showPicture();
}

// Makes a new sprite, which drops any zoom and pan. At z 0 it lies under the background, palette
// and tools, so an enlarged picture passes beneath them.
void DrawPic::showPicture() {
    if (m_picSprite) {
        m_picSprite->removeFromParent();
        m_picSprite = nullptr;
    }
    m_texture = engine::Texture::create(toImage(m_work.picture()));
    if (!m_texture) return;
    m_picSprite = engine::Sprite::createWithTexture(m_texture);
    if (!m_picSprite) return;
    engine::Size v = engine::Director::instance().getVisibleSize();
    m_picSprite->setPosition(v.width / 2, kPictureCentreY);
    addChild(m_picSprite, 0);
}

// Replaces the pixels inside the existing texture, so the sprite keeps its zoom and position after
// a fill or an undo.
void DrawPic::refreshPicture() {
    if (m_texture) m_texture->update(toImage(m_work.picture()));
}

// Marks the work as changed before the tap is tried, so a tap that paints nothing still lets the
// next save go ahead.
void DrawPic::DrawColor(engine::Vec2 point) {
    m_work.markChanged();
    if (!m_picSprite) return;
    engine::Vec2 s = m_picSprite->getPosition();
    float k = m_picSprite->getScale();
    engine::Size size = m_picSprite->getContentSize();
    // Undoes pan and zoom, then flips y because picture rows run downwards. With a 720 picture at
    // scale 2, a touch 100 right of and 100 above the sprite's centre gives column 410 and row
    // 310.
    float qx = (point.x - s.x) / k + size.width / 2;
    float qy = size.height - ((point.y - s.y) / k + size.height / 2);
    if (m_work.picture().tap(qx, qy, m_curColor)) refreshPicture();
}

// With nothing to undo, the work is not marked as changed. Undos do not count towards the
// automatic save.
void DrawPic::UnDrawColor() {
    if (!m_work.picture().undo()) return;
    m_work.markChanged();
    refreshPicture();
}

void DrawPic::savePicture() {
    std::string written = m_work.savePicture();
    // A texture cached under this path would show the file as it was before the save.
    if (!written.empty()) engine::TextureCache::instance().remove(written);
}

// The interval is in seconds and becomes 90 when below 10. Opened at tick 5000 with 90 seconds,
// the canvas owes an interstitial once the tick is above 95000.
bool DrawPic::needShowAD() const {
    return CanvasWork::adDue(m_openTick, static_cast<unsigned>(PUB_GetTickCount()),
                             TovalinAd::getAdBannerOffset("ads_time"));
}

void DrawPic::setShowFlag() {
    saveNote.type = m_work.type();
    saveNote.number = m_work.id();
}

// Every tap passed in counts, also one that lands on a line; the eleventh saves and the count
// starts again.
void DrawPic::acceptTap(engine::Vec2 location) {
    DrawColor(location);
    if (m_work.countTap()) savePicture();
}

void DrawPic::touchEventItem(int tag) {
    VuskPlaySound();
    auto& director = engine::Director::instance();
    engine::Node* parent = getParent();
    switch (tag) {
        case kBack: {
            // Comes before the guard, so the picture is saved even when the press itself is
            // ignored.
            savePicture();
            unsigned now = static_cast<unsigned>(PUB_GetTickCount());
            // Unsigned difference: it stays right when the tick count wraps.
            if (m_lastBackTick != 0 && now - m_lastBackTick < kBackGuardMs) break;
            bool showAd = needShowAD();
            m_lastBackTick = now;
            // Filled in before the hub is created, so that the hub can already read it while it is
            // being built.
            setShowFlag();
            if (engine::Scene* hub = CCategoryScene::create(VuskGetFlag(), 1, showAd)) director.replaceScene(hub);
            break;
        }
        case kUndo:
            UnDrawColor();
            break;
        case kClean:
            // Asks only when there is something to drop: a fill that can be undone or a file of
            // saved colouring. For line art that file is the work in progress, variant 1.
            if (m_work.picture().undoDepth() > 0 ||
                engine::Files::isFile(GetWritablePicPath(m_work.type(), m_work.id(), m_work.saveVariant()))) {
                auto* box = CTipMsgboxLayer::create(
                    "Tip/bg.png", "Tip/title.png", "Tip/clean_color/content.png", "Tip/clean_color/ok.png",
                    "Tip/clean_color/cancel.png",
                    engine::whileAlive(this, [this](engine::Node* sender, int code) { layerCallBack(sender, code); }));
                if (box && parent) parent->addChild(box, 2);
            }
            break;
        case kSaveMenu: {
            savePicture();
            SaveShare* menu = SaveShare::create(getLocalZOrder() + 1);
            if (menu && parent) {
                menu->setCallbackFunc(
                    engine::whileAlive(this, [this](engine::Node* sender, int code) { layerCallBack(sender, code); }));
                parent->addChild(menu, getLocalZOrder() + 1);
            }
            break;
        }
        case kReference: {
            // The view looks the file up under the number the toolbar checked it by.
            ExampleLayer* view = ExampleLayer::create(getLocalZOrder() + 1, g_iType, g_iNumber);
            if (view && parent) {
                parent->addChild(view, 9999);
                // The tool is enabled only if the reference was there when the toolbar was built,
                // so this handles a file that has gone since.
                if (!checkReference(g_iType, g_iNumber)) {
                    for (const char* picture : {"draw_pic/tip_bg.png", "draw_pic/example_tip.png"}) {
                        if (engine::Sprite* tip = engine::Sprite::create(picture)) {
                            tip->setPosition(360, 640);
                            view->addChild(tip, 9999);
                        }
                    }
                }
            }
            break;
        }
        default:
            break;
    }
}

// Receives the answers of both the clean box and the save menu, told apart by the code alone.
void DrawPic::layerCallBack(engine::Node*, int code) {
    switch (code) {
        case Recolour: {
            if (!m_work.hasPicture()) break;
            // recolour deletes or rewrites this file, so its cached texture goes first.
            engine::TextureCache::instance().remove(
                GetWritablePicPath(m_work.type(), m_work.id(), m_work.saveVariant()));
            // On failure the picture on screen stays as it is.
            if (!m_work.recolour()) break;
            // A fresh picture at its first place and size, whatever zoom and pan the old one had.
            showPicture();
            break;
        }
        case SaveToGallery: {
            // The save menu has usually just saved, and savePicture writes nothing for an
            // unchanged work. Without this mark its callback would not run and the gallery would
            // get no copy.
            m_work.markChanged();
            // The gallery gets the file this save writes, whichever variant the work came from.
            // The host copies the file itself, so it is handed over once written, and never when the write failed.
            const std::string target = GetWritablePicPath(m_work.type(), m_work.id(), m_work.saveVariant());
            bool saving = !m_work
                               .savePicture([target](bool written) {
                                   if (written) copy2SystemDCIM(target.c_str());
                               })
                               .empty();
            if (saving) engine::TextureCache::instance().remove(target);
            break;
        }
        case SaveToWorks: {
            if (!m_work.hasPicture()) break;
            int slot = m_work.freeSlot();
            // Both slots hold a file, even if this work came from one of them, so the dialog takes
            // over and nothing is saved here.
            if (slot == 0) {
                std::string name = PUB_strformat("%d_%d", m_work.type(), m_work.id());
                if (SaveNote* dialog = SaveNote::create(getLocalZOrder() + 10, name, m_work.type(), m_work.variant())) {
                    addChild(dialog, getLocalZOrder() + 10);
                }
                break;
            }
            // The write may end after the canvas has been left. `this` may be used only while the
            // weak pointer has not expired.
            std::weak_ptr<int> alive = m_alive;
            const bool saving = m_work.saveIntoSlot(slot, [this, alive, slot](bool written) {
                if (!written) ENGINE_WARN("the work could not be saved into slot %d", slot);
                // The success shows once the file is there, on the canvas that asked, if it is still open.
                if (written && !alive.expired()) showSuccess(this, getLocalZOrder() + 10);
            });
            if (!saving) break;
            engine::TextureCache::instance().remove(GetWritablePicPath(m_work.type(), m_work.id(), slot));
            engine::KeyValueStore::instance().setInt("choose_myworks_type", m_work.type());
            if (m_isShow) saveNote.flag = 1;
            break;
        }
        case SharePictureMenu:
        case SharePlatform24:
        case SharePlatform22:
        case SharePlatform23:
            sharePicture(code);
            break;
        case AuthorAndShareCard:
        case UploadCard:
            if (cardHook()) cardHook()(this, code);
            break;
        default:
            break;
    }
}

void DrawPic::sharePicture(int code) {
    if (!m_work.hasPicture()) return;
    engine::Size v = engine::Director::instance().getVisibleSize();
    // The card is never added to the scene; it exists to be drawn once into the render texture.
    engine::Layer* card = engine::Layer::create();
    if (engine::Sprite* bg = engine::Sprite::create("com_weixin/bg.png")) {
        bg->setPosition(v.width / 2, v.height / 2);
        card->addChild(bg, 0);
    }
    if (engine::Texture* texture = engine::Texture::create(toImage(m_work.picture()))) {
        engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
        // A 720 high picture centred 360 below the top edge touches that edge, which leaves the
        // lower part for the logo.
        picture->setPosition(v.width / 2, v.height - 360);
        card->addChild(picture, 1);
    }
    if (engine::Sprite* logo = engine::Sprite::create("draw_pic/vusk.png")) {
        logo->setPosition(v.width / 2, 280);
        card->addChild(logo, 1);
    }
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(v.width), static_cast<int>(v.height));
    if (!target) return;
    // Opaque white fills whatever the card leaves bare, for instance when the background picture
    // cannot be loaded.
    target->beginWithClear({1, 1, 1, 1});
    target->drawNode(card);
    target->end();
    std::string path = engine::Files::instance().writableFolder() + "vuskshare.jpg";
    // The writer encodes and writes the card; the host is handed the file once it is whole on disk.
    target->saveToFile(path, false, [code](bool saved, const std::string& written) {
        if (!saved) return;
        switch (code) {
            case SharePictureMenu:
                shareImage(written);
                break;
            case SharePlatform24:
                shareImageByPlat(written, 24);
                break;
            case SharePlatform22:
                shareImageByPlat(written, 22);
                break;
            // SharePlatform23 ends up here, as layerCallBack passes on only four codes and the
            // other three are handled above.
            default:
                shareImageByPlat(written, 23);
                break;
        }
    });
}

// Starts transparent, fades in over two seconds and then removes itself, so no caller has to keep
// or clear it.
void DrawPic::showSuccess(engine::Node* parent, int z) {
    engine::Size v = engine::Director::instance().getVisibleSize();
    engine::ui::ImageView* success = engine::ui::ImageView::create("draw_pic/save/success.png");
    if (!success) return;
    success->setPosition(v.width / 2, v.height / 2);
    success->setOpacity(0);
    parent->addChild(success, z);
    success->runAction(engine::Sequence::create(engine::FadeIn::create(2), engine::RemoveSelf::create()));
}

// Returns false when both slots are taken or there is no picture. True means the write was
// accepted, not that it has finished.
bool DrawPic::saveMakePictures() {
    int slot = m_work.freeSlot();
    if (slot == 0) return false;
    return m_work.saveIntoSlot(slot);
}

// Writes a work back to its own variant; line art, variant 0, is left alone.
void DrawPic::saveMakePicturesBy() {
    if (m_work.variant() != 0) m_work.saveIntoSlot(m_work.variant());
}

// Tests only that a file exists, either downloaded into the writable folder or packaged, and not
// that it can be decoded.
bool DrawPic::checkReference(int type, int n) {
    return engine::Files::isFile(engine::Files::instance().writableFolder() + GetReferPicName(type, n)) ||
           PackagedExists(GetLocalReferPicPath(type, n));
}

// An empty name means the reference is already there, and downLoadPictures then sends nothing.
std::string DrawPic::getUpdateName() {
    if (checkReference(g_iType, g_iNumber)) return "";
    return GetReferPicName(g_iType, g_iNumber);
}

void DrawPic::myupdata(float) {
    if (!checkReference(g_iType, g_iNumber) && tovalin::common::isWifiNetwork()) downLoadPictures();
}

void DrawPic::downLoadPictures() {
    std::string name = getUpdateName();
    std::string base = host::HostSettings::instance().get("picture_storage_url");
    // m_refRequest stays set after the answer, so a canvas asks at most once, even when the
    // download fails.
    if (name.empty() || base.empty() || m_refRequest) return;
    m_refRequest = true;
    engine::HttpRequest request;
    // The slashes after the base are sent encoded. The doubled percent sign prints one, so type 3
    // and the name a.png end in 3%2fa.png.
    request.url = base + "kru%2Fvusk%2F" + PUB_strformat("%d%%2f%s", g_iType, name.c_str());
    // The tag brings the file name back with the response, where it becomes the name to save
    // under.
    request.tag = name;
    std::weak_ptr<int> alive = m_alive;
    engine::HttpClient::instance().send(request, [this, alive](const engine::HttpResponse& response) {
        if (alive.expired()) return;  // the canvas was left
        onHttpResponse(response);
    });
}

void DrawPic::onHttpResponse(const engine::HttpResponse& response) {
    if (!response.succeeded) {
        ENGINE_LOG("response failed");
        ENGINE_LOG("error buffer: %s", response.error.c_str());
        return;
    }
    if (response.status != 200) return;
    // A body cut short must not be stored: checkReference would take the file for a good one and
    // it would not be fetched again.
    if (!PUB_ContentLengthIs(response.headers, response.body.size())) return;
    handlePictures(response.body, response.tag);
}

void DrawPic::handlePictures(const std::string& bytes, const std::string& name) {
    // Only a bare file name is accepted, so the file lands directly in the writable folder.
    if (bytes.empty() || name.find('/') != std::string::npos) return;
    // Written by the file writer, off the frame; a read of the reference waits for it.
    m_picLock.Lock();
    // The bytes are copied into the callback because the response is gone by the time the writer
    // runs.
    engine::FileWriter::instance().replace(engine::Files::instance().writableFolder() + name,
                                           [bytes] { return std::vector<uint8_t>(bytes.begin(), bytes.end()); });
    m_picLock.UnLock();
}

void DrawPic::onEnter() {
    engine::ColorLayer::onEnter();
    Stat_GameStartTime();
    TovalinAd::showBanner(1);
    tovalin::common::checkComment(commentReward, 0);
    PlayMusicByRand();
}

void DrawPic::onExit() {
    Stat_GameStopTime(statName(m_work.type(), m_work.id()).c_str());
    // From here on, callbacks of pending saves and downloads find their weak pointer expired and
    // leave the canvas alone.
    m_alive.reset();
    TovalinAd::hideBanner();
    engine::ColorLayer::onExit();
}

// Stops the play time that onEnter or EnterForeGround started, so time spent in the background is
// not counted.
void DrawPic::EnterBackGround() {
    Stat_GameStopTime(statName(m_work.type(), m_work.id()).c_str());
    // Up to ten fills would be lost if the app were closed in the background.
    savePicture();
}

void DrawPic::EnterForeGround() {
    Stat_GameStartTime();
}

// Gestures: one finger taps or drags, two pinch; a third is ignored.
void DrawPic::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    int n = static_cast<int>(touches.size());
    // A group of touches is taken whole or not at all: with one finger down, two more landing
    // together are both refused.
    if (m_touchCount > 1 || m_touchCount + n > 2) return;
    m_touchCount += n;
    m_moved = 0;
    m_inBand = 0;
    if (n == 1) {
        (m_touchCount == 1 ? m_touchPoint1 : m_touchPoint2) = touches[0]->getLocation();
    } else if (n == 2) {
        m_touchPoint1 = touches[0]->getLocation();
        m_touchPoint2 = touches[1]->getLocation();
    }
    if (m_touchCount == 1) m_inBand = inBand(m_touchPoint1.y) ? 1 : 0;
    // Both fingers have to start inside the band; otherwise m_inBand stays 0 and the whole gesture
    // moves nothing.
    if (m_touchCount == 2) m_inBand = inBand(m_touchPoint1.y) && inBand(m_touchPoint2.y) ? 1 : 0;
}

void DrawPic::onTouchesMoved(const std::vector<engine::Touch*>& touches) {
    if (!m_picSprite || !m_inBand) return;
    if (m_touchCount == 2) {
        if (touches.size() == 2) {
            engine::Vec2 a = touches[0]->getLocation(), b = touches[1]->getLocation();
            float before = m_touchPoint1.distance(m_touchPoint2);
            // From scale 1, fingers going from 100 to 150 apart ask for 1.5. A step that would
            // reach kMaxScale is dropped and the stored points stay, so the next step is still
            // measured from the last accepted one.
            if (before > 0 && m_picSprite->getScale() * a.distance(b) / before < kMaxScale) scalePicture(a, b);
        }
        // Set even when only one finger moved, so that lifting the fingers one after the other
        // does not end in a tap.
        m_moved = 1;
    } else if (m_touchCount == 1 && !touches.empty()) {
        engine::Vec2 location = touches[0]->getLocation();
        if (std::abs(location.x - m_touchPoint1.x) > kDragSlop || std::abs(location.y - m_touchPoint1.y) > kDragSlop) {
            movePicture(touches[0]->getDelta());
            m_moved = 1;
        }
        // Follows the finger, so a second one landing later starts its pinch from where the first
        // is now.
        m_touchPoint1 = location;
    }
}

void DrawPic::scalePicture(engine::Vec2 a, engine::Vec2 b) {
    float before = m_touchPoint1.distance(m_touchPoint2);
    if (before <= 0 || !m_picSprite) return;
    float r = a.distance(b) / before;
    m_picSprite->setScale(m_picSprite->getScale() * r);
    engine::Vec2 m0 = (m_touchPoint1 + m_touchPoint2) / 2, m1 = (a + b) / 2, s = m_picSprite->getPosition();
    // Keeps the spot between the fingers under them while they spread, then adds the movement of
    // their midpoint. With the sprite at x 360, a still midpoint at 460 and r 2, the sprite goes
    // to 260; the spot 100 right of its centre is now 200 right, again at 460.
    m_picSprite->setPosition(s - (m0 - s) * (r - 1) + (m1 - m0));
    // The next event measures from these points; without the update the same spread would be
    // applied again.
    m_touchPoint1 = a;
    m_touchPoint2 = b;
}

void DrawPic::movePicture(engine::Vec2 delta) {
    if (m_picSprite) m_picSprite->setPosition(m_picSprite->getPosition() + delta);
}

void DrawPic::onTouchesEnded(const std::vector<engine::Touch*>& touches) {
    if (m_touchCount <= 0 || touches.empty() || touches[0]->getId() >= 2) return;
    if (m_touchCount == 1) {
        engine::Vec2 location = touches[0]->getLocation();
        // The tap comes before processMove, since DrawColor needs the scale and position the
        // player saw when touching. A tap has to start and end in the band and must not have
        // dragged.
        if (m_inBand == 1 && m_moved == 0 && inBand(location.y)) acceptTap(location);
    }
    processMove();
    m_touchCount = std::max(0, m_touchCount - static_cast<int>(touches.size()));
}

void DrawPic::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    if (m_touchCount <= 0 || touches.empty() || touches[0]->getId() >= 2) return;
    m_touchCount = std::max(0, m_touchCount - static_cast<int>(touches.size()));
    processMove();
}

// Brings the picture back after a gesture so that it leaves no gap. Below scale 1 it returns to
// its first size and place, whatever the pan was.
void DrawPic::processMove() {
    if (!m_picSprite) return;
    engine::Size v = engine::Director::instance().getVisibleSize();
    float s = m_picSprite->getScale();
    if (s < 1) {
        m_picSprite->setScale(1);
        m_picSprite->setPosition(v.width / 2, kPictureCentreY);
        return;
    }
    engine::Vec2 p = m_picSprite->getPosition();
    engine::Size size = m_picSprite->getContentSize();
    float halfW = size.width / 2 * s, halfH = size.height / 2 * s;
    // At scale 1.5 a 720 wide picture has a half width of 540, so on a 720 wide view its centre is
    // held between x 180 and 540. At scale 1 only 360 is left.
    if (p.x + halfW < v.width) {
        p.x = v.width - halfW;
    } else if (p.x - halfW > 0) {
        p.x = halfW;
    }
    // Vertically the picture has to cover the band between kBandBottom and kBandTop, not the whole
    // view.
    if (p.y + halfH < kBandTop) {
        p.y = kBandTop - halfH;
    } else if (p.y - halfH > kBandBottom) {
        p.y = kBandBottom + halfH;
    }
    m_picSprite->setPosition(p);
}
