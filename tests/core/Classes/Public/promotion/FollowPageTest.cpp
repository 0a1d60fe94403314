/*
 * Opens the follow page through its click callback and follows the depth of the scene stack: 2
 * while the page is open, 1 after it has left. A second test builds the page alone on a landscape
 * screen.
 */
#include <gtest/gtest.h>

#include "core/Classes/StoreFixture.h"

#include "online/KruCommonParamGet.h"
#include "promotion/ComWeixinScene.h"
#include "scene/Director.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

using ns_common::ComWeixin;
using ns_common::ComWeixinScene;

namespace {

class FollowPage : public shelltest::StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        ns_common::KruCommonParamGet::withoutWorker();
    }
    // The director is shared, so the scenes pushed by one test are dropped before the next one
    // counts its stack.
    void TearDown() override { engine::Director::instance().reset(); }
    static ComWeixin* pageOf(engine::Scene* scene) { return scene->getChildByName<ComWeixin>("CWeixin"); }
};

TEST_F(FollowPage, ShowsTheDefaultAccountAndPopsOnBackOrReturn) {
    auto& director = engine::Director::instance();
    director.runWithScene(engine::Scene::create());
    director.frame(0, false);
    ComWeixinScene::weixinClickCallback();
    director.frame(0, false);
    ASSERT_EQ(director.sceneStackSize(), 2u);
    // Opening the page is enough to set this flag; nothing has been copied yet.
    EXPECT_TRUE(engine::KeyValueStore::instance().getBool("wechat_gift"));
    auto* scene = dynamic_cast<ComWeixinScene*>(director.getRunningScene());
    ASSERT_NE(scene, nullptr);
    ComWeixin* page = pageOf(scene);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->accountName(), "marrowfen");
    page->touchEventItem(ComWeixin::kCopy);
    director.frame(0, false);
    EXPECT_EQ(director.sceneStackSize(), 2u);  // copying keeps the page
    scene->onKeyReleased(6, nullptr);
    director.frame(0, false);
    EXPECT_EQ(director.sceneStackSize(), 1u);
}

TEST_F(FollowPage, ALandscapeScreenGetsAnEmptyPage) {
    auto& director = engine::Director::instance();
    director.setFrameSize({1280, 720});
    director.setDesignSize(1280, 720, engine::FitRule::Stretch);
    ComWeixin* page = ComWeixin::create(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getChildrenCount(), 0u);
    // The sizes belong to the shared director, so they are turned back to portrait for the tests
    // that follow.
    director.setDesignSize(720, 1280, engine::FitRule::Stretch);
    director.setFrameSize({720, 1280});
}

}  // namespace
