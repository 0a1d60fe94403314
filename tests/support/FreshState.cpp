#include "support/FreshState.h"

#include <gtest/gtest.h>

#include "audio/Audio.h"
#include "base/Log.h"
#include "online/CGameBaseInfo.h"
#include "player/MyUserHelper.h"
#include "scene/Director.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"

namespace support {
namespace {

class Restorer : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { FreshState::restore(); }
};

}  // namespace

void FreshState::install() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Restorer);
}

void FreshState::restore() {
    engine::Director::instance().reset();
    engine::Audio::instance().reset();
    engine::Files::instance().reset();
    engine::forgetMissingAssets();
    CurGameSet = GAME_SET_MODE_FREE;
    ns_common::MyUserHelper::reloadOnNextUse();
    CGameBaseInfo::Forget();
}

}  // namespace support
