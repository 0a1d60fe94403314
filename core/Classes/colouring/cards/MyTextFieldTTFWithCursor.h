#pragma once

#include <string>

#include "dialogs/CTextFieldNewTTF.h"
#include "math/Geometry.h"
#include "scene/Label.h"

/// The cards' input field: the shell's cursor field with a fixed box and alignment, a cursor that follows the typed
/// bytes, and a limit (30 unless set) that refuses longer text silently instead of with a toast.
class MyTextFieldTTFWithCursor : public TextFieldTTFWithCursor {
public:
    /// Cursor modes: where the cursor starts in `parent`.
    enum CursorMode { kCursorLeft = 0, kCursorCentre = 1, kCursorAfterText = 2 };

    static MyTextFieldTTFWithCursor* createTestFieldTTFWithCursor(const std::string& text, const std::string& fontName,
                                                                  float fontSize, engine::Node* parent,
                                                                  engine::Size dimensions, const char* cursorPicture,
                                                                  int cursorMode, engine::TextAlign alignment,
                                                                  const engine::Color3B& cursorColour);

    void setString(const std::string& text) override;
    /// Only positive limits are taken.
    void setMaxStringLength(int n);
    void setFlipCursor(bool visible) { TextFieldTTFWithCursor::setFlipCursor(visible); }
    engine::Sprite* cursor() const { return m_pCursor; }
    /// Where a right-aligned field's cursor waits, in the parent's units: the parent's right edge unless set.
    void setCursorRight(float x);
    /// A text-drawn cursor instead of the sprite: `blick` every 1/60 s.
    void initSchedule();
    /// Shows the kept input text, with "|" on every second step.
    void blick(float dt);
    void setInputText(const std::string& text) { m_inputText = text; }

    MyTextFieldTTFWithCursor();

private:
    bool m_rightAligned = false;
    float m_cursorRight = -1;
    std::string m_inputText;
    bool m_blinkPhase = false;
};
