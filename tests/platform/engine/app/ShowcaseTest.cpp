// Builds one scene with every kind of node the engine draws, renders it offscreen and checks what landed where.
// Set SHOWCASE_PNG to keep the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "actions/Actions.h"
#include "app/AppRunner.h"
#include "app/Application.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"
#include "scene/AtlasLabel.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/DrawNode.h"
#include "scene/FadeTransition.h"
#include "scene/Label.h"
#include "scene/RenderTexture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "support/TempDir.h"
#include "ui/Layout.h"

namespace {

using namespace engine;

// Each test here drives a small application through the engine and mostly checks it by pixels. An
// Application subclass builds its scene in launched(), and the test sets that class as the
// factory, starts the shared AppRunner without a window, advances it by hand, saves a screenshot
// and reads the PNG back. The factory must be set before start(), because starting is what creates
// the application and its scene. Director, Files and AppRunner are process-wide, so the fixture
// shuts the runner down after each test. Probes through at() need a frame of 720 by 1280; tests
// with other frames index the picture directly.
constexpr Color4B kPaper{250, 245, 235, 255};
constexpr Color4F kCoral{0.95f, 0.45f, 0.38f, 1};
constexpr Color4F kTeal{0.13f, 0.6f, 0.58f, 1};
constexpr Color4F kInk{0.16f, 0.17f, 0.2f, 1};

// A soft round badge with rings, so that smoothing at a third of its size shows.
Image badge(int size) {
    // The cast comes first so that the product is computed in size_t, not in int.
    Image image{size, size, std::vector<uint8_t>(size_t(size) * size * 4)};
    float r = size / 2.f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are taken from pixel centres, which keeps the badge symmetric: at size 240
            // the centre is 120, and columns 119 and 120 both lie half a pixel from it.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            uint8_t* p = image.pixel(x, y);
            // Rings are a sixteenth of the size wide, 15 pixels at 240. A distance of 10 gives
            // band 0, orange; a distance of 20 gives band 1, blue.
            bool ring = int(d / (size / 16.f)) % 2 == 0;
            p[0] = ring ? 240 : 40;
            p[1] = ring ? 170 : 120;
            p[2] = ring ? 60 : 200;
            // Alpha falls from full to clear over the last pixel inside the rim: at half a pixel
            // from the edge it is 127. Clamping has to come before the cast, since corner pixels
            // give large negative values that do not fit in a byte.
            p[3] = uint8_t(std::clamp((r - d) * 255, 0.f, 255.f));
        }
    }
    return image;
}

// Digits 0 to 9 in cells of 30 by 40, drawn with the text rasteriser.
Image digitStrip() {
    // Ten cells of 30 make the 300 pixels of width. The strip starts fully clear, so whatever a
    // glyph leaves uncovered shows the background behind the label.
    Image strip{300, 40, std::vector<uint8_t>(300 * 40 * 4, 0)};
    TextStyle style;
    style.size = 34;
    for (int digit = 0; digit < 10; ++digit) {
        Image glyph = rasterizeText(std::to_string(digit), style);
        // Each glyph is centred in its own cell: an 18 pixel wide digit 2 starts at 60 + 6 = 66. A
        // glyph larger than the cell gets a negative margin and starts outside it.
        int ox = digit * 30 + (30 - glyph.width) / 2, oy = (40 - glyph.height) / 2;
        for (int y = 0; y < glyph.height; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                int tx = ox + x, ty = oy + y;
                // Pixels beyond the digit's own cell are dropped. Without this a wide glyph would
                // leave marks in its neighbour's cell, and at the ends of the strip the write
                // would fall outside the row.
                if (tx < digit * 30 || tx >= digit * 30 + 30 || ty < 0 || ty >= 40) continue;
                std::copy_n(glyph.pixel(x, y), 4, strip.pixel(tx, ty));
            }
        }
    }
    return strip;
}

// The scene for the main test. Its positions are tied to the probes in
// EveryKindOfNodeLandsWhereItShould, so moving a node means moving its probe too. The two flags
// carry the results of saving the canvas out to the test.
class Showcase : public Application {
public:
    bool launched() override {
        auto& director = Director::instance();
        // The test's frame is also 720 by 1280, so one design unit is exactly one pixel and the
        // probes can use design coordinates.
        director.setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        // The negative order puts the paper beneath the siblings added at the default order.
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
        // The 240 pixel badge comes out 80 pixels wide, so its 15 pixel rings shrink to 5. Next to
        // the full-size copy this shows how well reduction is smoothed.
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

        // The last argument is the character held by the strip's first cell, so '8' takes the cell
        // eight places on. 'x' lies far past the tenth cell and has no picture.
        auto* digits = AtlasLabel::create("2048x7", "digits.png", 30, 40, '0');
        // Centring matters to the test: six characters of 30 are 180 wide, so around x 360 they
        // run from 270 to 450, with the 8 at 360, the x at 390 and the 7 at 420.
        digits->setAnchorPoint({0.5f, 0.5f});
        digits->setPosition(360, 760);
        digits->setColor({40, 43, 50});
        scene->addChild(digits);

        // A clear layer still shows what it carries.
        auto* clear = ColorLayer::create({0, 0, 0, 0}, 60, 40);
        clear->setPosition(650, 1040);
        auto* carried = ColorLayer::create({242, 114, 97, 255}, 20, 20);
        // Relative to the clear parent at (650, 1040), the carried square covers x 670 to 690 and
        // y 1050 to 1070. The probe at (680, 1060) is its middle.
        carried->setPosition(20, 10);
        clear->addChild(carried);
        scene->addChild(clear);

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
            // The stencil is almost transparent on purpose: the window must be cut by where the
            // shape is, not by how strongly it is painted.
            stencil->drawSolidCircle({0, 0}, 90, {1, 1, 1, 0.05f});
            auto* clip = ClipNode::create(stencil);
            clip->setInverted(inverted);
            clip->setPosition(inverted ? 520 : 200, 400);
            for (int i = 0; i < 8; ++i) {
                auto* stripe =
                    ColorLayer::create(i % 2 ? Color4B{242, 114, 97, 255} : Color4B{33, 153, 148, 255}, 240, 30);
                // Eight stripes of 30 fill a square from -120 to 120 around the clip's origin,
                // larger than the circle of radius 90. The square's corners therefore lie outside
                // the circle but still on stripes, which is where the test tells a normal clip
                // from an inverted one.
                stripe->setPosition(-120, -120 + 30 * i);
                clip->addChild(stripe);
            }
            scene->addChild(clip);
        }

        // Drawn into a picture, saved, and shown by the picture's own sprite.
        auto* canvas = RenderTexture::create(200, 120);
        canvas->setPosition(360, 160);
        scene->addChild(canvas);
        // Drawing into the canvas has to sit between this call and end(), and the save comes after
        // end() so that it holds the finished picture.
        canvas->beginWithClear({1, 1, 1, 1});
        auto* ink = DrawNode::create();
        ink->drawSolidRect({10, 10}, {100, 110}, kCoral);
        ink->drawDot({150, 60}, 40, kTeal);
        // Half-clear blue over coral gives about (121, 57, 176). The patch sits near the bottom, y
        // 10 to 40, so an upside-down canvas would show plain coral at the probed point (75, 25)
        // instead of the blend.
        ink->drawSolidRect({60, 10}, {90, 40}, {0, 0, 1, 0.5f});
        // The shapes are drawn straight into the canvas and never join the scene, so they can only
        // reach the screen through the canvas's sprite.
        canvas->drawNode(ink);
        canvas->end();
        // The return value and the callback are recorded separately, as both are part of the
        // result. The callback captures this, so the application has to be alive when it runs.
        saved = canvas->saveToFile("canvas.png", true, [this](bool ok, const std::string& path) {
            savedLater = ok && path.ends_with("/canvas.png");
        });

        auto* spinner = Sprite::create("badge.png");
        spinner->setScale(0.25f);
        spinner->setPosition(620, 160);
        // A turn takes one second, so the test's step of 0.25 leaves the badge a quarter turn
        // round.
        spinner->runAction(RepeatForever::create(RotateBy::create(1, 360)));
        scene->addChild(spinner);

        director.runWithScene(scene);
        return true;
    }
    bool saved = false;
    bool savedLater = false;
};

// Gives each test its own folder holding the generated pictures, and Showcase as the default
// application. Tests that need another scene replace the factory before they start the runner.
class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver that is already set in the environment, so another one can be
        // chosen from outside.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // Reading and writing share one folder: scenes find badge.png by its bare name, and
        // canvas.png lands where the test can read it back.
        Files::instance().setSearchPaths({dir.path().string() + "/"});
        Files::instance().setWritableFolder(dir.path().string() + "/");
        // The pictures must exist before the runner starts, because launched() loads them. A
        // failed write ends the set-up here and the test body is not run.
        ASSERT_TRUE(savePng(badge(240), dir.file("badge.png")));
        ASSERT_TRUE(savePng(digitStrip(), dir.file("digits.png")));
        Application::setFactory([] { return std::make_unique<Showcase>(); });
    }
    // Runs even when an ASSERT leaves the test early, and before dir is destroyed, so the engine
    // is down while its folder still exists.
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
    // Design y counts up from the bottom while picture rows count down from the top: y 0 is row
    // 1279 and y 1210 is row 69. The pointer leads into the picture, so it must not be used after
    // the picture is gone.
    return shot.pixel(x, 1279 - y);
}

// Compares red, green and blue only, each within the slack, and ignores alpha. The slack absorbs
// rounding between float and byte colours: coral as 0.45 becomes 115, while the byte form used for
// layers says 114.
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
    // Checked before any probe, since the probes assume this width and would read the wrong
    // pixels, or none at all, in a smaller picture.
    ASSERT_EQ(shot->width, 720);

    const Color4B coral{242, 114, 97, 255}, teal{33, 153, 148, 255};
    EXPECT_TRUE(near(at(*shot, 10, 10), kPaper));
    // Inside the round window the stripes show; outside it the paper does, however faint the stencil was.
    EXPECT_TRUE(near(at(*shot, 200, 400), coral) || near(at(*shot, 200, 400), teal));
    // The point is 110 off in both directions, about 156 from the centre: outside the circle of
    // 90, yet over the stripes' square. Paper here means the stencil cut the stripes away.
    EXPECT_TRUE(near(at(*shot, 200 + 110, 400 - 110), kPaper));
    // The inverted one is the other way round.
    EXPECT_TRUE(near(at(*shot, 520, 400), kPaper));
    // At the centre two stripes meet, so either colour is accepted for both clips; what counts is
    // that a stripe shows at all.
    EXPECT_TRUE(near(at(*shot, 520 + 110, 400 - 110), coral) || near(at(*shot, 520 + 110, 400 - 110), teal));
    // The render texture shows what was drawn into it, the right way up.
    EXPECT_TRUE(near(at(*shot, 360 - 100 + 50, 160 - 60 + 100), coral));
    // The canvas is 200 by 120 around (360, 160), so its lower left corner is at (260, 100).
    // Adding the dot's own centre (150, 60) gives the screen point (410, 160).
    EXPECT_TRUE(near(at(*shot, 360 - 100 + 150, 160 - 60 + 60), teal));
    // This canvas point is about 64 from the dot's centre, past its radius of 40, and outside both
    // rectangles, so the white from the opening clear must show.
    EXPECT_TRUE(near(at(*shot, 360 - 100 + 190, 160 - 60 + 110), {255, 255, 255, 255}));
    // Drawn into it before the first frame, and still blended.
    EXPECT_TRUE(near(at(*shot, 360 - 100 + 75, 160 - 60 + 25), {121, 57, 176, 255}, 20));
    EXPECT_TRUE(near(at(*shot, 680, 1060), coral));
    // The digits stand in cells of 30 from x 270; the strip has no 'x', so its cell stays blank.
    auto inked = [&](int left) {
        int count = 0;
        for (int y = 742; y < 778; ++y) {
            // Two columns at each side of the cell are skipped so that smoothing from a
            // neighbouring digit is not counted. The wide slack of 40 leaves faint edge pixels out
            // as well.
            for (int x = left + 2; x < left + 28; ++x) count += !near(at(*shot, x, y), kPaper, 40);
        }
        return count;
    };
    EXPECT_GT(inked(360), 40) << "the 8";
    EXPECT_EQ(inked(390), 0) << "the x";
    EXPECT_GT(inked(420), 20) << "the 7";
    // A draw node's dot.
    EXPECT_TRUE(near(at(*shot, 80, 620), {242, 115, 97, 255}));

    // The cast holds only because this test kept the fixture's factory, which makes a Showcase.
    auto& showcase = static_cast<Showcase&>(*Application::instance());
    EXPECT_TRUE(showcase.saved);
    EXPECT_TRUE(showcase.savedLater);
    auto canvas = readPng(dir.file("canvas.png"));
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(near(canvas->pixel(50, 20), coral));

    std::string tree = runner.sceneJson();
    // The match is on exact text, so it also fixes the order of these fields, the empty name and
    // the tag of -1 for a node that was given neither.
    EXPECT_NE(tree.find(R"("class":"AtlasLabel","name":"","tag":-1,"image":"digits.png","text":"2048x7")"),
              std::string::npos);
    // The badge alone needs 240 x 240 x 4 = 230400 bytes, so a total at or below that would mean
    // other textures were left out.
    EXPECT_GT(runner.stats().textureBytes, 240u * 240 * 4);
}

}  // namespace

namespace {

class Bordered : public Application {
public:
    bool launched() override {
        // On a 768 by 1024 frame the scale is the smaller of 768 / 720 and 1024 / 1280, which is
        // 0.8. The design becomes 576 pixels wide and leaves a border of 96 at each side.
        Director::instance().setDesignSize(720, 1280, FitRule::KeepAspect);
        auto* scene = Scene::create();
        // Unmarked, but over the whole design: a backdrop, so it covers the borders too.
        scene->addChild(ColorLayer::create({200, 40, 40, 255}));
        auto* background =
            Sprite::createWithTexture(Texture::create(Image{720, 1280, std::vector<uint8_t>(720 * 1280 * 4, 255)}));
        background->setAnchorPoint({0, 0});
        // White pixels tinted to the same red as the layer below, so the border probes expect one
        // colour from both nodes.
        background->setColor({200, 40, 40});
        background->setFullScreenDrawing(true);
        scene->addChild(background);
        // A child of the widened node keeps the design's mapping, where its taps land.
        background->addChild(ColorLayer::create({40, 40, 200, 255}, 100, 100));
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
    // Row 1000 is 24 pixels above the bottom, about 30 units, inside the blue layer's 100. Had the
    // layer been widened with its parent, its left edge would not sit at 96 and the neighbouring
    // probes would change.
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
            // Each picture gets a texture of its own, so the three cannot share a draw call even
            // though their pixels are equal.
            auto* layer = Sprite::createWithTexture(Texture::create(sheet));
            layer->setAnchorPoint({0, 0});
            layer->setOpacity(120);
            scene->addChild(layer);
        }
        // All 300 sprites use this one texture, which is what lets them go out together.
        Texture* ball = TextureCache::instance().addImage("badge.png");
        for (int i = 0; i < 300; ++i) {
            auto* sprite = Sprite::createWithTexture(ball);
            sprite->setScale(0.2f);
            // Twenty columns 36 apart and fifteen rows 80 apart: sprite 45 stands in column 5 of
            // row 2, at (180, 160).
            sprite->setPosition(float(i % 20) * 36, float(i / 20) * 80);
            // The second move undoes the first, so the crowd keeps moving without drifting off the
            // screen.
            sprite->runAction(
                RepeatForever::create(Sequence::create(MoveBy::create(1, {30, 40}), MoveBy::create(1, {-30, -40}))));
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
        // The first five frames are left out as warm-up, when textures and buffers may still be
        // settling. That leaves 25, the divisor used for the mean below.
        if (i >= 5) total += seconds, slowest = std::max(slowest, seconds);
    }
    // The time is recorded, not asserted, because it depends on the machine. The draw call count
    // is the part that can be held to a limit.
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
                // Halving both coordinates makes squares of two: (1, 0) sums to 0 and stays white,
                // (2, 0) sums to 1 and turns black. Only three bytes are filled, so the board
                // stays opaque.
                if ((x / 2 + y / 2) % 2) std::fill_n(board.pixel(x, y), 3, uint8_t(0));
            }
        }
        auto* sprite = Sprite::createWithTexture(Texture::create(board));
        sprite->setScale(1 / 3.f);
        // The fractions keep the board off the pixel grid, so sampling cannot look smooth through
        // a lucky alignment.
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
    // The board covers about 100 pixels around (360, 640). The block of 80 stays clear of its
    // edges, where the background would mix in.
    for (int y = 600; y < 680; ++y) {
        for (int x = 320; x < 400; ++x) {
            int grey = at(*shot, x, y)[0];
            darkest = std::min(darkest, grey);
            lightest = std::max(lightest, grey);
        }
    }
    // At a third of the size a pixel covers three by three of the board. Lined up, that is four or
    // five white ones of nine, a grey of 113 or 142. Sampling single points would give 0 and 255,
    // far outside the limits.
    EXPECT_GT(darkest, 90);
    EXPECT_LT(lightest, 165);
}

}  // namespace

namespace {

class Fading : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        auto* home = Scene::create();
        home->addChild(ColorLayer::create({255, 255, 255, 255}));
        Director::instance().runWithScene(home);
        return true;
    }
};

TEST_F(ShowcaseTest, AFadeDarkensTheOldSceneThenLightensTheNewOne) {
    Application::setFactory([] { return std::make_unique<Fading>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    auto* game = Scene::create();
    game->addChild(ColorLayer::create({230, 30, 30, 255}));
    // Replacing the scene after start() puts the fade over a running scene. It lasts one second:
    // half to reach the dark colour, half to leave it.
    Director::instance().replaceScene(FadeTransition::create(1, game, {30, 30, 30}));
    // Returns the middle pixel's three channels, or nothing when the picture cannot be read. The
    // size checks after each call guard the indexing.
    auto centre = [&](const char* name) {
        EXPECT_TRUE(runner.screenshot(dir.file(name)));
        auto shot = readPng(dir.file(name));
        return shot ? std::vector<uint8_t>(at(*shot, 360, 640), at(*shot, 360, 640) + 3) : std::vector<uint8_t>{};
    };
    runner.step(0.25, false);
    auto quarter = centre("quarter.png");
    ASSERT_EQ(quarter.size(), 3u);
    // A quarter of a second is halfway through the darkening, so white stands midway to 30, at
    // 142.
    EXPECT_NEAR(quarter[0], (255 + 30) / 2, 12);
    runner.step(0.5, false);
    auto threeQuarters = centre("three-quarters.png");
    ASSERT_EQ(threeQuarters.size(), 3u);
    // At 0.75 seconds the new scene is halfway out of the dark: red stands midway between 30 and
    // 230, at 130. Its green is 30 at both ends and must not move.
    EXPECT_NEAR(threeQuarters[0], (230 + 30) / 2, 12);
    EXPECT_NEAR(threeQuarters[1], 30, 12);
    runner.step(0.5, false);
    auto done = centre("done.png");
    ASSERT_EQ(done.size(), 3u);
    // The steps now add up to 1.25 seconds, past the end of the fade, so the new scene must show
    // its own red with hardly any tolerance.
    EXPECT_NEAR(done[0], 230, 3);
}

}  // namespace

namespace {

// Two clips over red, each with a stencil picture whose left half is clear: only a threshold lets the clear half go.
class Thresholds : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        scene->addChild(ColorLayer::create({255, 255, 255, 255}));
        Image half{200, 200, std::vector<uint8_t>(200 * 200 * 4, 255)};
        for (int y = 0; y < 200; ++y) {
            // Only alpha is cleared; the colour stays white. The halves differ in nothing but what
            // the threshold looks at.
            for (int x = 0; x < 100; ++x) half.pixel(x, y)[3] = 0;
        }
        Texture* texture = Texture::create(half);
        for (float threshold : {1.f, 0.5f}) {
            auto* clip = ClipNode::create(Sprite::createWithTexture(texture));
            clip->setAlphaThreshold(threshold);
            clip->setPosition(threshold == 1 ? 200 : 500, 640);
            clip->addChild(ColorLayer::create({220, 20, 20, 255}, 400, 400), 0);
            // The layer grows from its lower left corner, so -200 centres its 400 on the clip's
            // origin. It then covers the whole 200 wide stencil, and any white found inside comes
            // from the stencil.
            clip->getChildren()[0]->setPosition(-200, -200);
            scene->addChild(clip);
        }
        Director::instance().runWithScene(scene);
        return true;
    }
};

TEST_F(ShowcaseTest, AnAlphaThresholdDropsTheClearPartsOfAStencil) {
    Application::setFactory([] { return std::make_unique<Thresholds>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    runner.step(0, true);
    ASSERT_TRUE(runner.screenshot(dir.file("threshold.png")));
    auto shot = readPng(dir.file("threshold.png"));
    ASSERT_TRUE(shot);
    const Color4B red{220, 20, 20, 255}, white{255, 255, 255, 255};
    // The probes lie 50 to each side of the stencil's centre, in the middle of its halves. With a
    // threshold of 1 the clear half still counts as stencil, so both sides are red.
    EXPECT_TRUE(near(at(*shot, 200 - 50, 640), red));
    EXPECT_TRUE(near(at(*shot, 200 + 50, 640), red));
    EXPECT_TRUE(near(at(*shot, 500 - 50, 640), white));
    EXPECT_TRUE(near(at(*shot, 500 + 50, 640), red));
}

}  // namespace

namespace {

// Ten clips inside one another: past the stencil's eight levels the inner ones give up, the outer ones still clip.
class DeepClips : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        scene->addChild(ColorLayer::create({255, 255, 255, 255}));
        Node* parent = scene;
        for (int depth = 0; depth < 10; ++depth) {
            // Only the outermost window is small: it covers x 260 to 460 and y 540 to 740. The
            // other nine are 600 wide and contain it, so what is visible is decided by the
            // outermost alone.
            float size = depth == 0 ? 200 : 600;
            auto* window = ColorLayer::create({0, 0, 0, 255}, size, size);
            window->setPosition(depth == 0 ? 260 : 60, depth == 0 ? 540 : 340);
            auto* clip = ClipNode::create(window);
            // The clips stay at the origin and each becomes the parent of the next, so all windows
            // and the content can be placed in design coordinates.
            parent->addChild(clip);
            parent = clip;
        }
        auto* content = ColorLayer::create({20, 160, 60, 255}, 50, 50);
        content->setPosition(335, 615);
        parent->addChild(content);
        Director::instance().runWithScene(scene);
        return true;
    }
};

TEST_F(ShowcaseTest, ClipsNestedPastTheStencilLevelsLeaveTheOuterOnesClipping) {
    Application::setFactory([] { return std::make_unique<DeepClips>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    runner.step(0, true);
    ASSERT_TRUE(runner.screenshot(dir.file("deep.png")));
    auto shot = readPng(dir.file("deep.png"));
    ASSERT_TRUE(shot);
    EXPECT_TRUE(near(at(*shot, 360, 640), {20, 160, 60, 255}));
    // The stencils past the limit stay unseen, and the outermost window still clips.
    EXPECT_TRUE(near(at(*shot, 300, 580), {255, 255, 255, 255}));
    // This point is inside the nine large windows but outside the small one. Black here would mean
    // that a stencil was painted as an ordinary layer.
    EXPECT_TRUE(near(at(*shot, 100, 400), {255, 255, 255, 255}));
    EXPECT_TRUE(near(at(*shot, 10, 10), {255, 255, 255, 255}));
}

}  // namespace

namespace {

// A clipping panel over the whole design with a full-frame picture in it: on a frame of the design's shape it clips
// nothing and marks no stencil; beside borders it keeps the picture out of them.
ui::Layout* screenPanel(Scene* scene) {
    auto* panel = ui::Layout::create();
    panel->setContentSize({720, 1280});
    panel->setClippingEnabled(true);
    auto* picture =
        Sprite::createWithTexture(Texture::create(Image{720, 1280, std::vector<uint8_t>(720 * 1280 * 4, 255)}));
    picture->setAnchorPoint({0, 0});
    picture->setColor({40, 40, 200});
    // Half-clear, so whatever lies beneath still shows through, and ClearLayers can check its
    // window under the blue.
    picture->setOpacity(128);
    picture->setFullScreenDrawing(true);
    panel->addChild(picture);
    scene->addChild(panel);
    return panel;
}

class FramedPanel : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::KeepAspect);
        auto* scene = Scene::create();
        screenPanel(scene);
        Director::instance().runWithScene(scene);
        return true;
    }
};

TEST_F(ShowcaseTest, AScreenSizedClipStillKeepsFullFrameDrawingOutOfTheBorders) {
    Application::setFactory([] { return std::make_unique<FramedPanel>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 768, .height = 1024, .driven = true, .window = false}));
    runner.step(0, true);
    ASSERT_TRUE(runner.screenshot(dir.file("framed.png")));
    auto shot = readPng(dir.file("framed.png"));
    ASSERT_TRUE(shot);
    const uint8_t* border = shot->pixel(20, 500);
    const uint8_t* inside = shot->pixel(384, 500);
    // Column 20 lies in the 96 pixel border and column 384 in the middle. Comparing the two avoids
    // assuming which colour the frame is cleared to.
    EXPECT_GT(std::abs(inside[2] - border[2]), 40) << "the border is not painted";
}

// A clear layer over the whole screen draws nothing and costs no draw call; the same clear layer as a stencil still
// marks its window.
class ClearLayers : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        scene->addChild(ColorLayer::create({255, 255, 255, 255}));
        auto* window = ColorLayer::create({0, 0, 0, 0}, 200, 200);
        window->setPosition(260, 540);
        auto* clip = ClipNode::create(window);
        // The green fills the whole design, so the clip's window is the only thing that limits it
        // to 200 by 200.
        clip->addChild(ColorLayer::create({20, 160, 60, 255}));
        scene->addChild(clip);
        scene->addChild(ColorLayer::create({200, 30, 30, 0}));
        screenPanel(scene);
        Director::instance().runWithScene(scene);
        return true;
    }
};

TEST_F(ShowcaseTest, ClearLayersAndScreenSizedClipsCostNothingButAStencilStillMarks) {
    Application::setFactory([] { return std::make_unique<ClearLayers>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    runner.step(0, true);
    // Read before the screenshot, because taking one draws the scene again.
    const int drawn = Director::instance().renderer()->drawCalls();
    ASSERT_TRUE(runner.screenshot(dir.file("clear.png")));
    auto shot = readPng(dir.file("clear.png"));
    ASSERT_TRUE(shot);
    const uint8_t* green = at(*shot, 360, 640);
    const uint8_t* white = at(*shot, 100, 400);
    // Blue at half strength over the green gives about (30, 100, 130), so green is more than three
    // times red. Over white it gives about (147, 147, 227), which the next two limits allow for.
    EXPECT_GT(green[1], 2 * green[0]) << "inside the clear window, under the half-clear blue";
    EXPECT_GT(white[0], 120) << "outside it, under the clear layer and the blue";
    EXPECT_GT(white[2], 200);
    // The white ground, the clip's window, its green content and the blue picture: neither the clear layer nor the
    // screen-sized panel's clip adds a call.
    EXPECT_EQ(drawn, 4);
}

}  // namespace

namespace {

class BigFrame : public Application {
public:
    bool launched() override {
        Director::instance().setDesignSize(720, 1280, FitRule::Stretch);
        auto* scene = Scene::create();
        scene->addChild(ColorLayer::create({255, 255, 255, 255}));
        label = Label::create("Sharp at any size", 40);
        label->setColor({0, 0, 0});
        label->setPosition(360, 640);
        scene->addChild(label);
        Director::instance().runWithScene(scene);
        return true;
    }
    // Set by launched() and kept alive by the scene, so it may be used only while that scene
    // exists.
    Label* label = nullptr;
};

TEST_F(ShowcaseTest, TextOnALargerFrameKeepsItsSizeAndGainsPixels) {
    // Measured before the runner starts, to have the design size without the larger frame's
    // influence.
    Size designed = Label::create("Sharp at any size", 40)->getContentSize();
    Application::setFactory([] { return std::make_unique<BigFrame>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 1080, .height = 1920, .driven = true, .window = false}));
    Label* label = static_cast<BigFrame&>(*Application::instance()).label;
    // Hinting at the larger size may move the width by a hair, no more.
    EXPECT_NEAR(label->getContentSize().width, designed.width, designed.width * 0.03f);
    EXPECT_NEAR(label->getContentSize().height, designed.height, designed.height * 0.05f);
    // Drawn from one and a half pixels a unit, as the frame shows it.
    ASSERT_NE(label->getTexture(), nullptr);
    // 1080 / 720 is 1.5 pixels a unit. The texture's width is a whole number, hence the tolerance
    // of one.
    EXPECT_NEAR(label->getTexture()->pixelsWide(), label->getContentSize().width * 1.5f, 1);
}

}  // namespace
