#pragma once

#include <functional>
#include <optional>
#include <string>

#include "BaseScene.h"
#include "image/Image.h"
#include "scene/ColorLayer.h"

namespace engine {
class Label;
class Sprite;
class Touch;
namespace ui {
class Button;
class Layout;
}  // namespace ui
}  // namespace engine
class MyTextFieldTTFWithCursor;

/// The file name of the last card rendered (make_<type>_<number>.jpg); the share layer shares that file.
extern std::string makeName;
/// The QR hint that the last card put in place; an untouched description box shows it on the rendered card.
extern std::string default_desc;
/// The card's sample descriptions: simplified Chinese 0 to 5, English 6 to 10, Japanese 11 to 15.
extern const char* const kCardDescriptions[16];

/// The picture's own folder of works and line art, in the order a card looks for its picture.
std::optional<std::string> findCardPicture(const std::string& name, const char* secondWritable);

namespace cards {
/// The white card layer that claims every touch for `onTouch`.
void setUpCardLayer(engine::ColorLayer* card, std::function<bool(engine::Touch*)> onTouch);
/// Replaces the card's picture (the sprite on `background` at `y`, and the image kept for saving) with the first
/// file found for `name`; none found leaves both empty.
void loadCardPicture(engine::Sprite* background, const std::string& name, const char* secondWritable, float y,
                     std::optional<engine::Image>& image, engine::Sprite*& sprite);
/// A touch in the card background's own coordinates.
engine::Vec2 cardPoint(engine::Sprite* background, engine::Touch* touch);
}  // namespace cards

/// The share card's scene.
class MakePicturesScene : public CBaseScene {
public:
    static MakePicturesScene* create(int type, int number) { return engine::make<MakePicturesScene>(type, number); }
    virtual bool init(int type, int number);
    void EnterBackGround() override {}
    void EnterForeGround() override {}
    void onKeyReleased(int, engine::KeyListener*) override {}

    MakePicturesScene() = default;
};

/// The share card: the coloured picture, an author line, the date and a QR code with a description box beside it.
/// Save and share renders it to make_<type>_<number>.jpg in the writable folder and opens the share layer.
class MakePic : public engine::ColorLayer {
public:
    enum Tag { kCancel = 1, kSaveShare = 2 };
    static MakePic* create(int type, int number) { return engine::make<MakePic>(type, number); }
    virtual bool init(int type, int number);
    ~MakePic() override;

    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onKeyReleased(int key);
    void touchEventItem(int tag);
    /// Writes the card file; false when it could not be written.
    bool ScreenShotSave();
    void savePictureDone(bool saved, const std::string& path);

    // Read by tests and the driver.
    MyTextFieldTTFWithCursor* authorField() const { return m_authorField; }
    MyTextFieldTTFWithCursor* descField() const { return m_descField; }
    engine::Label* authorLabel() const { return m_authorLabel; }
    engine::Label* dateLabel() const { return m_dateLabel; }
    engine::Sprite* background() const { return m_bg; }
    engine::Sprite* pictureSprite() const { return m_picSprite; }
    bool editing() const { return m_editing; }
    engine::Label* descriptionShown() const { return m_descShown; }

    MakePic() = default;

private:
    void initUI();
    void loadPicture();
    void moveUp();
    void moveDown();
    void backToCanvas();
    void showTypedTexts();

    int m_type = 0;
    int m_number = 0;
    std::string m_name;
    engine::Sprite* m_bg = nullptr;
    std::optional<engine::Image> m_picImage;
    engine::Sprite* m_picSprite = nullptr;
    engine::ui::Layout* m_authorBox = nullptr;
    engine::ui::Layout* m_descBox = nullptr;
    MyTextFieldTTFWithCursor* m_authorField = nullptr;
    float m_cardHeight = 0;
    MyTextFieldTTFWithCursor* m_descField = nullptr;
    bool m_editing = false;
    bool m_authorHit = false;
    bool m_descHit = false;
    engine::Label* m_authorLabel = nullptr;
    engine::Label* m_dateLabel = nullptr;
    engine::Label* m_descShown = nullptr;
    engine::ui::Button* m_buttons[2] = {};
    std::string m_authorPrefix;
    /// The name the author line shows while nothing is typed.
    std::string m_authorShown;
};
