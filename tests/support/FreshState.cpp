#include "support/FreshState.h"

#include <gtest/gtest.h>

#include "CKruJniHelper.h"
#include "HostSettings.h"
#include "audio/Audio.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "dialogs/GameReputationLayer.h"
#include "jni/Jni.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "online/KruCommonParamGet.h"
#include "player/MyUserHelper.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "text/Language.h"

namespace support {
namespace {

class Restorer : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { FreshState::restore(); }
    // Also after it, so that what a case lets go (a worker that finishes at the exit) meets the state it started in.
    void OnTestEnd(const ::testing::TestInfo&) override { FreshState::restore(); }
};

}  // namespace

void FreshState::install() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Restorer);
}

void FreshState::restore() {
    engine::Director::instance().reset();
    // A program's VM outlives its cases, but a case that makes no host has none, as a new process has none.
    engine::Jni::setJavaVM(nullptr);
    if (CKruJniHelper::getJavaVM()) CKruJniHelper::setJavaVM(nullptr);
    engine::Clock::reset();
    engine::setLocale("");
    host::HostSettings::instance().reset();
    engine::Audio::instance().reset();
    engine::Files::instance().reset();
    engine::TextureCache::instance().clear();
    engine::forgetMissingAssets();
    CurGameSet = GAME_SET_MODE_FREE;
    ns_common::MyUserHelper::reloadOnNextUse();
    CGameBaseInfo::Forget();
    stopReputationLookup();
    CNetOper::GetInstance()->Reset();
    ns_common::s_LevelDownloadState = ns_common::kLevelsIdle;
    ns_common::KruCommonParamGet::withoutWorker(false);
}

}  // namespace support
