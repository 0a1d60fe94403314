/*
 * Runs TextureCache against real files: a small PNG, a file that holds no picture, and names with
 * no file. Background requests are followed by finishPendingLoads and then drainEngineThread
 * before callbacks are counted. The other tests load through Sprite and check what live sprites
 * hold after the cache is cleared or an entry is reloaded. The cache is one instance shared by all
 * the tests.
 */
#include "render/TextureCache.h"

#include <gtest/gtest.h>

#include "base/EngineThread.h"
#include "base/Log.h"
#include "scene/Sprite.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

using namespace engine;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Files::instance().setSearchPaths({dir.path().string() + "/"});
        // Four by two pixels of four bytes each, 32 bytes in all; the width of 4 is what later
        // checks recognise.
        Image image{4, 2, std::vector<uint8_t>(4 * 2 * 4, 200)};
        ASSERT_TRUE(savePng(image, dir.file("tile.png")));
        // This file exists but can't be decoded, a different failure from a name with no file.
        std::string junk = "not a picture";
        ASSERT_TRUE(Files::replaceFile(dir.file("broken.png"), junk));
    }
    support::TempDir dir;
};

TEST_F(TextureCacheTest, EveryBackgroundLoadCallsBackOnceAlsoWhenCachedOrFailed) {
    auto& cache = TextureCache::instance();
    std::vector<std::string> heard;
    auto note = [&](const std::string& what) {
        // The name is captured by value because the callback runs after note has returned; heard
        // is captured by reference and must outlive the loads.
        return [&heard, what](Texture* texture) { heard.push_back(what + (texture ? " ok" : " failed")); };
    };
    cache.addImageAsync("tile.png", note("first"));
    // Asked for while the first request may still be loading; both callbacks must be answered.
    cache.addImageAsync("tile.png", note("second"));
    cache.addImageAsync("broken.png", note("broken"));
    cache.addImageAsync("missing.png", note("missing"));
    // Nothing calls back from inside the request.
    EXPECT_TRUE(heard.empty());
    // Finishing here puts tile.png in the cache, so the next request for it takes the cached path.
    cache.finishPendingLoads();
    cache.addImageAsync("tile.png", note("cached"));
    cache.finishPendingLoads();
    drainEngineThread();
    // Sorted because the order in which loads finish is not part of the check.
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"broken failed", "cached ok", "first ok", "missing failed", "second ok"}));
    EXPECT_EQ(cache.pendingLoads(), 0);
    EXPECT_GE(missingAssetCount(), 2);
}

TEST_F(TextureCacheTest, DroppedRequestsNeverCallBack) {
    auto& cache = TextureCache::instance();
    int calls = 0;
    cache.addImageAsync("tile.png", [&](Texture*) { ++calls; });
    cache.dropPendingLoads();
    // The load is finished and the engine thread drained so that a dropped callback would have had
    // its chance to run.
    cache.finishPendingLoads();
    drainEngineThread();
    EXPECT_EQ(calls, 0);
    // The picture still arrived in the cache, and a new request is answered.
    cache.addImageAsync("tile.png", [&](Texture* texture) { calls += texture ? 1 : 100; });
    cache.finishPendingLoads();
    drainEngineThread();
    // One means a single answer with a texture; a failed load would give 100, and a late call from
    // the dropped request 2.
    EXPECT_EQ(calls, 1);
}

TEST_F(TextureCacheTest, ClearingLeavesLiveSpritesWholeAndAMissingFileLeavesAnEmptySprite) {
    Handle<Sprite> sprite = Sprite::create("tile.png");
    ASSERT_TRUE(sprite->hasTexture());
    TextureCache::instance().clear();
    EXPECT_EQ(TextureCache::instance().find("tile.png"), nullptr);
    // The sprite keeps its texture although the cache no longer finds it by name.
    ASSERT_TRUE(sprite->hasTexture());
    EXPECT_EQ(sprite->getTexture()->pixelsWide(), 4);
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));

    Handle<Sprite> missing = Sprite::create("nowhere.png");
    ASSERT_NE(missing.get(), nullptr);
    EXPECT_FALSE(missing->hasTexture());
    // The sprite remembers the name it was asked for even though nothing was loaded.
    EXPECT_EQ(missing->describedImage(), std::optional<std::string>("nowhere.png"));
    EXPECT_FALSE(missing->setTexture("broken.png"));
}

TEST_F(TextureCacheTest, ReloadShowsARewrittenFileWhileOldSpritesKeepTheirs) {
    Handle<Sprite> before = Sprite::create("tile.png");
    Image wider{8, 2, std::vector<uint8_t>(8 * 2 * 4, 90)};
    ASSERT_TRUE(savePng(wider, dir.file("tile.png")));
    // The file is now 8 wide, but the cache still answers with the 4 wide texture until reload
    // replaces the entry.
    EXPECT_EQ(Sprite::create("tile.png")->getContentSize(), Size(4, 2));
    ASSERT_NE(TextureCache::instance().reload("tile.png"), nullptr);
    EXPECT_EQ(Sprite::create("tile.png")->getContentSize(), Size(8, 2));
    EXPECT_EQ(before->getTexture()->pixelsWide(), 4);
}

}  // namespace
