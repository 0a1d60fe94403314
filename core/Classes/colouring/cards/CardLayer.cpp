/*
 * Supplies the common ground of the cards: finding the picture, laying it on a background, sliding
 * that background for the keyboard and drawing it into a file. initCard sets the name before it
 * calls the derived card's initUI, which is expected to call addBackground, since the other
 * helpers work on m_bg. The picture is a child of the background, so both move and are drawn
 * together.
 */
#include "cards/CardLayer.h"

#include "PubText.h"
#include "canvas/DrawPicScene.h"
#include "input/KeyListener.h"
#include "input/TouchListener.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"
#include "storage/Files.h"

std::string makeName;
std::string default_desc;

std::optional<std::string> findCardPicture(const std::string& name, const char* secondWritable) {
    auto& files = engine::Files::instance();
    std::string writable = files.writableFolder();
    // The order decides which picture wins. For the name 2_15, the work 2_15_1.png hides any line
    // art 2_15_0.png, and the packaged file is asked for last.
    for (const std::string& path : {writable + name + "_1.png", writable + secondWritable + name + "_0.png"}) {
        if (engine::Files::isFile(path)) return path;
    }
    std::string packaged = files.fullPath("picture/" + name + "_0.png");
    if (!packaged.empty()) return packaged;
    return std::nullopt;
}

bool CardLayer::initCard(int type, int number) {
    if (!engine::ColorLayer::init(engine::Color4B{255, 255, 255, 255})) return false;
    m_type = type;
    m_number = number;
    // Must be set before initUI, because loadPicture looks files up by this name.
    m_name = PUB_strformat("%d_%d", type, number);
    m_editing = false;
    setFullScreenDrawing(true);
    setName("MakePic");
    initUI();
    engine::TouchListener* touches = engine::TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    addTouchListener(touches);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int key) { onKeyReleased(key); };
    addKeyListener(keys);
    return true;
}

void CardLayer::addBackground() {
    engine::Size v = engine::Director::instance().getVisibleSize();
    m_bg = engine::Sprite::create("draw_pic/make/sharebg.png");
    if (!m_bg) m_bg = engine::Sprite::create();
    m_bg->setPosition(v.width / 2, v.height / 2);
    // The page reaches the window's edges when the window is wider than the design, as the share layer's does.
    m_bg->setFullScreenDrawing(true);
    addChild(m_bg, 1);
    loadPicture();
    m_cardHeight = v.height - 103;
}

void CardLayer::loadPicture() {
    m_picImage.reset();
    // Cleared before the search, so an early return leaves no pointer to the removed sprite.
    if (m_picSprite) {
        m_picSprite->removeFromParent();
        m_picSprite = nullptr;
    }
    std::optional<std::string> path = findCardPicture(m_name, m_picture.secondWritable);
    if (!path) return;
    // Reloaded, so that a picture changed since it was last shown shows its new content.
    engine::Texture* texture = engine::TextureCache::instance().reload(*path);
    if (!texture) return;
    m_picSprite = engine::Sprite::createWithTexture(texture);
    m_picImage = engine::loadImage(*path);
    m_picSprite->setPosition(engine::Director::instance().getVisibleSize().width / 2, m_picture.y);
    m_bg->addChild(m_picSprite, 0);
}

// Subtracts the background's lower left corner. The height comes from its current position, so
// taps still land while the card is raised; across, it is taken to be centred.
engine::Vec2 CardLayer::cardPoint(engine::Touch* touch) const {
    engine::Size v = engine::Director::instance().getVisibleSize();
    engine::Size b = m_bg->getContentSize();
    engine::Vec2 p = touch->getLocation();
    p.x -= v.width / 2 - b.width / 2;
    p.y -= m_bg->getPosition().y - b.height / 2;
    return p;
}

// A relative move: each call must be matched by one moveDown, or the card drifts. Callers guard
// this with m_editing.
void CardLayer::moveUp() {
    m_bg->setPositionY(m_bg->getPosition().y + m_bg->getContentSize().height / 2);
}

void CardLayer::moveDown() {
    m_bg->setPositionY(m_bg->getPosition().y - m_bg->getContentSize().height / 2);
}

void CardLayer::backToCanvas() {
    engine::Director::instance().replaceScene(DrawPicScene::create(m_type, m_number, 1, 1));
}

bool CardLayer::renderCard(engine::Vec2 at, std::function<void(bool saved, const std::string& path)> done) {
    engine::Size v = engine::Director::instance().getVisibleSize();
    makeName = "make_" + m_name + ".jpg";
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(v.width), static_cast<int>(m_cardHeight));
    if (!target || !m_bg) return false;
    // Moved only for the drawing and put back before returning, so a raised card stays raised on
    // screen.
    engine::Vec2 was = m_bg->getPosition();
    m_bg->setPosition(at);
    target->beginWithClear({1, 1, 1, 1});
    target->drawNode(m_bg);
    target->end();
    m_bg->setPosition(was);
    // The handle keeps this layer alive until the file is written, even if the scene changes
    // meanwhile, since `done` may use the layer.
    return target->saveToFile(engine::Files::instance().writableFolder() + makeName, false,
                              [keep = engine::Handle<CardLayer>(this), done = std::move(done)](
                                  bool saved, const std::string& path) { done(saved, path); });
}
