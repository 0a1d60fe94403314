// What the host calls in the library. Everything after the load and the set-context call arrives on the host's
// thread, so each callback copies its argument and hands its work to the engine thread.

#include <jni.h>

#include <memory>

#include "AssetManager.h"
#include "BaseHelper.h"
#include "BaseScene.h"
#include "CKruJniHelper.h"
#include "GameApp.h"
#include "TovalinAd.h"
#include "UserHelper.h"
#include "app/Application.h"
#include "base/EngineThread.h"
#include "input/KeyListener.h"
#include "jni/Jni.h"
#include "scene/Director.h"
#include "shared/CUserDefaultCfg.h"

namespace {

void onEngineThread(std::function<void()> task) {
    if (engine::isEngineThread()) {
        task();
    } else {
        engine::runOnEngineThread(std::move(task));
    }
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::Jni::setJavaVM(vm);
    CKruJniHelper::setJavaVM(vm);
    engine::Application::setFactory([] { return std::make_unique<GameApp>(); });
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_hollowpike_engine_EngineHelper_nativeSetContext(JNIEnv* env, jclass, jobject context,
                                                                                jobject assets) {
    engine::Jni::setClassLoaderFrom(context);
    CKruJniHelper::setClassLoaderFrom(context);
    android::useAssetManager(env, assets);
}

// The change runs on the engine thread later; the host is told now whether the stored total allows it.
JNIEXPORT jboolean JNICALL Java_com_tovalin_game_UserGameHelper_nativeChangeUserGold(JNIEnv*, jclass, jint delta) {
    int amount = delta;
    bool allowed = amount >= 0 || UserHelper::getInstance()->getTotalUserGold() + amount >= 0;
    onEngineThread([amount] { UserHelper::getInstance()->changeUserGold(amount); });
    return allowed ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint JNICALL Java_com_tovalin_game_UserGameHelper_nativeGetTotalUserGold(JNIEnv*, jclass) {
    return UserHelper::getInstance()->getTotalUserGold();
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeAfterShareApp(JNIEnv*, jclass, jint platform) {
    int chosen = platform;
    onEngineThread([chosen] {
        if (KruShareCallback) KruShareCallback(0, sharekit::Success, chosen, nullptr);
    });
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeAfterComment(JNIEnv*, jclass) {
    onEngineThread([] { tovalin::common::afterComment(); });
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeAfterVideo(JNIEnv*, jclass, jint result) {
    int outcome = result;
    onEngineThread([outcome] { TovalinAd::afterVideo(outcome); });
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeSetVideoButtonStatus(JNIEnv*, jclass, jint status) {
    int value = status;
    onEngineThread([value] { TovalinAd::setVideoButtonStatus(value); });
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeBackKeyBoard(JNIEnv*, jclass) {
    onEngineThread([] {
        if (auto* scene = dynamic_cast<CBaseScene*>(engine::Director::instance().getRunningScene())) {
            scene->onKeyReleased(engine::kKeyBack, nullptr);
        }
    });
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeLoginQQCallBack(JNIEnv*, jclass) {}

// How many AA levels the player had passed in an older version of the app; the level select raises its finished
// count to it.
JNIEXPORT void JNICALL Java_com_quorvane_stelbrook_UpgradeGameLevel_passGameLevel(JNIEnv*, jclass, jint passed) {
    int count = passed;
    onEngineThread([count] { SetOldFinishedCount(count); });
}

}  // extern "C"
