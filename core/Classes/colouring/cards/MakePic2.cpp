/*
 * Builds the upload card and turns a press on Yes into picture files. initUI lays out the card, a
 * touch on the name box opens the input, and touchEventItem passes the typed name to
 * AddTextAndSave, which draws it over the picture off screen. When the render texture reports
 * back, SaveCallBack copies the bare picture into a free works slot and starts a detached thread.
 * update watches the global g_uploadState and, at 2, shows a toast and replaces the scene with the
 * canvas. ScreenShotSave stands apart from that chain and renders the whole card for the gallery.
 */
#include "cards/MakePic2.h"

#include <algorithm>
#include <thread>

#include "BaseHelper.h"
#include "ColouringSupport.h"
#include "PubText.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "canvas/DrawPicGlobals.h"
#include "canvas/DrawPicScene.h"
#include "canvas/PictureCodec.h"
#include "cards/CardGallery.h"
#include "cards/MakePic.h"
#include "cards/MyTextFieldTTFWithCursor.h"
#include "dialogs/DialogKit.h"
#include "dialogs/SaveNote.h"
#include "glue/PubGlue.h"
#include "input/KeyListener.h"
#include "input/TouchListener.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/Layer.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"

int g_uploadState = 0;

namespace {

constexpr const char* kSpinner = "choose/process.png";
constexpr float kEdgeMargin = 40;
constexpr float kFieldSize = 30;
constexpr float kLeastFieldSize = 18;
/// The cursor after the prompt, and a little air.
constexpr float kCursorRoom = 16;

engine::Action* spinForever() {
    return engine::RepeatForever::create(engine::RotateBy::create(1.5f, -360));
}

}  // namespace

MakePic2::~MakePic2() = default;

bool MakePic2::init(int type, int number) {
    return initCard(type, number);
}

void MakePic2::initUI() {
    engine::Size v = engine::Director::instance().getVisibleSize();
    addBackground();
    auto onButton = [this](int tag) { touchEventItem(tag); };
    if (engine::ui::Button* no =
            ns_common::addButton(m_bg, "assist/uploadchoice/UploadNo.png", {20, v.height - 85}, kNo, 2, onButton)) {
        no->setAnchorPoint({0, 1});
    }
    m_yes = ns_common::addButton(m_bg, "assist/uploadchoice/UploadYes.png", {v.width - 20, v.height - 85}, kYes, 2,
                                 onButton);
    if (m_yes) m_yes->setAnchorPoint({1, 1});

    std::string title, placeholder;
    switch (ns_common::languageCode()) {
        case 1:
            title = "作品";
            placeholder = "输入作者名称:";
            default_desc = kQrHintSimplified;
            break;
        case 2:
            title = "作品";
            placeholder = "輸入作者名稱:";
            default_desc = kQrHintTraditional;
            break;
        case 0:
            title = "works";
            placeholder = "Enter author's name";
            default_desc = kQrHintEnglish;
            break;
        case 3:
            // A field with no prompt tells a player nothing: Japanese gets words of its own.
            title = "作品";
            placeholder = "作者名を入力:";
            break;
        default:
            break;
    }
    m_title = engine::Label::create(title, 40);
    m_title->setColor({0, 0, 0});
    engine::Size t = m_title->getContentSize();
    // Without a title the line and the field keep a margin from the card's edge.
    m_title->setPosition(title.empty() ? v.width - kEdgeMargin : v.width - t.width, 270);
    m_bg->addChild(m_title, 2);
    // The prompt, in grey apart from the title's black, fits between the line's start and the field's end.
    float boxRight = m_title->getPosition().x - t.width / 2 - 10;
    // With a card and view 720 wide and a title of 80, the title is centred at 640, boxRight is
    // 590 and the room is 590 - 360 - 16 = 214. A prompt 300 wide at size 30 is then set at 30 *
    // 214 / 300 = 21.4; a much longer one stops shrinking at 18.
    float room = boxRight - m_bg->getContentSize().width / 2 - kCursorRoom;
    float fieldSize = kFieldSize;
    if (!placeholder.empty()) {
        float wide = engine::Label::create(placeholder, kFieldSize)->getContentSize().width;
        if (wide > room) fieldSize = std::max(kLeastFieldSize, kFieldSize * room / wide);
    }

    m_nameBox = engine::ui::Layout::create();
    m_nameBox->setContentSize({400, 40});
    m_nameBox->setAnchorPoint({1, 0.5f});
    m_nameBox->setPosition(boxRight, 270);
    m_bg->addChild(m_nameBox, 3);
    m_nameField = MyTextFieldTTFWithCursor::createTestFieldTTFWithCursor(
        "", "", fieldSize, m_nameBox, {400, 40}, "CashGift/cursor.png", MyTextFieldTTFWithCursor::kCursorAfterText,
        engine::TextAlign::Right, {0, 0, 0});
    if (m_nameField) {
        // The limit counts bytes: 33 hold eleven characters of three UTF-8 bytes each, or 33 Latin
        // letters.
        m_nameField->setMaxStringLength(33);
        m_nameField->setTextColor({255, 255, 255, 255});
        m_nameField->setColor({0, 0, 0});
        // Ending at the box's right edge, 10 before the title, the text would leave its cursor touching the title:
        // the text ends `kCursorRoom` short of the edge, and the cursor stands in that room.
        m_nameField->setPosition(200 - kCursorRoom, 20);
        m_nameField->setCursorRight(400 - kCursorRoom / 2);
        m_nameField->setMaxLineWidth(1);
        m_nameField->setPlaceHolder(placeholder);
        // The node's black tints it; a lighter alpha makes it grey.
        m_nameField->setPlaceHolderColor({255, 255, 255, 150});
        m_nameBox->addChild(m_nameField, 4);
    }

    float lineY = m_title->getPosition().y - t.height / 2 - 10;
    float fromX = m_bg->getContentSize().width / 2, toX = m_title->getPosition().x + t.width / 2;
    engine::DrawNode* line = engine::DrawNode::create();
    line->drawSegment({fromX, lineY}, {toX, lineY}, 1, engine::Color4F{0, 0, 0, 1});
    m_bg->addChild(line, 2);
    if (engine::Sprite* desc = engine::Sprite::create("assist/finishdraw/UploadDecs.png")) {
        // Under the line, clear of it whatever the picture's height, and never past the card's right edge (without a
        // title, in a language the table has none for, the line runs to the edge).
        const float half = desc->getContentSize().width / 2;
        const float x = std::min((fromX + toX) / 2, m_bg->getContentSize().width - half - 20);
        desc->setPosition(x, lineY - std::max(30.0f, desc->getContentSize().height / 2 + 8));
        m_bg->addChild(desc, 2);
    }

    m_spinner = engine::Sprite::create(kSpinner);
    if (m_spinner) {
        m_spinner->setPosition(360, 1100);
        m_spinner->setScale(2);
        m_spinner->runAction(spinForever());
        m_spinner->setVisible(false);
        addChild(m_spinner, 4);
    }
    m_started = false;
    scheduleUpdate();
}

bool MakePic2::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 p = cardPoint(touch);
    // Kept beyond this touch: onKeyReleased reads it to decide whether Back deletes from the name.
    m_nameHit = m_nameBox->getBoundingBox().contains(p);
    if (!m_nameField) return true;
    if (m_nameHit) {
        m_nameField->setPlaceHolder("");
        m_nameField->setFlipCursor(true);
        // moveUp and moveDown are paired through m_editing: a second touch on the box attaches the
        // keyboard again but does not move the card again.
        if (!m_editing) {
            m_editing = true;
            moveUp();
        }
        m_nameField->attachWithIME();
    } else if (m_editing) {
        m_editing = false;
        moveDown();
        m_nameField->detachWithIME();
    }
    return true;
}

// Back first deletes from the name if the last touch was on its box and text is left; with no text
// it ends editing and moves the card down; otherwise it returns to the canvas. Two typed letters
// thus take two presses, a third ends editing and a fourth leaves.
void MakePic2::onKeyReleased(int key) {
    if (key != engine::kKeyBack) return;
    std::string text = m_nameHit && m_nameField ? m_nameField->getString() : "";
    if (!text.empty()) {
        m_nameField->deleteBackward();
        return;
    }
    if (m_editing) {
        moveDown();
        m_editing = false;
        return;
    }
    backToCanvas();
}

void MakePic2::touchEventItem(int tag) {
    VuskPlaySound();
    if (tag == kNo) {
        backToCanvas();
        return;
    }
    if (tag != kYes || !getParent()) return;
    engine::ColorLayer* cover = engine::ColorLayer::create(engine::Color4B{0, 0, 0, 0});
    cover->setName("ProcessLayer");
    engine::TouchListener* swallow = engine::TouchListener::create();
    swallow->setSwallowTouches(true);
    // Claiming each touch, on a layer at order 10, keeps the card below from answering while the
    // files are made.
    swallow->onTouchBegan = [](engine::Touch*) { return true; };
    cover->addTouchListener(swallow);
    if (engine::Sprite* spinner = engine::Sprite::create(kSpinner)) {
        spinner->setPosition(360, 760);
        spinner->runAction(spinForever());
        cover->addChild(spinner);
    }
    getParent()->addChild(cover, 10);
    if (m_started) return;
    ENGINE_LOG("2222222222222222222222");
    if (m_yes) m_yes->setTouchEnabled(false);
    // Only initUI clears this, so AddTextAndSave runs once per card however often Yes arrives.
    m_started = true;
    AddTextAndSave((m_nameField ? m_nameField->getString() : "") + " 作品", "upload_" + m_name + ".jpg");
}

// Composes a 720 by 720 picture: the layer is never added to the scene, just drawn into the render
// texture, with the text at order 2 over the picture at 1.
void MakePic2::AddTextAndSave(const std::string& text, const std::string& file) {
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize({720, 720});
    engine::ui::Text* label = engine::ui::Text::create(text, "", 50);
    label->setColor({0, 0, 0});
    engine::Size t = label->getContentSize();
    label->setPosition(720 - t.width / 2 - 10, t.height + 10);
    layer->addChild(label, 2);
    if (m_picImage) {
        if (engine::Texture* texture = engine::Texture::create(*m_picImage)) {
            engine::Sprite* picture = engine::Sprite::createWithTexture(texture);
            picture->setPosition(360, 360);
            layer->addChild(picture, 1);
        }
    }
    engine::RenderTexture* target = engine::RenderTexture::create(720, 720);
    if (!target) return;
    // Cleared to opaque white, so transparent parts of the picture come out white.
    target->beginWithClear({1, 1, 1, 1});
    target->drawNode(layer);
    target->end();
    std::string path = engine::Files::instance().writableFolder() + file;
    // The result arrives in a callback, so the two handles keep the card and the render texture
    // alive until then, even if the scene is left meanwhile.
    target->saveToFile(path, true,
                       [keep = engine::Handle<MakePic2>(this), hold = engine::Handle<engine::RenderTexture>(target)](
                           bool, const std::string& saved) { keep->SaveCallBack(saved); });
}

// m_saved starts false and turns true only when the writer reports success; with no picture, or
// with both slots taken, it stays false and update opens a SaveNote.
void MakePic2::SaveCallBack(const std::string& path) {
    m_saved = false;
    std::string writable = engine::Files::instance().writableFolder();
    for (int slot = 2; slot <= 3 && m_picImage; ++slot) {
        // Type 3, number 12 tries 3_12_2.png first and then 3_12_3.png; an existing file is passed
        // over, so earlier works are not overwritten.
        std::string work = writable + PUB_strformat("%d_%d_%d.png", m_type, m_number, slot);
        if (engine::Files::isFile(work)) continue;
        // Without alpha, as the canvas saves its works: it edits only pictures without an alpha channel.
        const engine::Image& image = *m_picImage;
        // The cast comes first so that the whole product is computed in size_t; 720 by 720 gives
        // 1,555,200 bytes.
        std::vector<uint8_t> rgb(size_t(image.width) * image.height * 3);
        for (size_t i = 0, n = size_t(image.width) * image.height; i < n; ++i) {
            // Pixel i moves from offset 4i to 3i and its fourth byte is dropped: pixel 2 goes from
            // bytes 8 to 10 to bytes 6 to 8.
            for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = image.rgba[i * 4 + c];
        }
        // Encoded and written by the writer, as the canvas's saves are; the frame only copies the pixels.
        picture_codec::saveRgbPngLater(
            CanvasPicture(image.width, image.height, std::move(rgb)), work,
            [keep = engine::Handle<MakePic2>(this)](bool written) { keep->m_saved = written; });
        break;
    }
    g_uploadState = 1;
    // The detached thread gets its own copy of the path and no pointer to the card, so it may
    // outlive the card.
    std::thread(UploadThrd, path).detach();
}

void MakePic2::ScreenShotSave() {
    // The prompt is emptied and the cursor hidden first, because the render would catch them;
    // savePictureDone shows the cursor again, whether or not the file was written.
    if (m_nameField) {
        m_nameField->setPlaceHolder("");
        m_nameField->setFlipCursor(false);
    }
    if (m_bg) {
        renderCard(m_bg->getPosition(), [this](bool saved, const std::string& path) { savePictureDone(saved, path); });
    }
}

void MakePic2::savePictureDone(bool saved, const std::string& path) {
    if (m_nameField) m_nameField->setFlipCursor(true);
    cards::keepInGallery(saved, path);
}

void MakePic2::UploadThrd(std::string /*path*/) {
    // Works are not sent anywhere; the composed picture stays in the writable folder.
}

void MakePic2::update(float) {
    if (g_uploadState != 2) return;
    // These codes differ from those in initUI: Japanese is 10 here and 3 there, and whatever is
    // neither 1 nor 10 gets English.
    int language = tovalin::common::getSystemLanguage();
    const char* toast =
        language == 1    ? (m_failed ? "上传失败,请检测网络" : "上传成功")
        : language == 10 ? (m_failed ? "アップロードが失敗した、ネットをチェックしてください" : "アップロードができた")
                         : (m_failed ? "upload failed, check the network" : "upload successed");
    tovalin::common::showToast(toast);
    DrawPicScene* scene = DrawPicScene::create(m_type, m_number, 1, 1);
    // A work that was not stored leads to a SaveNote on the new canvas; a stored one sets
    // saveNote.flag unless "is_show" is off, and an unset key counts as on.
    if (!m_saved) {
        if (scene) {
            if (SaveNote* note = SaveNote::create(getLocalZOrder() + 10, m_name, m_type, 1)) scene->addChild(note, 2);
        }
    } else if (engine::KeyValueStore::instance().getBool("is_show", true)) {
        saveNote.flag = 1;
    }
    // Reset before the scene changes: the state is global, and the next card's update would
    // otherwise act on the old 2.
    g_uploadState = 0;
    engine::Director::instance().replaceScene(scene);
}
