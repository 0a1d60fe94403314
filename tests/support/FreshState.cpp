#include "support/FreshState.h"

#include <gtest/gtest.h>

#include "CKruJniHelper.h"
#include "HostSettings.h"
#include "audio/Audio.h"
#include "base/Clock.h"
#include "base/EngineThread.h"
#include "base/Log.h"
#include "dialogs/GameReputationLayer.h"
#include "jni/Jni.h"
#include "online/CCheckUpdateLevels.h"
#include "online/CGameBaseInfo.h"
#include "online/CNetOper.h"
#include "online/KruCommonParamGet.h"
#include "online/KruGetGameControlParam.h"
#include "online/WorkerThread.h"
#include "player/MyUserHelper.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "shared/GameSetMode.h"
#include "storage/Files.h"
#include "text/Language.h"

namespace support {
namespace {

class Restorer : public ::testing::EmptyTestEventListener {
    void OnTestIterationStart(const ::testing::UnitTest&, int) override { _started = 0; }
    void OnTestStart(const ::testing::TestInfo&) override {
        ++_started;
        FreshState::restore();
    }
    // Also after it, so that what a case lets go (a worker that finishes later) meets the state it started in; but
    // not after the last case of a run (under ctest, the only one), whose let-go workers end with the process:
    // putting the state back under them would only race with them.
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (_started < ::testing::UnitTest::GetInstance()->test_to_run_count()) {
            FreshState::restore();
        } else {
            // The mixer's loader is the one thread of ours that nothing else ends: it is joined here.
            engine::Audio::instance().reset();
        }
    }

    int _started = 0;
};

}  // namespace

void FreshState::install() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Restorer);
}

void FreshState::restore() {
    // What a case left for the engine thread (a host's toast, a picture loaded late) runs now, on the state it was
    // queued in, rather than in the next case's first frame; the director's reset then takes away what it showed.
    engine::drainEngineThread();
    // Workers that an earlier case started end before the state they read is reset: each would go on with it.
    stopReputationLookup();
    ns_common::stopOnlineWorkers();
    ns_common::WorkerThread::setStopWait(ns_common::WorkerThread::kStopWait);
    CNetOper::GetInstance()->Reset();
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
    ns_common::s_LevelDownloadState = ns_common::kLevelsIdle;
    ns_common::KruCommonParamGet::withoutWorker(false);
    ns_common::CCheckUpdateLevels::withoutWorker(false);
    ns_common::KruGetGameControlParam::withoutWorker(false);
}

}  // namespace support
