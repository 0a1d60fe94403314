#include <mutex>

#include "BlockScreenTest.h"

#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"
#include "shared/BlocksText.h"
#include "shared/RankScene.h"

namespace {

class Ranking : public BlockScreenTest {
protected:
    Ranking() : BlockScreenTest(GAME_SET_MODE_FREE) {}
    void SetUp() override {
        BlockScreenTest::SetUp();
        initBlocksDict();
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
