#include <gtest/gtest.h>

#include "core/Classes/StoreFixture.h"

#include <cstring>

#include "online/CCheckUpdateLevels.h"
#include "online/CUpdateLevels.h"
#include "online/KruCommonParamGet.h"
#include "online/KruGetGameControlParam.h"
#include "online/PromotionButtons.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

using ns_common::KruGetGameControlParam;

namespace {

const char* s_answer = nullptr;

bool answer(const char*, char* out, int size) {
    if (!s_answer) return false;
    std::strncpy(out, s_answer, size - 1);
    return true;
}

class SmallServices : public shelltest::StoreFixture {
protected:
};

TEST_F(SmallServices, TheControlParameterIsMirroredOnceADayWhenItIsANumber) {
    KruGetGameControlParam::setFetch(answer);
    KruGetGameControlParam::withoutWorker();
    auto* param = KruGetGameControlParam::getInstance();
    EXPECT_EQ(param->init(""), 0);
    EXPECT_EQ(param->init("GameControl"), 1);
    EXPECT_EQ(param->init("Other"), 1);  // started: the name stays
    auto& store = engine::KeyValueStore::instance();
    struct Case {
        const char* answer;
        int day;
        int stored;
    };
    // Each day the fetch happens once; what is not a whole number leaves the stored value.
    const Case cases[] = {{"-12", 3, -12}, {"40", 3, -12}, {"40x", 4, -12}, {nullptr, 5, -12}, {"7", 6, 7}};
    for (const Case& c : cases) {
        s_answer = c.answer;
        param->pass(c.day);
        EXPECT_EQ(store.getInt("GameControl", 0), c.stored) << (c.answer ? c.answer : "no answer");
    }
    KruGetGameControlParam::destroy();
}

TEST_F(SmallServices, TheUpdateDialogReportsLaterAndSuccess) {
    ns_common::CCheckUpdateLevels::withoutWorker();
    auto* scene = engine::Scene::create();
    engine::Handle<engine::Scene> keep(scene);
    std::vector<int> codes;
    auto callback = [&](engine::Node* node, int* code) {
        EXPECT_EQ(node, nullptr);
        codes.push_back(*code);
    };
    auto* later = ns_common::CUpdateLevels::create(10, scene, "aa_update", callback);
    later->touchEventItem(ns_common::CUpdateLevels::kLaterButton);
    EXPECT_EQ(codes, (std::vector<int>{0x1002}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    auto* done = ns_common::CUpdateLevels::create(10, scene, "aa_update", callback);
    ns_common::s_LevelDownloadState = ns_common::kLevelsDone;
    done->touchEventItem(ns_common::CUpdateLevels::kNow);  // any tap once the pack is in
    EXPECT_EQ(codes, (std::vector<int>{0x1002, 0x1001}));
    EXPECT_EQ(ns_common::s_LevelDownloadState, ns_common::kLevelsIdle);
}

TEST_F(SmallServices, OnlyTheFirstAdSlotKindHasAButton) {
    ns_common::KruCommonParamGet::withoutWorker();
    ns_common::KruCommonParamGet::getInstance()->init();
    auto* scene = engine::Scene::create();
    engine::Handle<engine::Scene> keep(scene);
    for (int kind : {4, 5, 1}) EXPECT_EQ(ns_common::ComShosAdsBtnCreate(scene, {0, 0}, 1, kind), nullptr) << kind;
    EXPECT_EQ(ns_common::ComMoreGameBtnCreate(scene, {0, 0}, 1), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
