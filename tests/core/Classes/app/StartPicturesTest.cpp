/*
 * Checks that pictures decoded ahead by workers end up in the texture cache just as a normal load
 * would leave them. Each case writes small PNG files into two search folders, hands their names to
 * start() and lets adopt() move the results into the cache. What cannot be used is left out
 * silently, so a later addImage() still loads or reports it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "StartPictures.h"
#include "base/Log.h"
#include "image/Image.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

class StartPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "first");
        std::filesystem::create_directories(dir.path() / "second");
        // The order matters: a file in "first" hides one of the same name in "second".
        engine::Files::instance().setSearchPaths({dir.file("first") + "/", dir.file("second") + "/"});
    }
    // Writes a picture two pixels high; width and alpha are what the cases later recognise it by.
    void picture(const std::string& file, int width, uint8_t alpha) {
        engine::Image image;
        image.width = width;
        image.height = 2;
        image.rgba.assign(size_t(width) * 2 * 4, 200);
        // Four bytes a pixel with alpha last, so indexes 3, 7, 11 and so on are set.
        for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = alpha;
        ASSERT_TRUE(engine::savePng(image, dir.file(file)));
    }
    static engine::TextureCache& cache() { return engine::TextureCache::instance(); }

    support::TempDir dir;
};

TEST_F(StartPicturesTest, CachesWhatItDecodedAsALoadNowWould) {
    picture("second/a.png", 3, 128);
    picture("second/b.png", 5, 255);
    std::ofstream(dir.file("second/bad.png")) << "not a picture";
    // Compared as a difference, so misses counted earlier do not matter.
    const int missingBefore = engine::missingAssetCount();
    StartPictures pictures;
    pictures.start({"a.png", "b.png", "bad.png", "gone.png"});
    pictures.adopt();

    engine::Texture* a = cache().find("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->path(), "a.png");
    EXPECT_EQ(a->pixelsWide(), 3);
    // Alpha 128 makes this one see-through, while 255 in b.png counts as opaque.
    EXPECT_FALSE(a->isOpaque());
    ASSERT_NE(cache().find("b.png"), nullptr);
    EXPECT_TRUE(cache().find("b.png")->isOpaque());
    // What failed is left to the screen's own load, which reports it once.
    EXPECT_EQ(cache().find("bad.png"), nullptr);
    EXPECT_EQ(cache().find("gone.png"), nullptr);
    EXPECT_EQ(engine::missingAssetCount(), missingBefore);
    EXPECT_EQ(cache().addImage("gone.png"), nullptr);
    EXPECT_EQ(engine::missingAssetCount(), missingBefore + 1);
}

TEST_F(StartPicturesTest, LeavesANameThatNowFindsAnotherFileOrIsCachedAlready) {
    picture("second/moved.png", 3, 255);
    picture("second/held.png", 3, 255);
    engine::Texture* held = cache().addImage("held.png");
    ASSERT_NE(held, nullptr);
    StartPictures pictures;
    pictures.start({"moved.png", "held.png"});
    // A search path ahead of the one the worker found its file on now finds another picture under the name.
    picture("first/moved.png", 7, 255);
    pictures.adopt();
    EXPECT_EQ(cache().find("moved.png"), nullptr);
    // A width of 7 shows that the file now in front was loaded, not the 3 wide one found at the
    // start.
    EXPECT_EQ(cache().addImage("moved.png")->pixelsWide(), 7);
    // The same pointer: a texture already in use is not replaced.
    EXPECT_EQ(cache().find("held.png"), held);
}

TEST_F(StartPicturesTest, EndsItsWorkersWhenNothingAdoptsThePictures) {
    picture("second/a.png", 3, 255);
    {
        StartPictures pictures;
        // The scope ends without adopt(), so the destructor has to finish with work that may still
        // be going on, and nothing may reach the cache.
        pictures.start({"a.png", "a.png", "a.png", "a.png", "a.png"});
    }
    EXPECT_EQ(cache().find("a.png"), nullptr);
}

}  // namespace
