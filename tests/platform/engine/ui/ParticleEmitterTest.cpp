/*
 * Creates emitters from property lists written to a stage and steps frames to watch their
 * particles appear and die. It covers a full run up to self-removal, a texture carried inside the
 * file, and files or textures that cannot be used, which leave an emitter that is unloaded but
 * still usable as a node.
 */
#include <gtest/gtest.h>

#include "UiStage.h"
#include "base/Log.h"
#include "image/Image.h"
#include "ui/ParticleEmitter.h"

namespace engine::ui {
namespace {

// These figures give 20 / 0.2 = 100 particles a second for 0.1 seconds, about ten in all, the last
// of them gone some 0.3 seconds after the start.
std::string spark(const std::string& texture) {
    return R"(<plist version="1.0"><dict>
        <key>maxParticles</key><real>20</real>
        <key>duration</key><real>0.1</real>
        <key>particleLifespan</key><real>0.2</real>
        <key>startParticleSize</key><real>16</real>
        <key>speed</key><real>100</real>
        <key>textureFileName</key><string>)" +
           texture + "</string></dict></plist>";
}

TEST(ParticleEmitter, EmitsWhileRunningAndRemovesItselfWhenDone) {
    UiStage stage;
    stage.picture("spark.png", 16, 16);
    auto* emitter = ParticleEmitter::create(stage.file("spark.plist", spark("spark.png")));
    ASSERT_TRUE(emitter->isLoaded());
    emitter->setAutoRemoveOnFinish(true);
    stage.scene()->addChild(emitter);
    stage.frame(3);
    EXPECT_GT(emitter->getParticleCount(), 0u);
    EXPECT_TRUE(emitter->isActive());
    // The emitter is about to leave its parent by itself. This handle keeps it alive, so that the
    // checks after the removal do not read a freed object.
    Handle<ParticleEmitter> keep(emitter);
    // At 60 frames a second this adds half a second, well past the 0.3 the effect lasts.
    stage.frame(30);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    EXPECT_EQ(emitter->getParent(), nullptr);
}

// Packs each three bytes into 24 bits and writes them as four 6-bit letters. At the end of the
// data, missing bytes count as zero bits and '=' fills the letters they would have given: the
// single byte 255 gives 63 and 48, so "/w==".
std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += alphabet[(n >> 18) & 63];
        out += alphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

TEST(ParticleEmitter, TakesTheImageItsFileCarries) {
    UiStage stage;
    Image dot{8, 8, std::vector<uint8_t>(8 * 8 * 4, 255)};
    std::string plist = R"(<plist version="1.0"><dict>
        <key>maxParticles</key><real>5</real><key>particleLifespan</key><real>1</real>
        <key>startParticleSize</key><real>8</real>
        <key>textureFileName</key><string>not_shipped.png</string>
        <key>textureImageData</key><string>)" +
                        base64(encodePng(dot)) + "</string></dict></plist>";
    // The named texture does not exist, so an unchanged count shows that the carried image was
    // used without reporting the name as missing.
    int before = missingAssetCount();
    auto* emitter = ParticleEmitter::create(stage.file("carried.plist", plist));
    EXPECT_TRUE(emitter->isLoaded());
    EXPECT_EQ(missingAssetCount(), before);
    stage.scene()->addChild(emitter);
    stage.frame(30);  // five a second
    // Half a second at five a second makes 2.5, of which two are whole particles. With a life of
    // one second, none has died yet.
    EXPECT_EQ(emitter->getParticleCount(), 2u);
}

TEST(ParticleEmitter, BadFilesLeaveAnEmptyEmitterThatSaysSo) {
    UiStage stage;
    stage.file("garbled.plist", "<plist><dict><key>speed</key><real>x</real></dict></plist>");
    stage.file("no_texture.plist", spark("absent.png"));
    // One case for each stage that can fail: the file is absent, a value is not a number, or the
    // file is sound but its texture is absent. Each adds exactly one to the count.
    for (const char* path : {"nowhere.plist", "garbled.plist", "no_texture.plist"}) {
        int before = missingAssetCount();
        auto* emitter = ParticleEmitter::create(path);
        ASSERT_NE(emitter, nullptr) << path;
        EXPECT_FALSE(emitter->isLoaded()) << path;
        EXPECT_EQ(missingAssetCount(), before + 1) << path;
        // A failed emitter must still stand in a scene and be stepped without emitting anything.
        stage.scene()->addChild(emitter);
        stage.frame(2);
        EXPECT_EQ(emitter->getParticleCount(), 0u);
    }
}

}  // namespace
}  // namespace engine::ui
