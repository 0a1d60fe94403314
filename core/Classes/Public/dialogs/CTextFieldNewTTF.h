#pragma once

#include <string>

#include "ui/TextField.h"

namespace engine {
class Sprite;
}

namespace ns_common {

/// A one-line text field with a blinking cursor picture beside its text, and a length limit in bytes: text over the
/// limit is refused with a toast. The cursor stands in the field's parent node.
class CTextFieldNewTTF : public engine::ui::TextField {
public:
    static CTextFieldNewTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                      float fontSize, engine::Node* parent,
                                                      const engine::Color3B& cursorColour);

    /// Takes 1 to 80 bytes; other values leave the limit as it was.
    void setMaxStringLength(int n);
    int maxStringLength() const { return m_nMaxLength; }
    void setString(const std::string& text) override;

    CTextFieldNewTTF() = default;

protected:
    bool initField(const std::string& placeholder, const std::string& fontName, float fontSize, engine::Node* parent,
                   const std::string& cursorPicture, const engine::Color3B& cursorColour);
    /// The toast for a text over the limit.
    virtual std::string tooLongText() const;

    engine::Sprite* m_pCursor = nullptr;
    engine::Node* m_pParent = nullptr;
    int m_nMaxLength = 0;
};

}  // namespace ns_common

extern const char* Ln_Rank_MaxNewName;
extern const char* Ln_Rank_EmptyNewName;
extern const char* Ln_Rank_Loading;
/// Sets the three texts above by the language code.
void initAppPubLangDict();

/// The twin of `CTextFieldNewTTF` with the caller's cursor picture, a limit of 30 from the start and its toast from
/// `Ln_Rank_MaxNewName`.
class TextFieldTTFWithCursor : public ns_common::CTextFieldNewTTF {
public:
    static TextFieldTTFWithCursor* createTestFieldTTFWithCursor(const std::string& placeholder,
                                                                const std::string& fontName, float fontSize,
                                                                engine::Node* parent, const char* cursorPicture,
                                                                const engine::Color3B& cursorColour);
    void setFlipCursor(bool visible);
    bool getFlipCursor() const;
    /// Entering and leaving the screen add nothing to what any node does.
    void onEnter() override { engine::Node::onEnter(); }
    void onExit() override { engine::Node::onExit(); }

    TextFieldTTFWithCursor();

protected:
    std::string tooLongText() const override;
};
