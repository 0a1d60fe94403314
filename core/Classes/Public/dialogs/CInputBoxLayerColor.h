#pragma once

#include <functional>
#include <string>

#include "scene/ColorLayer.h"

namespace engine {
class Sprite;
class Touch;
namespace ui {
class Layout;
}
}  // namespace engine

namespace ns_common {

class CTextFieldNewTTF;

/// The five pictures of an input box: background, title, input frame, OK and cancel.
struct CInputBoxResource {
    std::string background;
    std::string title;
    std::string frame;
    std::string ok;
    std::string cancel;

    static const CInputBoxResource kDefault;
};

/// A modal dialog with a one-line field of at most 20 bytes. OK hands the typed text and the dialog's name, in this
/// order, to the callback and closes; with an empty field it does nothing. Cancel closes without calling.
class CInputBoxLayerColor : public engine::ColorLayer {
public:
    using Callback = std::function<void(const std::string& text, const std::string& name)>;
    enum Tag { kCancel = 0, kOk = 1 };
    static constexpr int kMaxBytes = 20;

    static CInputBoxLayerColor* create(const CInputBoxResource& resource, const char* name, int zOrder,
                                       Callback callback) {
        return engine::make<CInputBoxLayerColor>(resource, name, zOrder, std::move(callback));
    }
    virtual bool init(const CInputBoxResource& resource, const char* name, int zOrder, Callback callback);

    virtual engine::ui::Layout* getLayoutBox() { return m_pBox; }
    virtual void setLayoutBox(engine::ui::Layout* box) { m_pBox = box; }
    virtual engine::ui::Layout* getLayoutInput() { return m_pInput; }
    virtual void setLayoutInput(engine::ui::Layout* input) { m_pInput = input; }
    virtual CTextFieldNewTTF* getTextFieldTTF() { return m_pField; }
    virtual void setTextFieldTTF(CTextFieldNewTTF* field) { m_pField = field; }
    virtual engine::Sprite* getSpriteTitle() { return m_pTitle; }
    virtual void setSpriteTitle(engine::Sprite* title) { m_pTitle = title; }

    void TouchEventGrpBtn(int tag);
    /// A touch on the input box opens the keyboard, any other closes it; every touch is the dialog's.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch*) {}
    void onTouchEnded(engine::Touch*) {}

    CInputBoxLayerColor() = default;

private:
    engine::ui::Layout* m_pBox = nullptr;
    engine::ui::Layout* m_pInput = nullptr;
    CTextFieldNewTTF* m_pField = nullptr;
    engine::Sprite* m_pTitle = nullptr;
    Callback m_fnCallback;
};

/// A small modal message with a return button: one of the fixed messages, or a text of the caller's.
class CShowInputInfo : public engine::ColorLayer {
public:
    enum INPUT_INFO_TYPE {
        kEmpty = 1,
        kTooLong = 2,
        kTooShort = 3,
        kDigitsOnly = 4,
        kLettersOnly = 5,
        kLettersAndDigits = 6,
        kFailed = 7,
    };
    static CShowInputInfo* create(int zOrder, bool popScene) { return engine::make<CShowInputInfo>(zOrder, popScene); }
    bool init(int zOrder, bool popScene);
    /// 0, or -1 for a type outside 1 to 7. Only the first type set is shown.
    int setInfoType(INPUT_INFO_TYPE type, const engine::Color3B& colour);
    void setInfoString(const std::string& text, const engine::Color3B& colour);

    CShowInputInfo() = default;

private:
    void addMessage(const std::string& text, const engine::Color3B& colour);

    engine::Sprite* m_pBackground = nullptr;
    int m_nType = 0;
    bool m_bPopScene = false;
};

}  // namespace ns_common
