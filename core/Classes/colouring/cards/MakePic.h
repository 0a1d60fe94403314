#pragma once

#include <string>

#include "cards/CardLayer.h"

namespace engine {
class Label;
namespace ui {
class Button;
class Layout;
}  // namespace ui
}  // namespace engine
class MyTextFieldTTFWithCursor;

/// The card's sample descriptions: simplified Chinese 0 to 5, English 6 to 10, Japanese 11 to 15.
extern const char* const kCardDescriptions[16];

/// The share card: the coloured picture, an author line, the date and a QR code with a description box beside it.
/// Save and share renders it to make_<type>_<number>.jpg in the writable folder and opens the share layer.
class MakePic : public CardLayer {
public:
    enum Tag { kCancel = 1, kSaveShare = 2 };
    static MakePic* create(int type, int number) { return engine::make<MakePic>(type, number); }
    virtual bool init(int type, int number);
    ~MakePic() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onKeyReleased(int key) override;
    void touchEventItem(int tag);
    /// Draws the card and hands it to the file writer; false when it could not be drawn. `savePictureDone` hears
    /// whether it was written, and offers the share page then when `share` is set.
    bool ScreenShotSave(bool share = false);
    void savePictureDone(bool saved, const std::string& path);

    // Read by tests and the driver.
    MyTextFieldTTFWithCursor* authorField() const { return m_authorField; }
    MyTextFieldTTFWithCursor* descField() const { return m_descField; }
    engine::Label* authorLabel() const { return m_authorLabel; }
    engine::Label* dateLabel() const { return m_dateLabel; }
    engine::Label* descriptionShown() const { return m_descShown; }

    MakePic() : CardLayer({"", 848}) {}

private:
    void initUI() override;
    void showTypedTexts();
    void fitAuthorLine();

    engine::ui::Layout* m_authorBox = nullptr;
    engine::ui::Layout* m_descBox = nullptr;
    MyTextFieldTTFWithCursor* m_authorField = nullptr;
    MyTextFieldTTFWithCursor* m_descField = nullptr;
    bool m_authorHit = false;
    bool m_shareWhenSaved = false;
    bool m_descHit = false;
    engine::Label* m_authorLabel = nullptr;
    engine::Label* m_dateLabel = nullptr;
    engine::Label* m_descShown = nullptr;
    engine::ui::Button* m_buttons[2] = {};
    std::string m_authorPrefix;
    /// The name the author line shows while nothing is typed.
    std::string m_authorShown;
};

/// The share card's scene.
class MakePicturesScene : public CardScene<MakePicturesScene, MakePic> {};
