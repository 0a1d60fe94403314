/*
 * Puts a byte limit and a blinking cursor on the engine's text field. Both factories build their
 * field through initField; setString then either stores a new text and moves the cursor, or
 * refuses it with a toast. The wording comes from tooLongText, which the base class looks up by
 * system language and the derived class takes from a global text that initAppPubLangDict fills.
 */
#include "dialogs/CTextFieldNewTTF.h"

#include "BaseHelper.h"
#include "actions/Actions.h"
#include "glue/PubGlue.h"
#include "scene/Sprite.h"

const char* Ln_Rank_MaxNewName = "Username is too long，please re-enter";
const char* Ln_Rank_EmptyNewName = "Username can not be empt";
const char* Ln_Rank_Loading = "Loading...";

void initAppPubLangDict() {
    struct Texts {
        const char* tooLong;
        const char* empty;
        const char* loading;
    };
    static constexpr Texts kByLanguage[] = {
        {"Username is too long，please re-enter", "Username can not be empt", "Loading..."},
        {"输入的数值过大，请重新输入", "名字不能为空", "加载中，请稍候..."},
        {"輸入的數值過大，請重新輸入", "名字不能為空", "加載中，請稍候..."},
        {"入力の数値が大きすぎるため、再入力してください。", "名前は空にしないでください",
         "ローディーング中、少々お待ちください"},
    };
    int code = ns_common::languageCode();
    // Code 2 picks the traditional Chinese row; a code outside 1 to 3, such as 7, falls back to
    // row 0, English.
    const Texts& texts = kByLanguage[code >= 1 && code <= 3 ? code : 0];
    Ln_Rank_MaxNewName = texts.tooLong;
    Ln_Rank_EmptyNewName = texts.empty;
    Ln_Rank_Loading = texts.loading;
}

namespace ns_common {

namespace {

// Bytes, not characters: a common Chinese character takes three in UTF-8, so 80 bytes hold 26 of
// them.
constexpr int kMostBytes = 80;

}  // namespace

// The field comes back autoreleased, so the caller must add it to a node or retain it. Its limit
// is still 0: setMaxStringLength must be called before setString accepts any non-empty text.
CTextFieldNewTTF* CTextFieldNewTTF::textFieldWithPlaceHolder(const std::string& placeholder,
                                                             const std::string& fontName, float fontSize,
                                                             engine::Node* parent,
                                                             const engine::Color3B& cursorColour) {
    auto* field = new CTextFieldNewTTF();
    if (!field->initField(placeholder, fontName, fontSize, parent, "NewTTF/cursor.png", cursorColour)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    return field;
}

bool CTextFieldNewTTF::initField(const std::string& placeholder, const std::string& fontName, float fontSize,
                                 engine::Node* parent, const std::string& cursorPicture,
                                 const engine::Color3B& cursorColour) {
    if (!engine::ui::TextField::init("", fontName, fontSize)) return false;
    m_pParent = parent;
    if (!placeholder.empty()) setPlaceHolder(placeholder);
    // The cursor is a child of parent, not of the field. Without a parent, or if the picture does
    // not load, m_pCursor stays null, which its later uses check.
    if (parent) {
        m_pCursor = engine::Sprite::create(cursorPicture);
        if (m_pCursor) {
            m_pCursor->setColor(cursorColour);
            engine::Size size = parent->getContentSize();
            m_pCursor->setPosition(size.width / 2, size.height / 2);
            parent->addChild(m_pCursor, 10);
            m_pCursor->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f))));
        }
    }
    return true;
}

void CTextFieldNewTTF::setMaxStringLength(int n) {
    if (n >= 1 && n <= kMostBytes) m_nMaxLength = n;
}

std::string CTextFieldNewTTF::tooLongText() const {
    // These codes are not those of languageCode: Japanese is 10 here but 3 in initAppPubLangDict.
    switch (tovalin::common::getSystemLanguage()) {
        case 1:
            return "新名字过长，请重新出入";
        case 2:
            return "新名字過長，請重新出入";
        case 10:
            return "新しい名前が名が長すぎるので、再入力してください";
        default:
            return "Username is too long，please re-enter";
    }
}

// A text over the limit is refused whole, not cut, and the old one stays.
void CTextFieldNewTTF::setString(const std::string& text) {
    if (static_cast<int>(text.size()) > m_nMaxLength) {
        tovalin::common::showToast(tooLongText().c_str());
        return;
    }
    storeString(text);
    // Comes after storeString so that the width is the new text's. It counts on text centred at
    // the field's position: at x 100 with a width of 60 the cursor goes to 132. The field and
    // parent's cursor need the same coordinate space.
    if (m_pCursor) m_pCursor->setPosition(getPosition().x + getTextWidth() / 2 + 2, getPosition().y);
}

}  // namespace ns_common

// Refreshes the shared texts, so that the toast is in the current language.
TextFieldTTFWithCursor::TextFieldTTFWithCursor() {
    m_nMaxLength = 30;
    initAppPubLangDict();
}

TextFieldTTFWithCursor* TextFieldTTFWithCursor::createTestFieldTTFWithCursor(const std::string& placeholder,
                                                                             const std::string& fontName,
                                                                             float fontSize, engine::Node* parent,
                                                                             const char* cursorPicture,
                                                                             const engine::Color3B& cursorColour) {
    auto* field = new TextFieldTTFWithCursor();
    if (!field->initField(placeholder, fontName, fontSize, parent, cursorPicture ? cursorPicture : "", cursorColour)) {
        field->release();
        return nullptr;
    }
    field->autorelease();
    return field;
}

// Works on visibility, not on the opacity that the blink changes, so getFlipCursor stays true
// while the cursor is faded out.
void TextFieldTTFWithCursor::setFlipCursor(bool visible) {
    if (m_pCursor) m_pCursor->setVisible(visible);
}

bool TextFieldTTFWithCursor::getFlipCursor() const {
    return m_pCursor && m_pCursor->isVisible();
}

std::string TextFieldTTFWithCursor::tooLongText() const {
    return Ln_Rank_MaxNewName;
}
