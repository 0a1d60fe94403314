#pragma once

#include <functional>
#include <optional>
#include <string>

#include "BaseScene.h"
#include "image/Image.h"
#include "scene/ColorLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

/// The file name of the last card rendered (make_<type>_<number>.jpg); the share layer shares that file.
extern std::string makeName;
/// The QR hint that the last card put in place; an untouched description box shows it on the rendered card.
extern std::string default_desc;

/// The QR hints that the cards put in `default_desc`, by language; the other languages leave it as it was.
inline constexpr const char* kQrHintSimplified =
    "世界不止黑白，色彩尽在指尖，快和我一起进入青檀画坊，扫描左侧的二维码，即可下载。";
inline constexpr const char* kQrHintTraditional =
    "世界不止黑白，色彩盡在指尖，快和我一起進入青檀畫坊，掃描左側的二維碼，即可下載。";
inline constexpr const char* kQrHintEnglish =
    "The world is more than black& white ,the color is under your finger . Scan the QR code and down load it .";

/// The picture's own folder of works and line art, in the order a card looks for its picture: the work in progress,
/// then the line art in `secondWritable` below the writable folder, then the packaged line art.
std::optional<std::string> findCardPicture(const std::string& name, const char* secondWritable);

/// What the share and upload cards have in common: a white layer that claims every touch, the card background with
/// the picture on it, raised by half its height while the keyboard is up, and drawn into make_<type>_<number>.jpg.
class CardLayer : public engine::ColorLayer {
public:
    using engine::ColorLayer::init;
    virtual bool onTouchBegan(engine::Touch* touch) = 0;
    virtual void onKeyReleased(int key) = 0;

    engine::Sprite* background() const { return m_bg; }
    engine::Sprite* pictureSprite() const { return m_picSprite; }
    bool editing() const { return m_editing; }

protected:
    /// Where a card looks for its picture beside the work in progress, and where the picture sits on the card.
    struct Picture {
        const char* secondWritable;
        float y;
    };
    explicit CardLayer(Picture picture) : m_picture(picture) {}

    /// Keeps the picture's type, number and name, makes the card white, builds it with `initUI` and takes touches and
    /// keys.
    bool initCard(int type, int number);
    virtual void initUI() = 0;
    /// The background sprite at the middle of the screen, holding the picture.
    void addBackground();
    /// Replaces the picture (the sprite and the image kept for saving) with the first file found; none found leaves
    /// both empty.
    void loadPicture();
    /// A touch in the background's own coordinates.
    engine::Vec2 cardPoint(engine::Touch* touch) const;
    void moveUp();
    void moveDown();
    void backToCanvas();
    /// Draws the background with all on it, placed at `at` for the drawing, into `makeName` (JPEG) in the writable
    /// folder; `done` hears whether the file was written, and where. False when the drawing could not start.
    bool renderCard(engine::Vec2 at, std::function<void(bool saved, const std::string& path)> done);

    int m_type = 0;
    int m_number = 0;
    std::string m_name;
    engine::Sprite* m_bg = nullptr;
    std::optional<engine::Image> m_picImage;
    engine::Sprite* m_picSprite = nullptr;
    /// The visible height less the buttons' strip: what the rendered card keeps.
    float m_cardHeight = 0;
    bool m_editing = false;

private:
    Picture m_picture;
};

/// The scene that holds one card of type `Card` and no other screen life of its own.
template <class Self, class Card>
class CardScene : public CBaseScene {
public:
    static Self* create(int type, int number) { return engine::make<Self>(type, number); }
    virtual bool init(int type, int number) {
        if (!CBaseScene::init()) return false;
        if (Card* card = Card::create(type, number)) addChild(card);
        return true;
    }
    void EnterBackGround() override {}
    void EnterForeGround() override {}
    void onKeyReleased(int, engine::KeyListener*) override {}
};
