// A large picture notes its clear, opaque and mixed rows as it is premultiplied; drawn texel for pixel, its clear rows
// are left out and its opaque texels drawn unblended, which must leave exactly the pixels of drawing it whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "base/Ref.h"
#include "image/Image.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/DrivenApp.h"

namespace {

using namespace engine;
using Kind = RowBand::Kind;

// 200 by 200, colours running across and down: rows 0 to 19 clear, 20 to 29 a soft rim, 30 to 169 a panel whose
// columns 40 to 159 are opaque between soft sides, 170 to 199 opaque.
Image panel() {
    Image image{200, 200, std::vector<uint8_t>(size_t(200) * 200 * 4)};
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = uint8_t(255 - x);
            p[3] = y < 20 ? 0 : y < 30 ? 90 : y < 170 ? (x >= 40 && x < 160 ? 255 : 140) : 255;
        }
    }
    return image;
}

TEST(RowBands, PremultiplyingBandsTheRowsOfLargePicturesOnly) {
    const std::vector<RowBand> wanted{{0, 20, Kind::Clear, 0, 0},
                                      {20, 30, Kind::Mixed, 0, 0},
                                      {30, 170, Kind::Mixed, 40, 160},
                                      {170, 200, Kind::Opaque, 0, 0}};
    EXPECT_EQ(premultiplyAlpha(panel()).bands, wanted);
    // A short opaque run is no band of its own, and rows whose middle is not opaque have no core.
    Image rim = panel();
    for (int x = 0; x < 200; ++x) rim.pixel(x, 100)[3] = 255;
    for (int y = 150; y < 170; ++y) {
        for (int x = 95; x < 105; ++x) rim.pixel(x, y)[3] = 140;
    }
    const std::vector<RowBand> merged{{0, 20, Kind::Clear, 0, 0},       {20, 30, Kind::Mixed, 0, 0},
                                      {30, 100, Kind::Mixed, 40, 160},  {100, 101, Kind::Mixed, 0, 0},
                                      {101, 150, Kind::Mixed, 40, 160}, {150, 170, Kind::Mixed, 0, 0},
                                      {170, 200, Kind::Opaque, 0, 0}};
    EXPECT_EQ(premultiplyAlpha(rim).bands, merged);
    Image small{100, 100, std::vector<uint8_t>(size_t(100) * 100 * 4, 0)};
    EXPECT_TRUE(premultiplyAlpha(small).bands.empty());
}

class RowBandDrawing : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(support::startDrivenApp(720, 1280)); }
    void TearDown() override { support::stopDrivenApp(); }

    // The frame with the picture placed over a soft backdrop, drawn from `texture`.
    static std::vector<unsigned char> frame(Texture* texture, const std::function<void(Sprite*)>& place) {
        auto* scene = Scene::create();
        scene->addChild(ColorLayer::create({30, 90, 160, 200}, 720, 1280));
        auto* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(300, 400);
        place(sprite);
        scene->addChild(sprite);
        auto& director = Director::instance();
        director.replaceScene(scene);
        AppRunner::instance().step(0.1, false);
        director.drawScene();
        return director.renderer()->readPixels(0, 0, 720, 1280);
    }
};

TEST_F(RowBandDrawing, ABandedPictureLeavesThePixelsOfDrawingItWhole) {
    PremultipliedImage banded = premultiplyAlpha(panel());
    ASSERT_FALSE(banded.bands.empty());
    const Handle<Texture> whole = Texture::create(PremultipliedImage{banded.image, false, {}});
    const Handle<Texture> split = Texture::create(std::move(banded));
    struct Case {
        std::string name;
        std::function<void(Sprite*)> place;
    };
    const Case cases[] = {
        {"as it is", [](Sprite*) {}},
        {"flipped both ways",
         [](Sprite* s) {
             s->setFlippedX(true);
             s->setFlippedY(true);
         }},
        {"half faded", [](Sprite* s) { s->setOpacity(128); }},
        {"tinted",
         [](Sprite* s) {
             s->setColor({200, 255, 90});
         }},
        {"part of it",
         [](Sprite* s) {
             s->setTextureRect({25, 15, 150, 170});
         }},
        {"half off the frame", [](Sprite* s) { s->setPosition(-10, 1250); }},
        {"between pixels, so smoothed", [](Sprite* s) { s->setPosition(300.5f, 400.25f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> expected = frame(whole, c.place);
        const std::vector<unsigned char> seen = frame(split, c.place);
        ASSERT_EQ(seen.size(), expected.size());
        size_t differing = 0;
        for (size_t i = 0; i < seen.size(); ++i) differing += seen[i] != expected[i];
        EXPECT_EQ(differing, 0u);
    }
}

}  // namespace
