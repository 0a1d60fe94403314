// Builds one scene with every kind of node the engine draws, renders it offscreen and checks what landed where.
// Set SHOWCASE_PNG to keep the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "actions/Actions.h"
#include "app/AppRunner.h"
#include "app/Application.h"
#include "scene/AtlasLabel.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/Label.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

constexpr Color4B kPaper{250, 245, 235, 255};
constexpr Color4F kCoral{0.95f, 0.45f, 0.38f, 1};
constexpr Color4F kTeal{0.13f, 0.6f, 0.58f, 1};
constexpr Color4F kInk{0.16f, 0.17f, 0.2f, 1};

// A soft round badge with rings, so that smoothing at a third of its size shows.
Image badge(int size) {
    Image image{size, size, std::vector<uint8_t>(size_t(size) * size * 4)};
    float r = size / 2.f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            uint8_t* p = image.pixel(x, y);
            bool ring = int(d / (size / 16.f)) % 2 == 0;
            p[0] = ring ? 240 : 40;
            p[1] = ring ? 170 : 120;
            p[2] = ring ? 60 : 200;
            p[3] = uint8_t(std::clamp((r - d) * 255, 0.f, 255.f));
        }
    }
    return image;
}

// Digits 0 to 9 in cells of 30 by 40, drawn with the text rasteriser.
Image digitStrip() {
    Image strip{300, 40, std::vector<uint8_t>(300 * 40 * 4, 0)};
    TextStyle style;
    style.size = 34;
    for (int digit = 0; digit < 10; ++digit) {
        Image glyph = rasterizeText(std::to_string(digit), style);
        int ox = digit * 30 + (30 - glyph.width) / 2, oy = (40 - glyph.height) / 2;
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                int tx = ox + x, ty = oy + y;
                if (tx < digit * 30 || tx >= digit * 30 + 30 || ty < 0 || ty >= 40) continue;
                std::copy_n(glyph.pixel(x, y), 4, strip.pixel(tx, ty));
            }
        }
    }
    return strip;
}

class Showcase : public Application {
public:
    bool launched() override {
        auto& director = Director::instance();
        director.setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        scene->addChild(ColorLayer::create(kPaper), -10);

        auto* title = Label::create("Hollow Pike  你好  こんにちは", 44);
        title->setColor({40, 43, 50});
        title->setPosition(360, 1210);
        scene->addChild(title);
        auto* wrapped = Label::create("Every kind of node, drawn by the engine, wrapped in a box and centred.", 26);
        wrapped->setDimensions(560, 80);
        wrapped->setAlignment(TextAlign::Center, TextVAlign::Center);
        wrapped->setColor({90, 95, 105});
        wrapped->setPosition(360, 1130);
        scene->addChild(wrapped);

        auto* big = Sprite::create("badge.png");
        big->setPosition(170, 930);
        scene->addChild(big);
        auto* small = Sprite::create("badge.png");
        small->setScale(1 / 3.f);
        small->setPosition(390, 930);
        scene->addChild(small);
        auto* tinted = Sprite::create("badge.png");
        tinted->setScale(0.5f);
        tinted->setColor({120, 200, 255});
        tinted->setOpacity(160);
        tinted->setRotation(30);
        tinted->setPosition(560, 930);
        scene->addChild(tinted);

        auto* digits = AtlasLabel::create("2048x7", "digits.png", 30, 40, '0');
        digits->setAnchorPoint({0.5f, 0.5f});
        digits->setPosition(360, 760);
        digits->setColor({40, 43, 50});
        scene->addChild(digits);

        auto* shapes = DrawNode::create();
        shapes->drawDot({80, 620}, 30, kCoral);
        shapes->drawSegment({140, 590}, {280, 650}, 6, kTeal);
        shapes->drawPolygon({{320, 590}, {400, 590}, {420, 650}, {360, 680}, {300, 650}}, kTeal, 4, kInk);
        shapes->drawCircle({500, 620}, 40, 5, kCoral);
        shapes->drawArc({630, 620}, 25, 55, 0, 270, kTeal);
        scene->addChild(shapes);

        // A circle window onto stripes, and beside it stripes with a circular hole.
        for (bool inverted : {false, true}) {
            auto* stencil = DrawNode::create();
            stencil->drawSolidCircle({0, 0}, 90, {1, 1, 1, 0.05f});
            auto* clip = ClipNode::create(stencil);
            clip->setInverted(inverted);
            clip->setPosition(inverted ? 520 : 200, 400);
            for (int i = 0; i < 8; ++i) {
                auto* stripe = ColorLayer::create(i % 2 ? Color4B{242, 114, 97, 255} : Color4B{33, 153, 148, 255},
                                                  240, 30);
                stripe->setPosition(-120, -120 + 30 * i);
                clip->addChild(stripe);
            }
            scene->addChild(clip);
        }

        // Drawn into a picture, saved, and shown by the picture's own sprite.
        auto* canvas = RenderTexture::create(200, 120);
        canvas->setPosition(360, 160);
        scene->addChild(canvas);
        canvas->beginWithClear({1, 1, 1, 1});
        auto* ink = DrawNode::create();
        ink->drawSolidRect({10, 10}, {100, 110}, kCoral);
        ink->drawDot({150, 60}, 40, kTeal);
        canvas->drawNode(ink);
        canvas->end();
        saved = canvas->saveToFile("canvas.png", true, [this](bool ok, const std::string& path) {
            savedLater = ok && path.ends_with("/canvas.png");
        });

        auto* spinner = Sprite::create("badge.png");
        spinner->setScale(0.25f);
        spinner->setPosition(620, 160);
        spinner->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        scene->addChild(spinner);

        director.runWithScene(scene);
        return true;
    }
    bool saved = false;
    bool savedLater = false;
};

class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Files::instance().setSearchPaths({dir.path().string() + "/"});
        Files::instance().setWritableFolder(dir.path().string() + "/");
        ASSERT_TRUE(savePng(badge(240), dir.file("badge.png")));
        ASSERT_TRUE(savePng(digitStrip(), dir.file("digits.png")));
        Application::setFactory([] { return std::make_unique<Showcase>(); });
    }
    void TearDown() override { AppRunner::instance().shutdown(); }

    support::TempDir dir;
};

std::optional<Image> readPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    return decodeImage(bytes.data(), bytes.size());
}

// The colour at a design point of a 720 by 1280 shot.
const uint8_t* at(const Image& shot, int x, int y) {
    return shot.pixel(x, 1279 - y);
}

bool near(const uint8_t* p, Color4B c, int slack = 12) {
    return std::abs(p[0] - c.r) <= slack && std::abs(p[1] - c.g) <= slack && std::abs(p[2] - c.b) <= slack;
}

TEST_F(ShowcaseTest, EveryKindOfNodeLandsWhereItShould) {
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    runner.step(0.25, true);
    const char* keep = std::getenv("SHOWCASE_PNG");
    std::string path = keep ? keep : dir.file("shot.png");
    ASSERT_TRUE(runner.screenshot(path));
    auto shot = readPng(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 720);

    const Color4B coral{242, 114, 97, 255}, teal{33, 153, 148, 255};
    EXPECT_TRUE(near(at(*shot, 10, 10), kPaper));
    // Inside the round window the stripes show; outside it the paper does, however faint the stencil was.
    EXPECT_TRUE(near(at(*shot, 200, 400), coral) || near(at(*shot, 200, 400), teal));
    EXPECT_TRUE(near(at(*shot, 200 + 110, 400 - 110), kPaper));
    // The inverted one is the other way round.
    EXPECT_TRUE(near(at(*shot, 520, 400), kPaper));
    EXPECT_TRUE(near(at(*shot, 520 + 110, 400 - 110), coral) || near(at(*shot, 520 + 110, 400 - 110), teal));
    // The render texture shows what was drawn into it, the right way up.
    EXPECT_TRUE(near(at(*shot, 360 - 100 + 50, 160 - 60 + 100), coral));
    EXPECT_TRUE(near(at(*shot, 360 - 100 + 150, 160 - 60 + 60), teal));
    EXPECT_TRUE(near(at(*shot, 360 - 100 + 190, 160 - 60 + 110), {255, 255, 255, 255}));
    // A draw node's dot.
    EXPECT_TRUE(near(at(*shot, 80, 620), {242, 115, 97, 255}));

    auto& showcase = static_cast<Showcase&>(*Application::instance());
    EXPECT_TRUE(showcase.saved);
    EXPECT_TRUE(showcase.savedLater);
    auto canvas = readPng(dir.file("canvas.png"));
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(near(canvas->pixel(50, 20), coral));

    std::string tree = runner.sceneJson();
    EXPECT_NE(tree.find(R"("class":"AtlasLabel","name":"","tag":-1,"image":"digits.png","text":"2048x7")"),
              std::string::npos);
    EXPECT_GT(runner.stats().textureBytes, 240u * 240 * 4);
}

}  // namespace

namespace {

class Bordered : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::KeepAspect);
        auto* scene = Scene::create();
        auto* background = ColorLayer::create({200, 40, 40, 255});
        background->setFullScreenDrawing(true);
        scene->addChild(background);
        scene->addChild(ColorLayer::create({40, 40, 200, 255}, 100, 100));
        Director::instance().runWithScene(scene);
        return true;
    }
};

TEST_F(ShowcaseTest, AThreeByFourFrameKeepsTheAspectAndFullScreenNodesCoverTheBorders) {
    Application::setFactory([] { return std::make_unique<Bordered>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 768, .height = 1024, .driven = true, .window = false}));
    runner.step(0, true);
    ASSERT_TRUE(runner.screenshot(dir.file("bordered.png")));
    auto shot = readPng(dir.file("bordered.png"));
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width, 768);
    // The design is 576 pixels wide in the middle, 0.8 pixels a unit: the small layer covers x 96 to 176.
    EXPECT_TRUE(near(shot->pixel(20, 1000), {200, 40, 40, 255}));
    EXPECT_TRUE(near(shot->pixel(120, 1000), {40, 40, 200, 255}));
    EXPECT_TRUE(near(shot->pixel(200, 1000), {200, 40, 40, 255}));
    EXPECT_TRUE(near(shot->pixel(750, 10), {200, 40, 40, 255}));
}

}  // namespace

namespace {

// Three blended full-screen pictures under 300 moving sprites, as the frame-time figure draws them.
class Crowd : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        Image sheet{720, 1280, std::vector<uint8_t>(720 * 1280 * 4, 180)};
        for (int i = 0; i < 3; ++i) {
            auto* layer = Sprite::createWithTexture(Texture::create(sheet));
            layer->setAnchorPoint({0, 0});
            layer->setOpacity(120);
            scene->addChild(layer);
        }
        Texture* ball = TextureCache::instance().addImage("badge.png");
        for (int i = 0; i < 300; ++i) {
            auto* sprite = Sprite::createWithTexture(ball);
            sprite->setScale(0.2f);
            sprite->setPosition(float(i % 20) * 36, float(i / 20) * 80);
            sprite->runAction(RepeatForever::create(Sequence::create(MoveBy::create(1, {30, 40}),
                                                                     MoveBy::create(1, {-30, -40}))));
            scene->addChild(sprite);
        }
        Director::instance().runWithScene(scene);
        return true;
    }
};

TEST_F(ShowcaseTest, ThreeHundredSpritesOfOnePictureGoOutInAFewDrawCalls) {
    Application::setFactory([] { return std::make_unique<Crowd>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    double slowest = 0, total = 0;
    for (int i = 0; i < 30; ++i) {
        double seconds = runner.timedFrame();
        if (i >= 5) total += seconds, slowest = std::max(slowest, seconds);
    }
    RecordProperty("mean_frame_ms", std::to_string(total / 25 * 1000));
    // One call a full-screen picture and one for all the sprites: batching is what keeps the frame cheap.
    EXPECT_LE(Director::instance().renderer()->drawCalls(), 5);
}

}  // namespace

namespace {

// Black and white squares two pixels wide: any sampling without smoothing shows up as noise at a third of the size.
class Checkers : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        Image board{300, 300, std::vector<uint8_t>(300 * 300 * 4, 255)};
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 300; ++x) {
                if ((x / 2 + y / 2) % 2) std::fill_n(board.pixel(x, y), 3, uint8_t(0));
            }
        }
        auto* sprite = Sprite::createWithTexture(Texture::create(board));
        sprite->setScale(1 / 3.f);
        sprite->setPosition(360.2f, 640.3f);
        scene->addChild(sprite);
        Director::instance().runWithScene(scene);
        return true;
    }
};

TEST_F(ShowcaseTest, PicturesStaySmoothAtAThirdOfTheirSize) {
    Application::setFactory([] { return std::make_unique<Checkers>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    runner.step(0, true);
    ASSERT_TRUE(runner.screenshot(dir.file("checkers.png")));
    auto shot = readPng(dir.file("checkers.png"));
    ASSERT_TRUE(shot);
    int darkest = 255, lightest = 0;
    for (int y = 600; y < 680; ++y) {
        for (int x = 320; x < 400; ++x) {
            int grey = at(*shot, x, y)[0];
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    }
    EXPECT_GT(darkest, 90);
    EXPECT_LT(lightest, 165);
}

}  // namespace
