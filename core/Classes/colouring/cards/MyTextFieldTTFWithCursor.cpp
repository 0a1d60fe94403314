/*
 * Places a cursor beside typed text by estimating the text's width from its byte count, not by
 * measuring glyphs. The factory sets up the field and the cursor's start, and setString moves the
 * cursor with each accepted text. initSchedule and blick offer another way, a "|" that comes and
 * goes behind the kept input text.
 */
#include "cards/MyTextFieldTTFWithCursor.h"

#include <algorithm>

#include "glue/PubGlue.h"
#include "scene/Sprite.h"

MyTextFieldTTFWithCursor::MyTextFieldTTFWithCursor() {
    m_nMaxLength = 30;
}

MyTextFieldTTFWithCursor* MyTextFieldTTFWithCursor::createTestFieldTTFWithCursor(
    const std::string& text, const std::string& fontName, float fontSize, engine::Node* parent, engine::Size dimensions,
    const char* cursorPicture, int cursorMode, engine::TextAlign alignment, const engine::Color3B& cursorColour) {
    auto* field = new MyTextFieldTTFWithCursor();
    // The field starts empty, and `text` becomes the placeholder below. Until autorelease the new
    // object is owned here, so a failure must release it.
    if (!field->initField("", fontName, fontSize, parent, cursorPicture ? cursorPicture : "", cursorColour)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    field->setDimensions(dimensions);
    field->setHorizontalAlignment(alignment);
    field->m_rightAligned = alignment == engine::TextAlign::Right;
    if (!text.empty()) field->setPlaceHolder(text);
    int code = ns_common::languageCode();
    // Latin and CJK glyphs of the field's size run about 15 points a byte.
    float x = (code == 0 || code == 1 || code == 3) ? static_cast<float>(text.size()) * 15 : 0;
    if (field->m_pCursor && parent) {
        engine::Size p = parent->getContentSize();
        switch (cursorMode) {
            case kCursorCentre:
                field->m_pCursor->setPosition(p.width / 2, p.height / 2);
                break;
            case kCursorLeft:
                field->m_pCursor->setPosition(0, p.height / 2);
                break;
            case kCursorAfterText:
                // Right-aligned text ends at the box's right edge, and its cursor waits there.
                field->m_pCursor->setPosition(field->m_rightAligned ? p.width : x, p.height / 2);
                break;
            default:
                break;
        }
    }
    return field;
}

void MyTextFieldTTFWithCursor::setMaxStringLength(int n) {
    if (n > 0) m_nMaxLength = n;
}

void MyTextFieldTTFWithCursor::setString(const std::string& text) {
    // The limit is in bytes, and a longer text leaves the old one and the cursor as they are.
    if (static_cast<int>(text.size()) > m_nMaxLength) return;
    storeString(text);
    if (m_pCursor) {
        // Six bytes put a left-aligned cursor at 6 * 15 = 90, or at 144 in Japanese, if the parent
        // is that wide.
        float perByte = ns_common::languageCode() == 3 ? 24 : 15;
        float x = static_cast<float>(text.size()) * perByte;
        // Right-aligned text ends at the box's right edge, and so does its cursor.
        if (m_rightAligned && m_pParent) x = m_cursorRight >= 0 ? m_cursorRight : m_pParent->getContentSize().width;
        // A wrapped text ends inside its box, not on one long line.
        if (m_pParent && m_pParent->getContentSize().width > 0) x = std::min(x, m_pParent->getContentSize().width);
        m_pCursor->setPosition(x, getPosition().y);
    }
}

void MyTextFieldTTFWithCursor::setCursorRight(float x) {
    // Kept for later setString calls too, where a negative value counts as unset.
    m_cursorRight = x;
    if (m_pCursor && m_rightAligned) m_pCursor->setPosition(x, m_pCursor->getPosition().y);
}

void MyTextFieldTTFWithCursor::initSchedule() {
    schedule([this](float dt) { blick(dt); }, 1.0f / 60, "blick");
}

void MyTextFieldTTFWithCursor::blick(float) {
    if (m_inputText.empty()) return;
    // Stored directly and not through setString, so the "|" neither counts against the limit nor
    // moves the cursor sprite.
    storeString(m_blinkPhase ? m_inputText + "|" : m_inputText);
    m_blinkPhase = !m_blinkPhase;
}
