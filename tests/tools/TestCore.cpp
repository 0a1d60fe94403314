// A stand-in for the core library, for the host's end-to-end tests: the load hook, the set-context call and the
// host's callbacks as the core exports them, and a home scene that asks the host for a toast.
#include <jni.h>

#include <memory>
#include <string>

#include "AssetManager.h"
#include "app/Application.h"
#include "base/EngineThread.h"
#include "input/KeyListener.h"
#include "jni/Jni.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Label.h"
#include "scene/Scene.h"

namespace {

// Calls a static Java method that takes one String and returns nothing; when the lookup fails, the
// call is dropped. An exception thrown by the method is cleared at the end, because JNI permits
// very few calls while one is pending.
void callHost(const char* cls, const char* method, const char* text) {
    engine::JniMethodInfo info;
    if (!engine::Jni::getStaticMethodInfo(info, cls, method, "(Ljava/lang/String;)V")) return;
    jstring argument = engine::Jni::newString(info.env, text);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, argument);
    // Local references otherwise last until the native code returns to Java, which may be long
    // after on a thread that native code runs.
    info.env->DeleteLocalRef(argument);
    engine::Jni::clearException(info.env);
}

// The same for a method without arguments, found by the signature "()V".
void callHost(const char* cls, const char* method) {
    engine::JniMethodInfo info;
    if (!engine::Jni::getStaticMethodInfo(info, cls, method, "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    engine::Jni::clearException(info.env);
}

// Host callbacks may arrive on the host's own threads, so the text is copied into a task and the
// scene is touched on the engine thread. Without a running scene, or without a label named
// "status" in it, the text is dropped.
void showStatus(const std::string& text) {
    // Whichever scene runs by then: the one that asked may be gone.
    engine::runOnEngineThread([text] {
        engine::Scene* scene = engine::Director::instance().getRunningScene();
        if (auto* status = scene ? scene->getChildByName<engine::Label>("status") : nullptr) status->setString(text);
    });
}

// Builds the home scene for the end-to-end tests and then calls the host. The label's name ties it
// to showStatus(), which finds it by "status"; a changed name would make the callbacks' texts
// vanish silently.
class TestApp : public engine::Application {
public:
    bool launched() override {
        auto& director = engine::Director::instance();
        director.setDesignSize(720, 1280, engine::FitRule::KeepAspect);
        auto* scene = engine::Scene::create();
        scene->setName("TestHome");
        scene->addChild(engine::ColorLayer::create({250, 247, 240, 255}), -1);
        auto* status = engine::Label::create("Test home", 40);
        status->setName("status");
        status->setColor({38, 38, 46});
        status->setPosition(360, 900);
        scene->addChild(status);
        auto* keys = engine::KeyListener::create();
        // Acts when the back key is released and ignores other keys. The app does not end itself
        // here but leaves the answer to the host.
        keys->onKeyReleased = [](int key) {
            if (key == engine::kKeyBack) callHost("org/hollowpike/engine/EngineActivity", "showExitGameStatic");
        };
        scene->addKeyListener(keys);
        director.runWithScene(scene);
        callHost("org/hollowpike/engine/EngineActivity", "initGame");
        callHost("org/hollowpike/engine/EngineActivity", "showHintStatic", "Welcome to the test home");
        return true;
    }
};

}  // namespace

extern "C" {

// Java runs this while it loads the library, before it can call the native methods below. It only
// registers the factory and makes no application itself. The result is the JNI version that the
// library needs, and the load fails if the VM does not support it.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    engine::Jni::setJavaVM(vm);
    engine::Application::setFactory([] { return std::make_unique<TestApp>(); });
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_hollowpike_engine_EngineHelper_nativeSetContext(JNIEnv* env, jclass, jobject context,
                                                                                jobject assets) {
    // On Android, FindClass on a thread attached by native code sees only system classes, so the
    // app's own must be found through the app's class loader.
    engine::Jni::setClassLoaderFrom(context);
    android::useAssetManager(env, assets);
}

// Java finds this function by its exported name, built from package, class and method, so a rename
// on one side alone breaks the call. The amount is only shown, as in "coins 50" for 50; no balance
// is kept.
JNIEXPORT jboolean JNICALL Java_com_tovalin_game_UserGameHelper_nativeChangeUserGold(JNIEnv*, jclass, jint delta) {
    showStatus("coins " + std::to_string(delta));
    return JNI_TRUE;
}

// A fixed total, which nativeChangeUserGold does not alter.
JNIEXPORT jint JNICALL Java_com_tovalin_game_UserGameHelper_nativeGetTotalUserGold(JNIEnv*, jclass) {
    return 300;
}

// The number is shown as it came: 2 gives "shared 2".
JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeAfterShareApp(JNIEnv*, jclass, jint platform) {
    showStatus("shared " + std::to_string(platform));
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeAfterComment(JNIEnv*, jclass) {
    showStatus("commented");
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeAfterVideo(JNIEnv* env, jclass, jint result) {
    // The name of the calling thread shows that the host calls back from its own.
    jclass threadClass = env->FindClass("java/lang/Thread");
    // Read here, on the calling thread: inside the task that showStatus() queues, it would be the
    // engine thread's name. A result of 1 from a thread named "main" shows "video 1 on main".
    jobject current = env->CallStaticObjectMethod(
        threadClass, env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;"));
    engine::Jni::clearException(env);
    auto name = static_cast<jstring>(
        env->CallObjectMethod(current, env->GetMethodID(threadClass, "getName", "()Ljava/lang/String;")));
    engine::Jni::clearException(env);
    showStatus("video " + std::to_string(result) + " on " + engine::Jni::toString(env, name));
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeSetVideoButtonStatus(JNIEnv*, jclass, jint status) {
    showStatus("video button " + std::to_string(status));
}

JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeBackKeyBoard(JNIEnv*, jclass) {
    showStatus("back key");
}

// Does nothing, but must be exported: Java throws UnsatisfiedLinkError when it calls a native
// method that has no function.
JNIEXPORT void JNICALL Java_com_tovalin_game_UserGameHelper_nativeLoginQQCallBack(JNIEnv*, jclass) {}

}  // extern "C"
