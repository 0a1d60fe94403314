/*
 * Builds the share card with its author line, date, QR code and description, lets the player edit
 * two of them, and saves the result as a picture. Typing goes into text fields that are not seen
 * themselves; showTypedTexts copies their content into labels. A tap records which field it hit,
 * and the back key reads that record later. Saving ends any editing, stores the name and draws the
 * card without its buttons; savePictureDone then passes the file to the gallery and opens the
 * share layer if sharing was asked for.
 */
#include "cards/MakePic.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "ColouringSupport.h"
#include "PubRandom.h"
#include "PubText.h"
#include "PubTime.h"
#include "cards/CardGallery.h"
#include "cards/MakeShare.h"
#include "cards/MyTextFieldTTFWithCursor.h"
#include "dialogs/DialogKit.h"
#include "glue/PubGlue.h"
#include "input/KeyListener.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"

// Grouped by language: 0 to 5 Chinese, 6 to 10 English, 11 to 15 Japanese. cardTexts picks by
// these offsets, so adding or moving a line means changing its ranges too.
const char* const kCardDescriptions[16] = {
    "我想，吟诗挥亳，你落笔，我研墨",
    "这一曲年华的歌谣，唱醒了昨日的记忆。",
    "多想漫步在这时光的走廊里，享受春花秋实，享受岁月飘香",
    "日子飞远，音信杳疏，秋念成行，惹愁烟树",
    "缱绻诗情，画于手心；半边明媚，挂于眉间；半边忧伤，藏于心间",
    "夜空下，明月悠悠，倾听一帘月光如水，诉说温暖如在你怀",
    "There’s nothing more beautiful than a smile that struggles through tears.",
    "Use your smile to change the world. Don't let the world change your smile.",
    "No man or woman is worth your tears, and the one who is, won't make you cry.",
    "Promises are often like the butterfly, which disappear after beautiful hover.",
    "Love look not with the eyes, but with the mind.",
    "すべての涙を昨日に残しておきます 。すべてのを悩み烦ってい未来に投げます",
    "私は锭の心の窓を缔めてあなたのために开け放します",
    "俗世间の汚染と悲しみがなくて、私の独りで楽しい开放だけあって、",
    "世界が终るまでは、离れることも无い ",
    "人生は、ゲームは、単纯な幸福を缲り返しています",
};

namespace {

constexpr const char* kCursor = "CashGift/cursor.png";
/// The author line's widest, 40 in from each side of the card.
constexpr float kAuthorWidth = 640;
// The wording of one language. The texts stay empty for a language that cardTexts does not list.
struct CardTexts {
    std::string authorPrefix;
    std::string authorDefault;
    std::string datePrefix;
    std::string description;
    float boxFactor = 15;
};

// Besides returning the texts, this sets the shared default_desc for languages 1 and 0, which
// ScreenShotSave later puts on the card.
CardTexts cardTexts(int code) {
    CardTexts t;
    switch (code) {
        case 1:
            t = {"作者: ", "在此输入作者名称", "创作于: ", kCardDescriptions[PUB_GetRandWithRange(0, 5)], 15};
            default_desc = kQrHintSimplified;
            break;
        case 3:
            // The QR hint stays as the last card left it.
            t = {"作者: ", "ここに作者名を入力", "創作時間: ", kCardDescriptions[11 + PUB_GetRandWithRange(0, 4)], 15};
            break;
        case 0:
            t = {"author: ", "Please sign your name here:", "Painted in: ",
                 kCardDescriptions[6 + PUB_GetRandWithRange(0, 4)], 15};
            default_desc = kQrHintEnglish;
            break;
        default:
            // No texts here, and an author box of only 0.4 * 18 = 7.2 wide instead of 15 * 18 =
            // 270; the author line itself still takes taps.
            t.boxFactor = 0.4f;
            break;
    }
    return t;
}

}  // namespace

MakePic::~MakePic() = default;

bool MakePic::init(int type, int number) {
    return initCard(type, number);
}

void MakePic::initUI() {
    engine::Size v = engine::Director::instance().getVisibleSize();
    addBackground();
    auto onButton = [this](int tag) { touchEventItem(tag); };
    m_buttons[0] = ns_common::addButton(m_bg, "draw_pic/make/cancel.png", {v.width * 0.2f, 70}, kCancel, 2, onButton);
    m_buttons[1] =
        ns_common::addButton(m_bg, "draw_pic/make/save_share.png", {v.width * 0.8f, 70}, kSaveShare, 2, onButton);

    CardTexts texts = cardTexts(ns_common::languageCode());
    // With no stored name, the prompt to enter one stands in its place.
    std::string name = engine::KeyValueStore::instance().getString(TAG_AUTHOR_NAME, texts.authorDefault);
    m_authorLabel = engine::Label::create(texts.authorPrefix + name, 40);
    m_authorLabel->setColor({0, 0, 0});
    m_authorLabel->setPosition(v.width * 0.5f, 430);
    fitAuthorLine();
    m_bg->addChild(m_authorLabel, 2);

    m_authorBox = engine::ui::Layout::create();
    m_authorBox->setContentSize({texts.boxFactor * 18, 40});
    m_authorBox->setAnchorPoint({0, 0});
    m_authorBox->setPosition(m_authorLabel->getPosition().x + m_authorLabel->getBoundingBox().size.width * 0.5f + 15,
                             410);
    m_bg->addChild(m_authorBox, 3);
    m_authorField = MyTextFieldTTFWithCursor::createTestFieldTTFWithCursor(
        name, "", 30, m_authorBox, m_authorBox->getContentSize(), kCursor, MyTextFieldTTFWithCursor::kCursorAfterText,
        engine::TextAlign::Right, {0, 0, 0});
    if (m_authorField) {
        m_authorField->setAnchorPoint({0, 0.5f});
        m_authorField->setHorizontalAlignment(engine::TextAlign::Left);
        m_authorField->setMaxStringLength(18);
        m_authorField->setTextColor({255, 255, 255, 255});
        m_authorField->setColor({0, 0, 0});
        m_authorField->setPosition(0, m_authorBox->getContentSize().height * 0.5f);
        m_authorField->setMaxLineWidth(1);
        m_authorField->setString(name);
        m_authorBox->addChild(m_authorField, 4);
    }
    // The author line says who painted it; the hidden box beside it and the line itself take taps for a new name,
    // which the line shows as it is typed.
    m_authorBox->setVisible(false);
    // Both are needed by the showTypedTexts call below: the prefix is put before whatever is
    // typed, and the name shown first comes back whenever the field is empty.
    m_authorPrefix = texts.authorPrefix;
    m_authorShown = name;

    std::time_t now = PUB_GetCurrentTime();
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the additions; months and days are not
    // padded.
    std::string date = PUB_strformat("%d.%d.%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    m_dateLabel = engine::Label::create(texts.datePrefix + date, 25);
    m_dateLabel->setDimensions(400, 100);
    m_dateLabel->setAlignment(engine::TextAlign::Center, engine::TextVAlign::Center);
    m_dateLabel->setColor({0, 0, 0});
    m_dateLabel->setPosition(v.width * 0.5f, 380);
    m_bg->addChild(m_dateLabel, 2);

    engine::Sprite* qr = engine::Sprite::create("draw_pic/make/qr.png");
    engine::Size qrSize = qr ? qr->getContentSize() : engine::Size{180, 180};
    if (qr) {
        qr->setPosition(v.width * 0.2f, 240);
        // The box starts inside the code's right edge; the code stays whole on top so that it can still be scanned.
        m_bg->addChild(qr, 4);
    }
    m_descBox = engine::ui::Layout::create();
    engine::ui::ImageView* descPicture = engine::ui::ImageView::create("draw_pic/make/desc.png");
    engine::Size boxSize = descPicture ? descPicture->getContentSize() : engine::Size{460, 180};
    m_descBox->setContentSize(boxSize);
    if (descPicture) {
        descPicture->setPosition(boxSize.width / 2, boxSize.height / 2);
        m_descBox->addChild(descPicture, 0);
    }
    m_descBox->setAnchorPoint({0, 0});
    // Centred on the QR code's height: a box 180 high starts at 240 - 90 = 150.
    m_descBox->setPosition(qrSize.width + 28, 240 - boxSize.height * 0.5f);
    m_bg->addChild(m_descBox, 3);
    m_descField = MyTextFieldTTFWithCursor::createTestFieldTTFWithCursor(
        texts.description, "", 25, m_descBox, {340, 200}, kCursor, MyTextFieldTTFWithCursor::kCursorCentre,
        engine::TextAlign::Left, {0, 0, 0});
    if (m_descField) {
        m_descField->setMaxStringLength(150);
        m_descField->setTextColor({255, 255, 255, 255});
        m_descField->setColor({0, 0, 0});
        m_descField->setPosition(boxSize.width / 2, boxSize.height / 2);
        m_descField->setFlipCursor(false);
        m_descBox->addChild(m_descField, 4);
        // The field keeps to one line; the box shows its text wrapped instead.
        m_descField->setTextColor({255, 255, 255, 0});
        m_descField->setPlaceHolderColor({160, 160, 160, 0});
        m_descShown = engine::Label::create("", 25);
        m_descShown->setDimensions(340, 150);
        m_descShown->setAlignment(engine::TextAlign::Left, engine::TextVAlign::Center);
        m_descShown->setColor({0, 0, 0});
        m_descShown->setPosition(boxSize.width / 2, boxSize.height / 2);
        m_descBox->addChild(m_descShown, 4);
    }
    showTypedTexts();
    // The labels follow the fields by polling, so the fields need no callback for typing.
    schedule([this](float) { showTypedTexts(); }, 0, "descShown");
}

// Chooses the field to edit, the author's winning where both areas are hit. A tap outside both, or
// a missing field, ends editing and lowers the card. The touch is claimed in every case.
bool MakePic::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 p = cardPoint(touch);
    // The line's area is tested too, since the box covers only the space to its right. Both
    // results outlive this call for onKeyReleased.
    m_authorHit = m_authorBox->getBoundingBox().contains(p) || m_authorLabel->getBoundingBox().contains(p);
    m_descHit = m_descBox->getBoundingBox().contains(p);
    MyTextFieldTTFWithCursor* taking = m_authorHit ? m_authorField : m_descHit ? m_descField : nullptr;
    MyTextFieldTTFWithCursor* other = m_authorHit ? m_descField : m_authorField;
    if (!taking || !other) {
        if (m_editing) {
            m_editing = false;
            moveDown();
            if (m_authorField) m_authorField->detachWithIME();
            if (m_descField) m_descField->detachWithIME();
        }
        return true;
    }
    taking->setPlaceHolder("");
    taking->setFlipCursor(true);
    other->setFlipCursor(false);
    if (!m_editing) {
        m_editing = true;
        moveUp();
    } else {
        // The card is already up, so only the keyboard changes hands; a second moveUp would raise
        // it too far.
        other->detachWithIME();
    }
    taking->attachWithIME();
    return true;
}

void MakePic::fitAuthorLine() {
    // A long line (the English prompt, or a long name) shrinks to stand whole on the card.
    float width = m_authorLabel->getContentSize().width;
    m_authorLabel->setScale(width > kAuthorWidth ? kAuthorWidth / width : 1);
}

// Brings both labels up to date, touching one only when its text differs, since this runs again
// and again. An empty author field falls back to the first name, an empty description to its
// placeholder.
void MakePic::showTypedTexts() {
    if (m_authorField && m_authorLabel) {
        const std::string& typed = m_authorField->getString();
        std::string line = m_authorPrefix + (typed.empty() ? m_authorShown : typed);
        if (line != m_authorLabel->getString()) {
            m_authorLabel->setString(line);
            fitAuthorLine();
        }
    }
    if (!m_descField || !m_descShown) return;
    const std::string& text = m_descField->getString();
    const std::string& shown = text.empty() ? m_descField->getPlaceHolder() : text;
    if (shown != m_descShown->getString()) m_descShown->setString(shown);
}

void MakePic::onKeyReleased(int key) {
    if (key != engine::kKeyBack) return;
    // The back key works in steps: it deletes from the field last tapped while that has text, then
    // lowers the card if editing, and otherwise returns to the canvas.
    MyTextFieldTTFWithCursor* field = m_authorHit ? m_authorField : m_descHit ? m_descField : nullptr;
    if (!field || field->getString().empty()) {
        if (m_editing) {
            moveDown();
            m_editing = false;
        } else {
            backToCanvas();
        }
        return;
    }
    field->deleteBackward();
}

void MakePic::touchEventItem(int tag) {
    VuskPlaySound();
    if (tag == kCancel) {
        if (m_descField) m_descField->detachWithIME();
        backToCanvas();
        return;
    }
    if (tag != kSaveShare) return;
    // Editing is ended before the save, so that the card is back at rest on screen and m_editing
    // agrees with its position.
    if (m_editing) {
        moveDown();
        if (m_authorField) m_authorField->detachWithIME();
        if (m_descField) m_descField->detachWithIME();
        m_editing = false;
    }
    // Sharing offers the card file, once it is written: one that could not be written would share an older card or
    // none.
    ScreenShotSave(true);
}

bool MakePic::ScreenShotSave(bool share) {
    // Kept in a member because the file is finished later; savePictureDone reads it then.
    m_shareWhenSaved = share;
    std::string text = m_authorField ? m_authorField->getString() : "";
    // An empty field leaves the stored name as it was.
    if (!text.empty()) engine::KeyValueStore::instance().setString(TAG_AUTHOR_NAME, text);
    if (m_authorField) {
        m_authorField->setPlaceHolder(text);
        m_authorField->setFlipCursor(false);
    }
    if (m_descField) {
        // An empty description is drawn as its placeholder, so the QR hint takes the place of the
        // random line there. Cursors are switched off to stay out of the picture, and
        // savePictureDone turns them on again.
        m_descField->setPlaceHolder(default_desc);
        m_descField->setFlipCursor(false);
        // Called directly, as the next scheduled update would come after the drawing.
        showTypedTexts();
    }
    // The card is drawn without its two buttons, from where it rests whatever the keyboard did to it, and low enough
    // that the picture's top edge is on it: the card is shorter than the screen.
    engine::Size v = engine::Director::instance().getVisibleSize();
    float pictureTop = m_picSprite ? m_picSprite->getBoundingBox().maxY() : 0;
    // How far to lower the card so that the picture's top ends 4 below the edge. With a top of
    // 1200 and a card height of 1177 that is 27; a picture that already fits gives 0.
    float lower = std::max(0.0f, pictureTop + 4 - m_cardHeight);
    for (engine::ui::Button* button : m_buttons) {
        if (button) button->setVisible(false);
    }
    const bool started = renderCard({v.width / 2, v.height / 2 - lower},
                                    [this](bool saved, const std::string& path) { savePictureDone(saved, path); });
    // The drawing is over once renderCard returns, so the buttons need not wait for the file. They
    // come back even if it could not start.
    for (engine::ui::Button* button : m_buttons) {
        if (button) button->setVisible(true);
    }
    return started;
}

void MakePic::savePictureDone(bool saved, const std::string& path) {
    if (m_authorField) m_authorField->setFlipCursor(true);
    if (m_descField) m_descField->setFlipCursor(true);
    cards::keepInGallery(saved, path);
    // The exchange clears the request as it reads it, so one save opens the share layer at most
    // once. A failed save stops before that, after keepInGallery has told the player.
    if (!saved || !std::exchange(m_shareWhenSaved, false)) return;
    // Added to this layer's parent as a sibling, one step higher in order so that it lies above
    // the card.
    if (MakeShare* share = MakeShare::create(getLocalZOrder() + 1, m_type, m_number)) {
        share->setName("makeShare");
        if (getParent()) getParent()->addChild(share);
    }
}
