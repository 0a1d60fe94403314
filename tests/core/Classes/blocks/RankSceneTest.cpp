#include <gtest/gtest.h>

#include <mutex>

#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "shared/BlocksText.h"
#include "shared/GameSetMode.h"
#include "shared/RankScene.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

class Ranking : public ::testing::Test {
protected:
    void SetUp() override {
        auto& files = engine::Files::instance();
        files.setWritableFolder(dir.path().string() + "/");
        files.setResourceRoot(std::string(PIKE_RES) + "/");
        files.setSearchPaths({"res-blocks/pub", "res-blocks/en", "PublicRes/pub", "PublicRes/en"});
        engine::KeyValueStore::instance().open(dir.file("settings.json"));
        engine::Director::instance().setDesignSize(720, 1280, engine::FitRule::Stretch);
        CurGameSet = GAME_SET_MODE_FREE;
        initBlocksDict();
    }
    void TearDown() override { engine::Director::instance().reset(); }
    static void frames(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine::Director::instance().frame(1.0f / 60, false);
    }
    static bool shows(const std::string& text) {
        bool found = false;
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (auto* label = dynamic_cast<engine::Label*>(node); label && label->getString() == text) found = true;
            for (engine::Node* child : node->getChildren()) walk(child);
        };
        walk(engine::Director::instance().getRunningScene());
        return found;
    }
    static void answer(std::initializer_list<_cmd_res_my_position> rows) {
        CNetOper* net = CNetOper::GetInstance();
        std::lock_guard<std::mutex> lock(net->m_mtxResult);
        for (const _cmd_res_my_position& row : rows) net->m_lstMyPosition.push_back(row);
    }
    support::TempDir dir;
};

TEST_F(Ranking, AQueryWaitingForTheUserIdIsAnsweredOnceAndTheLoadingTextGoes) {
    ASSERT_EQ(CGameBaseInfo::GetGameFlag(), 0);  // the query goes behind a new user id
    engine::Director::instance().runWithScene(RankScene::createScene());
    frames(0.2f);
    ASSERT_STRNE(Ln_Loading, "");
    EXPECT_TRUE(shows(Ln_Loading));
    answer({{7, 900, "Ada", 1}, {8, 700, "Bo", 2}});
    frames(0.1f);
    EXPECT_FALSE(shows(Ln_Loading));
    EXPECT_TRUE(shows("Bo"));
    // The reply was taken whole, so the next visit starts from its own.
    EXPECT_TRUE(CNetOper::GetInstance()->m_lstMyPosition.empty());
}

}  // namespace
