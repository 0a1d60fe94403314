// The video button and the badges drawn offscreen: what lands where. Set SDK_SHOT_PNG to keep the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "BaseHelper.h"
#include "BaseHelperAndroid.h"
#include "CVideoBtn.h"
#include "TovalinAd.h"
#include "app/AppRunner.h"
#include "app/Application.h"
#include "image/Image.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "support/TempDir.h"
#include "ui/Menu.h"

namespace {

using namespace engine;

constexpr Color4B kPaper{250, 245, 235, 255};
constexpr Color4B kCard{60, 110, 170, 255};
// As bytes, 0.9 is about 230 and 0.2 is 51, the values the check on the dot looks for.
constexpr Color4F kRed{0.9f, 0.2f, 0.2f, 1};

// A play sign on an orange disc, as the video picture.
Image videoPicture(int size) {
    Image image{size, size, std::vector<uint8_t>(size_t(size) * size * 4)};
    float r = size / 2.f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from pixel centres, which keeps the disc symmetric: at size 120, r is 60
            // and dx runs from -59.5 to 59.5.
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            // A triangle pointing right, whose half height shrinks to 0 at dx = r / 2. With r = 60
            // it spans dx from -20 to 30 and is 30 high on either side of the middle at its left
            // edge.
            bool play = dx > -r / 3 && dx < r / 2 && std::fabs(dy) < (r / 2 - dx) * 0.6f;
            uint8_t* p = image.pixel(x, y);
            p[0] = play ? 255 : 245;
            p[1] = play ? 255 : 150;
            p[2] = play ? 255 : 40;
            // Gives the disc a soft rim one pixel wide: a pixel or more inside is opaque, half a
            // pixel inside gives 127, and outside is clamped to 0.
            p[3] = uint8_t(std::clamp((r - std::hypot(dx, dy)) * 255, 0.f, 255.f));
        }
    }
    return image;
}

// Builds everything while the app starts, so one step is enough before the picture is taken.
class BadgeScene : public Application {
public:
    bool launched() override {
        auto* scene = Scene::create();
        scene->addChild(ColorLayer::create(kPaper));
        auto* card = ColorLayer::create(kCard, 240, 160);
        card->setPosition(240, 700);
        scene->addChild(card);
        tovalin::common::createDotOnNode(card, 16, kRed);
        auto* other = ColorLayer::create(kCard, 160, 100);
        other->setPosition(60, 1000);
        scene->addChild(other);
        tovalin::common::createIconOnNode(other, "ico_video.png");
        TovalinAd::createVideoPalyBtn(scene, "absent.png", {360, 400}, 5, VIDEO_FLAG_REWARD, {});
        // The logo picture is 120 wide; a box of 60 halves it.
        logo = tovalin::common::android::createPubLogo(scene, {600, 150}, {60, 60}, 4, {0.5f, 0.5f});
        // No host here, so the button starts hidden; the host's "video ready" shows it.
        TovalinAd::setVideoButtonStatus(2);
        Director::instance().runWithScene(scene);
        return true;
    }
    ui::Menu* logo = nullptr;
};

std::optional<Image> readPng(const std::string& path) {
    // A file that cannot be opened yields no bytes and no error here; the verdict is left to the
    // decoder.
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    return decodeImage(bytes.data(), bytes.size());
}

// Each colour channel may be off by the slack, which absorbs scaling and blending; alpha is
// ignored. Paper and card differ by 190 in red, far more than 24.
bool near(const uint8_t* p, int r, int g, int b, int slack = 24) {
    return std::abs(p[0] - r) <= slack && std::abs(p[1] - g) <= slack && std::abs(p[2] - b) <= slack;
}

TEST(BadgesShot, ButtonAndBadgesLandWhereTheyShould) {
    support::TempDir dir;
    // The final 0 keeps a driver already chosen in the environment. It has to be set before the
    // runner starts the video system.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Files::instance().setSearchPaths({dir.path().string() + "/"});
    Files::instance().setWritableFolder(dir.path().string() + "/");
    // Both pictures must be on disk before the start, because launched() asks for them by name.
    ASSERT_TRUE(savePng(videoPicture(120), dir.file("ico_video.png")));
    ASSERT_TRUE(savePng(videoPicture(120), dir.file("PubLogo.png")));
    Application::setFactory([] { return std::make_unique<BadgeScene>(); });
    auto& runner = AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    runner.step(0.2, true);
    const char* keep = std::getenv("SDK_SHOT_PNG");
    std::string path = keep ? keep : dir.file("shot.png");
    ASSERT_TRUE(runner.screenshot(path));
    auto shot = readPng(path);
    ASSERT_TRUE(shot);
    // Scene heights count up from the bottom and picture rows down from the top, so y = 400 is row
    // 879.
    auto at = [&](int x, int y) { return shot->pixel(x, 1279 - y); };
    // The file absent.png is never written, yet the button shows the disc. 45 left of the centre
    // is inside the radius of 60 and clear of the white sign, which starts 20 left.
    EXPECT_TRUE(near(at(360 - 45, 400), 245, 150, 40)) << "the button's disc";
    // The card's far corner is at (480, 860); the sample lies 16 inside it both ways.
    EXPECT_TRUE(near(at(240 + 240 - 16, 700 + 160 - 16), 230, 51, 51)) << "the dot in the card's corner";
    EXPECT_TRUE(near(at(300, 760), 60, 110, 170)) << "the card";
    EXPECT_TRUE(near(at(60 + 160 - 45, 1100), 245, 150, 40)) << "the icon centred on the other card's corner";
    EXPECT_TRUE(near(at(100, 100), 250, 245, 235)) << "the paper";
    // Halved, the disc has a radius of 30: 22 left of the centre is still orange, 40 is already
    // paper.
    EXPECT_TRUE(near(at(600 - 22, 150), 245, 150, 40)) << "the logo, scaled into its box";
    EXPECT_TRUE(near(at(600 - 40, 150), 250, 245, 235)) << "nothing of the logo outside its box";
    ASSERT_NE(TovalinAd::s_videoBtn, nullptr);
    EXPECT_TRUE(TovalinAd::s_videoBtn->isVisible());
    runner.shutdown();
    // The static pointer must not outlive the button, so shutdown has to leave it null.
    EXPECT_EQ(TovalinAd::s_videoBtn, nullptr);
}

}  // namespace
