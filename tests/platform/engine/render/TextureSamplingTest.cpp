// A picture drawn smaller than its pixels is smoothed through its smaller levels; one drawn at its size or larger is
// sampled from its full-size level alone, which shows the same pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppRunner.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "support/DrivenApp.h"

namespace {

using namespace engine;

// Columns one pixel wide, black and white in turn, opaque.
Image stripes(int width, int height) {
    Image image{width, height, std::vector<uint8_t>(size_t(width) * height * 4, 255)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; x += 2) {
            uint8_t* p = image.pixel(x, y);
            p[0] = p[1] = p[2] = 0;
        }
    }
    return image;
}

TEST(TextureSampling, OnlyPicturesDrawnSmallerThanTheirPixelsAreSmoothed) {
    // Half the design: a design unit is half a pixel.
    ASSERT_TRUE(support::startDrivenApp(360, 640));
    struct Case {
        std::string name;
        float scale;
        float rotation;
        float x, y;  // the centre, in design units
        bool smoothed;
        uint8_t tint = 255;  // the red of its colour, which darkens its white columns
    };
    // 300 columns: at a scale of 2/3 they fall on 100 pixels, three to a pixel; at 2, one to a pixel. All share one
    // texture and are drawn one after the other, the small ones over the large.
    const Case cases[] = {
        {"its own size", 2, 0, 360, 950, false},
        {"its own size, tinted", 2, 0, 360, 300, false, 128},
        {"a third of its size", 2.f / 3, 0, 200, 1000, true},
        {"a third of its size, turned", 2.f / 3, 90, 560, 1000, true},
    };
    Texture* texture = Texture::create(stripes(300, 300));
    auto* scene = Scene::create();
    for (const Case& c : cases) {
        auto* sprite = Sprite::createWithTexture(texture);
        sprite->setScale(c.scale);
        sprite->setRotation(c.rotation);
        sprite->setPosition(c.x, c.y);
        sprite->setColor({c.tint, 255, 255});
        scene->addChild(sprite);
    }
    auto& director = Director::instance();
    director.replaceScene(scene);
    AppRunner::instance().step(1, false);
    director.invalidateDrawing();
    ASSERT_TRUE(director.drawSceneIfChanged());
    const std::vector<unsigned char> frame = director.renderer()->readPixels(0, 0, 360, 640);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forty pixels across the middle of the picture, on one row.
        const int centreX = int(c.x / 2), row = 640 - int(c.y / 2);
        int darkest = 255, lightest = 0, between = 0;
        for (int x = centreX - 20; x < centreX + 20; ++x) {
            const int red = frame[(size_t(row) * 360 + x) * 4];
            darkest = std::min(darkest, red);
            lightest = std::max(lightest, red);
            between += red != 0 && red != c.tint;
        }
        if (c.smoothed) {
            EXPECT_GE(darkest, 124) << "an even grey";
            EXPECT_LE(lightest, 132) << "an even grey";
        } else {
            EXPECT_EQ(darkest, 0) << "every column as it is";
            EXPECT_EQ(lightest, c.tint) << "every column as it is";
            EXPECT_EQ(between, 0) << "every column as it is";
        }
    }
    support::stopDrivenApp();
}

// The first frame draws a picture that later frames copy another way; the pixels are the same.
TEST(TextureSampling, AnOpaquePictureAtItsSizeLooksTheSameInTheFirstFrameAsLater) {
    ASSERT_TRUE(support::startDrivenApp(360, 640));
    Image picture{100, 100, std::vector<uint8_t>(100 * 100 * 4, 255)};
    for (size_t i = 0; i < picture.rgba.size(); ++i) {
        if (i % 4 != 3) picture.rgba[i] = uint8_t(1 + i * 37 % 250);
    }
    auto* scene = Scene::create();
    // At a scale of 2, texel for pixel, on whole pixels.
    auto* sprite = Sprite::createWithTexture(Texture::create(picture));
    sprite->setScale(2);
    sprite->setPosition(300, 600);
    scene->addChild(sprite);
    auto& director = Director::instance();
    director.replaceScene(scene);
    AppRunner::instance().step(1, false);
    std::vector<unsigned char> frames[2];
    for (auto& frame : frames) {
        director.invalidateDrawing();
        ASSERT_TRUE(director.drawSceneIfChanged());
        frame = director.renderer()->readPixels(0, 0, 360, 640);
    }
    EXPECT_TRUE(frames[0] == frames[1]);
    // Where the picture landed: the first pixel, row by row from the top, that is not the black of the frame.
    size_t first = 0;
    while (first < frames[0].size() / 4 && frames[0][first * 4] == 0) ++first;
    ASSERT_LT(first, frames[0].size() / 4);
    const size_t left = first % 360, top = first / 360;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const unsigned char* shown = &frames[0][((top + y) * 360 + left + x) * 4];
            ASSERT_TRUE(std::equal(shown, shown + 4, picture.pixel(x, y))) << x << ", " << y;
        }
    }
    support::stopDrivenApp();
}

// A picture made with its smaller levels ready draws those; a chain that cannot be its own is dropped for the one the
// upload makes.
TEST(TextureSampling, APictureDrawnSmallerUsesTheSmallerLevelsItWasHanded) {
    ASSERT_TRUE(support::startDrivenApp(360, 640));
    const auto premultiplied = [](Image image) { return premultiplyAlpha(std::move(image)); };
    const auto red = [](std::vector<Image> levels) {
        for (Image& level : levels) {
            for (size_t i = 0; i < level.rgba.size(); i += 4) {
                level.rgba[i + 1] = level.rgba[i + 2] = 0;
                level.rgba[i] = level.rgba[i + 3] = 255;
            }
        }
        return levels;
    };
    const std::vector<Image> own = Texture::smallerLevels(premultiplied(stripes(300, 300)).image);
    std::vector<Image> cutShort = red(own);
    cutShort.pop_back();
    std::vector<Image> otherSize = red(Texture::smallerLevels(premultiplied(stripes(200, 300)).image));
    struct Case {
        const char* name;
        Texture* texture;
        int red, green;  // at the middle of the picture, a third of its size
    };
    const Case cases[] = {
        {"made at the upload", Texture::create(premultiplied(stripes(300, 300))), 128, 128},
        {"its own, handed", Texture::create(premultiplied(stripes(300, 300)), own), 128, 128},
        {"handed in red", Texture::create(premultiplied(stripes(300, 300)), red(own)), 255, 0},
        {"a chain cut short", Texture::create(premultiplied(stripes(300, 300)), cutShort), 128, 128},
        {"another picture's chain", Texture::create(premultiplied(stripes(300, 300)), otherSize), 128, 128},
    };
    auto* scene = Scene::create();
    float x = 60;
    for (const Case& c : cases) {
        auto* sprite = Sprite::createWithTexture(c.texture);
        sprite->setScale(2.f / 3);
        sprite->setPosition(x, 640);
        scene->addChild(sprite);
        x += 140;
    }
    auto& director = Director::instance();
    director.replaceScene(scene);
    AppRunner::instance().step(1, false);
    director.invalidateDrawing();
    ASSERT_TRUE(director.drawSceneIfChanged());
    const std::vector<unsigned char> frame = director.renderer()->readPixels(0, 0, 360, 640);
    x = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned char* pixel = &frame[(size_t(320) * 360 + size_t(x / 2)) * 4];
        EXPECT_NEAR(pixel[0], c.red, 4);
        EXPECT_NEAR(pixel[1], c.green, 4);
        x += 140;
    }
    support::stopDrivenApp();
}

}  // namespace
