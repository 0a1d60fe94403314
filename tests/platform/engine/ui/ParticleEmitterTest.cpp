#include <gtest/gtest.h>

#include "UiStage.h"
#include "base/Log.h"
#include "ui/ParticleEmitter.h"

namespace engine::ui {
namespace {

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
    Handle<ParticleEmitter> keep(emitter);
    stage.frame(30);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_EQ(emitter->getParticleCount(), 0u);
    EXPECT_EQ(emitter->getParent(), nullptr);
}

TEST(ParticleEmitter, BadFilesLeaveAnEmptyEmitterThatSaysSo) {
    UiStage stage;
    stage.file("garbled.plist", "<plist><dict><key>speed</key><real>x</real></dict></plist>");
    stage.file("no_texture.plist", spark("absent.png"));
    for (const char* path : {"nowhere.plist", "garbled.plist", "no_texture.plist"}) {
        int before = missingAssetCount();
        auto* emitter = ParticleEmitter::create(path);
        ASSERT_NE(emitter, nullptr) << path;
        EXPECT_FALSE(emitter->isLoaded()) << path;
        EXPECT_EQ(missingAssetCount(), before + 1) << path;
        stage.scene()->addChild(emitter);
        stage.frame(2);
        EXPECT_EQ(emitter->getParticleCount(), 0u);
    }
}

}  // namespace
}  // namespace engine::ui
