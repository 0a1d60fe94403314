// A picture saved without its clear borders stands in its whole box and draws the pixels the whole picture would,
// however the sprite is turned, mirrored or scaled: the very same at its size or larger; drawn smaller, the software
// GL reads a texel's place to a 256th of a texel, which the cut's own coordinates round otherwise now and then, so a
// pixel may be one level of 255 off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

constexpr int kWhole = 96;

// A soft, lopsided blot with a coloured ramp, clear around it: what a guide hand's frame is like.
Image blot() {
    Image image{kWhole, kWhole, std::vector<uint8_t>(size_t(kWhole) * kWhole * 4, 0)};
    for (int y = 0; y < kWhole; ++y) {
        for (int x = 0; x < kWhole; ++x) {
            const float dx = (x - 58.5f) / 18, dy = (y - 37.5f) / 11;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= 1) continue;
            uint8_t* p = image.pixel(x, y);
            p[0] = uint8_t(x * 2);
            p[1] = uint8_t(255 - y * 2);
            p[2] = uint8_t((x * y) % 256);
            p[3] = uint8_t(255 * (1 - d));
        }
    }
    return image;
}

// The part from (left, top), as the asset build cuts it: edges on multiples of 8, with 8 clear pixels at least.
Image cut(const Image& whole, int left, int top, int width, int height) {
    Image part{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        std::copy_n(whole.pixel(left, top + y), size_t(width) * 4, part.pixel(0, y));
    }
    part.trim = {whole.width, whole.height, left, top};
    return part;
}

struct Pose {
    const char* name;
    float scale = 1, rotation = 0;
    bool flipX = false, flipY = false;
    // The anchor, as the guide sets it to put a fingertip on a button.
    Vec2 anchor{0.5f, 0.5f};
};

std::vector<unsigned char> drawn(Texture* texture, const Pose& pose) {
    auto* scene = Scene::create();
    auto* sprite = Sprite::createWithTexture(texture);
    sprite->setScale(pose.scale);
    sprite->setRotation(pose.rotation);
    sprite->setFlippedX(pose.flipX);
    sprite->setFlippedY(pose.flipY);
    sprite->setAnchorPoint(pose.anchor);
    sprite->setPosition(101, 203);
    scene->addChild(sprite);
    auto& director = Director::instance();
    director.replaceScene(scene);
    AppRunner::instance().step(1, false);
    director.invalidateDrawing();
    EXPECT_TRUE(director.drawSceneIfChanged());
    EXPECT_EQ(sprite->getContentSize().width, kWhole);
    EXPECT_EQ(sprite->getContentSize().height, kWhole);
    return director.renderer()->readPixels(0, 0, 720, 1280);
}

TEST(TrimmedSprite, DrawsTheWholePicturesPixelsInEveryPose) {
    ASSERT_TRUE(support::startDrivenApp(720, 1280));
    const Image whole = blot();
    Handle<Texture> wholeTexture(Texture::create(whole));
    Handle<Texture> trimmed(Texture::create(cut(whole, 32, 16, 56, 48)));
    ASSERT_EQ(trimmed->pixelsWide(), 56);
    const Pose poses[] = {
        {"as it is"},
        {"mirrored across", 1, 0, true},
        {"upside down", 1, 0, false, true},
        {"both ways, anchored off centre", 1, 0, true, true, {0.8f, 0.2f}},
        {"larger", 1.5f},
        {"smaller, through its smaller levels", 0.8f},
        {"a quarter, mirrored", 0.26f, 0, true},
        {"turned", 0.9f, 30},
    };
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.name);
        const std::vector<unsigned char> expected = drawn(wholeTexture.get(), pose);
        ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), [](unsigned char v) { return v != 0; }));
        const std::vector<unsigned char> seen = drawn(trimmed.get(), pose);
        ASSERT_EQ(seen.size(), expected.size());
        int worst = 0, off = 0;
        for (size_t i = 0; i < seen.size(); ++i) {
            worst = std::max(worst, std::abs(int(seen[i]) - int(expected[i])));
            off += seen[i] != expected[i];
        }
        EXPECT_LE(worst, pose.scale >= 1 ? 0 : 1);
        EXPECT_LT(off, 200) << "a rounding now and then, not a picture out of place";
    }
    // A part of it shown on purpose is that part alone, at its own size.
    auto* part = Sprite::createWithTexture(trimmed.get(), Rect(0, 0, 20, 10));
    EXPECT_EQ(part->getContentSize().width, 20);
    EXPECT_EQ(part->getContentSize().height, 10);
    support::stopDrivenApp();
}

}  // namespace
