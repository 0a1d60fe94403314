// The desktop host against a real VM under -Xcheck:jni: every class and method that the core calls is there with
// its signature, and the host answers as a desktop without store or ad network.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "HostJvm.h"
#include "ShareKit.h"
#include "base/EngineThread.h"
#include "jni/Jni.h"
#include "storage/KeyValueStore.h"
#include "storage/ZipArchive.h"
#include "support/Loopback.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Signature {
    const char* cls;
    const char* method;
    const char* signature;
};

// Every static method of the host that the core looks up, by class path, name and signature.
constexpr Signature kHostMethods[] = {
    {"org/hollowpike/engine/EngineActivity", "initGame", "()V"},
    {"org/hollowpike/engine/EngineActivity", "showHintStatic", "(Ljava/lang/String;)V"},
    {"org/hollowpike/engine/EngineActivity", "showDialogStatic", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"org/hollowpike/engine/EngineActivity", "showFeedback", "()V"},
    {"org/hollowpike/engine/EngineActivity", "showCommentForResult", "()V"},
    {"org/hollowpike/engine/EngineActivity", "showExitGameStatic", "()V"},
    {"com/tovalin/common/BaseActivityHelper", "onEvent", "(Ljava/lang/String;)V"},
    {"com/tovalin/common/BaseActivityHelper", "onEvent", "(Ljava/lang/String;Ljava/lang/String;)V"},
    {"com/tovalin/common/BaseActivityHelper", "onEvent", "(Ljava/lang/String;I)V"},
    {"com/tovalin/common/BaseActivityHelper", "onEvent", "(Ljava/lang/String;Ljava/lang/String;I)V"},
    {"com/tovalin/common/BaseActivityHelper", "onEventDuration", "(Ljava/lang/String;I)V"},
    {"com/tovalin/common/BaseActivityHelper", "onEventDuration", "(Ljava/lang/String;Ljava/lang/String;I)V"},
    {"com/tovalin/common/BaseActivityHelper", "onPageStart", "(Ljava/lang/String;)V"},
    {"com/tovalin/common/BaseActivityHelper", "onPageEnd", "(Ljava/lang/String;)V"},
    {"com/tovalin/common/BaseActivityHelper", "onLevelStart", "(Ljava/lang/String;)V"},
    {"com/tovalin/common/BaseActivityHelper", "onLevelFail", "(Ljava/lang/String;)V"},
    {"com/tovalin/common/BaseActivityHelper", "onLevelFinish", "(Ljava/lang/String;)V"},
    {"com/tovalin/common/BaseActivityHelper", "onBuyItem", "(Ljava/lang/String;ID)V"},
    {"com/tovalin/common/BaseActivityHelper", "getOnlineConfigParams", "(Ljava/lang/String;)Ljava/lang/String;"},
    {"com/tovalin/common/BaseActivityHelper", "gotoUrl", "(Landroid/content/Context;Ljava/lang/String;)V"},
    {"com/tovalin/common/BaseActivityHelper", "getNetworkTypeStatic", "()Ljava/lang/String;"},
    {"com/tovalin/common/BaseActivityHelper", "copyMsgToClipboard", "(Ljava/lang/String;)V"},
    {"com/tovalin/common/UserApp", "getAppPkgName", "(Landroid/content/Context;)Ljava/lang/String;"},
    {"com/tovalin/common/UserApp", "getVersionName", "(Landroid/content/Context;)Ljava/lang/String;"},
    {"com/tovalin/common/UserApp", "getAppChannelStatic", "()Ljava/lang/String;"},
    {"com/tovalin/common/UserApp", "getDeviceId", "(Z)Ljava/lang/String;"},
    {"com/tovalin/common/UserApp", "getAppVerType", "()Ljava/lang/String;"},
    {"com/tovalin/common/utils/CommonUtil", "createGUID", "()Ljava/lang/String;"},
    {"com/tovalin/ad/AdsManager", "showBannerStatic", "(I)V"},
    {"com/tovalin/ad/AdsManager", "hideBannerStatic", "()V"},
    {"com/tovalin/ad/AdsManager", "showInterstitialStatic", "()V"},
    {"com/tovalin/ad/AdsManager", "closeInterstitialStatic", "()V"},
    {"com/tovalin/ad/AdsManager", "isVideoReadyStatic", "()Z"},
    {"com/tovalin/ad/AdsManager", "showVideoStatic", "(I)V"},
    {"com/tovalin/ad/AdsManager", "isShowVideoStatic", "()Z"},
    {"com/tovalin/ad/AdsManager", "openPubLogoUrl", "()V"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "createHttpURLConnection",
     "(Ljava/lang/String;)Ljava/net/HttpURLConnection;"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "setReadAndConnectTimeout", "(Ljava/net/HttpURLConnection;II)V"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "addRequestHeader",
     "(Ljava/net/HttpURLConnection;Ljava/lang/String;Ljava/lang/String;)V"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "setRequestMethod",
     "(Ljava/net/HttpURLConnection;Ljava/lang/String;)V"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "connect", "(Ljava/net/HttpURLConnection;)I"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "getResponseCode", "(Ljava/net/HttpURLConnection;)I"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "getResponseHeaders",
     "(Ljava/net/HttpURLConnection;)Ljava/lang/String;"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "getResponseHeaderByKey",
     "(Ljava/net/HttpURLConnection;Ljava/lang/String;)Ljava/lang/String;"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "getResponseHeaderByKeyInt",
     "(Ljava/net/HttpURLConnection;Ljava/lang/String;)I"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "getResponseContent", "(Ljava/net/HttpURLConnection;)[B"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "getResponseMessage",
     "(Ljava/net/HttpURLConnection;)Ljava/lang/String;"},
    {"com/tovalin/common/net/KRUHttpURLConnection", "disconnect", "(Ljava/net/HttpURLConnection;)V"},
    {"com/tovalin/game/GameActHelper", "isShowShare", "()Z"},
    {"com/tovalin/game/GameActHelper", "isShowFeedback", "()Z"},
    {"com/tovalin/game/GameActHelper", "isShowRealNameRegistration", "()Z"},
    {"com/tovalin/game/GameActHelper", "getShareMode", "()I"},
    {"com/tovalin/game/GameActHelper", "shareApp", "(Ljava/lang/String;)V"},
    {"com/tovalin/game/GameActHelper", "getGlobeIntent", "()Ljava/lang/String;"},
    {"com/tovalin/game/GameActHelper", "setGlobeIntent", "(Ljava/lang/String;)V"},
    {"com/tovalin/game/GameActHelper", "openApp", "(I)V"},
    {"com/tovalin/game/GameActHelper", "isAppInstalled", "(I)Z"},
    {"com/tovalin/game/GameActHelper", "getClipboardMsg", "()Ljava/lang/String;"},
    {"com/tovalin/game/GameActHelper", "copy2SystemDCIM", "(Ljava/lang/String;)V"},
    {"com/tovalin/game/GameActHelper", "gotoAppStore", "(Ljava/lang/String;)V"},
    {"com/tovalin/game/GameActHelper", "openUrl", "(Ljava/lang/String;Z)V"},
    {"com/tovalin/game/GameActHelper", "changeScreenOrientation", "()V"},
    {"com/tovalin/game/GameActHelper", "getScreenWidth", "()I"},
    {"com/tovalin/game/GameActHelper", "getScreenHeight", "()I"},
    {"com/tovalin/game/GameAct", "exitGameView", "()V"},
    {"com/tovalin/vusk/GameAct", "getSystemPicturePath", "()Ljava/lang/String;"},
    // The natives that the core exports, as the host declares them.
    {"com/tovalin/game/UserGameHelper", "nativeChangeUserGold", "(I)Z"},
    {"com/tovalin/game/UserGameHelper", "nativeGetTotalUserGold", "()I"},
    {"com/tovalin/game/UserGameHelper", "nativeAfterShareApp", "(I)V"},
    {"com/tovalin/game/UserGameHelper", "nativeAfterComment", "()V"},
    {"com/tovalin/game/UserGameHelper", "nativeAfterVideo", "(I)V"},
    {"com/tovalin/game/UserGameHelper", "nativeSetVideoButtonStatus", "(I)V"},
    {"com/tovalin/game/UserGameHelper", "nativeBackKeyBoard", "()V"},
    {"com/tovalin/game/UserGameHelper", "nativeLoginQQCallBack", "()V"},
    {"com/quorvane/stelbrook/UpgradeGameLevel", "passGameLevel", "(I)V"},
    {"org/hollowpike/engine/EngineHelper", "nativeSetContext",
     "(Landroid/content/Context;Landroid/content/res/AssetManager;)V"},
};

// What the host's callbacks into the core saw, from which thread.
struct Callbacks {
    // Guards `calls` and `lastThread`, which are written on whichever Java thread calls back and
    // read on the test's thread.
    std::mutex mutex;
    std::vector<std::string> calls;
    // Java name of the thread that made the latest call only; earlier calls leave no trace of
    // theirs.
    std::string lastThread;

    // Runs on the calling Java thread with that thread's own `env`, so Thread.currentThread()
    // names the caller. The local references made here are released when the native method returns
    // to Java.
    void note(JNIEnv* env, const std::string& call) {
        jclass threadClass = env->FindClass("java/lang/Thread");
        jobject current = env->CallStaticObjectMethod(
            threadClass, env->GetStaticMethodID(threadClass, "currentThread", "()Ljava/lang/Thread;"));
        // The result is dropped, but the call still matters: under -Xcheck:jni the VM warns when a
        // Java call is followed by further JNI calls with no exception check between them.
        env->ExceptionCheck();
        auto name = static_cast<jstring>(
            env->CallObjectMethod(current, env->GetMethodID(threadClass, "getName", "()Ljava/lang/String;")));
        env->ExceptionCheck();
        // Taken only after the calls into Java are done. The entry and the thread name change
        // under one lock, so a reader that sees the new entry also sees the thread it came from.
        std::lock_guard lock(mutex);
        calls.push_back(call);
        lastThread = engine::Jni::toString(env, name);
    }

    // Polls up to 500 times with pauses of 10 ms, so it gives up after about five seconds and
    // answers false. More calls than `count` also satisfy it. The lock is let go before each
    // pause, or `note` could never add the awaited entry, and it is released again on return, so a
    // caller has to lock before reading `calls`.
    bool waitFor(size_t count) {
        for (int i = 0; i < 500; ++i) {
            {
                std::lock_guard lock(mutex);
                if (calls.size() >= count) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
} callbacks;

// Stands in for a static Java native, hence the class as second parameter before the Java
// arguments. The value is appended to the text, so a result of 1 is recorded as "afterVideo 1",
// the form the tests compare with.
void JNICALL afterVideo(JNIEnv* env, jclass, jint result) {
    callbacks.note(env, "afterVideo " + std::to_string(result));
}
void JNICALL afterShare(JNIEnv* env, jclass, jint platform) {
    callbacks.note(env, "afterShare " + std::to_string(platform));
}
void JNICALL afterComment(JNIEnv* env, jclass) {
    callbacks.note(env, "afterComment");
}

// Each case hears its own callbacks: the record starts empty.
void registerCallbacks(JNIEnv* env) {
    {
        // The inner scope releases the lock before the JNI calls below, and the record is emptied
        // before the new functions can be called.
        std::lock_guard lock(callbacks.mutex);
        callbacks.calls.clear();
        callbacks.lastThread.clear();
    }
    // The casts are there because the JDK's JNINativeMethod has plain char* fields. Each
    // descriptor has to agree with its function's parameters after the class, since the VM calls
    // through an untyped pointer and cannot compare them.
    JNINativeMethod methods[] = {
        {const_cast<char*>("nativeAfterVideo"), const_cast<char*>("(I)V"), reinterpret_cast<void*>(afterVideo)},
        {const_cast<char*>("nativeAfterShareApp"), const_cast<char*>("(I)V"), reinterpret_cast<void*>(afterShare)},
        {const_cast<char*>("nativeAfterComment"), const_cast<char*>("()V"), reinterpret_cast<void*>(afterComment)},
    };
    jclass helper = engine::Jni::findClass("com/tovalin/game/UserGameHelper");
    // Binds the methods directly, so the VM does not search loaded libraries for exported names.
    // The 3 has to match the length of the array above; 0 means success.
    ASSERT_EQ(env->RegisterNatives(helper, methods, 3), 0);
}

// Copies the file unchanged, whitespace included. A file that cannot be opened gives an empty
// string, so a comparison with expected contents fails rather than throws.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A folder that does not exist counts as empty. Directory iteration has no defined order, so the
// paths are sorted to let callers pick files by index.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The name under which the VM looks a native method up: "Java_", the class path and the method, each escaped.
std::string exportName(const std::string& classPath, const std::string& method) {
    // A slash becomes a bare underscore, so a real underscore needs its own code: "a_b/c" gives
    // "a_1b_c". Other characters become "_0" and four hex digits; '$', which is 0x24, gives
    // "_00024". The same rule serves the class path and the method name.
    auto escape = [](const std::string& text) {
        std::string out;
        // Unsigned, because std::isalnum is undefined for negative values other than EOF, which a
        // plain char may hold.
        for (unsigned char c : text) {
            if (c == '/') {
                out += '_';
            } else if (c == '_') {
                out += "_1";
            } else if (std::isalnum(c)) {
                out += static_cast<char>(c);
            } else {
                // Needs seven bytes: "_0", four hex digits and the terminating zero. An unsigned
                // char never takes more than those four digits.
                char code[8];
                std::snprintf(code, sizeof code, "_0%04x", c);
                out += code;
            }
        }
        return out;
    };
    // The short form of the name, without the argument signature that the longer form adds for
    // overloaded natives.
    return "Java_" + escape(classPath) + "_" + escape(method);
}

// Every native method that a class of the host's jar declares, as "class/path.method", by reflection; the classes
// are loaded without running their static initialisers.
std::vector<std::pair<std::string, std::string>> hostNatives(JNIEnv* env) {
    std::vector<std::pair<std::string, std::string>> natives;
    auto jar = engine::ZipArchive::fromFile(PIKE_HOST_JAR);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has to
    // return a list. An unreadable jar therefore yields an empty list, which the caller's minimum
    // count turns into a second failure.
    EXPECT_NE(jar, nullptr) << PIKE_HOST_JAR;
    if (!jar) return natives;
    jclass classClass = env->FindClass("java/lang/Class");
    jmethodID forName =
        env->GetStaticMethodID(classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    jmethodID declared = env->GetMethodID(classClass, "getDeclaredMethods", "()[Ljava/lang/reflect/Method;");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    // The jar's classes are looked up through the system class loader, which is handed to forName
    // explicitly: a native thread with no Java caller has no class of its own whose loader could
    // serve as the default.
    jobject loader = env->CallStaticObjectMethod(
        loaderClass, env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;"));
    EXPECT_FALSE(env->ExceptionCheck());
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    jmethodID modifiers = env->GetMethodID(methodClass, "getModifiers", "()I");
    jmethodID name = env->GetMethodID(methodClass, "getName", "()Ljava/lang/String;");
    constexpr jint kNative = 0x100;  // java.lang.reflect.Modifier.NATIVE
    for (const auto& entry : jar->entries()) {
        const std::string suffix = ".class";
        // The length test comes first so that the subtraction cannot wrap below zero for short
        // names. It also skips an entry that is nothing but ".class".
        if (entry.name.size() <= suffix.size() ||
            entry.name.compare(entry.name.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        // Two spellings of one class are needed: "com/tovalin/game/UserGameHelper" goes into the
        // result for building the export name, and the dotted form goes to Class.forName.
        const std::string path = entry.name.substr(0, entry.name.size() - suffix.size());
        std::string binary = path;
        std::replace(binary.begin(), binary.end(), '/', '.');
        jstring binaryName = env->NewStringUTF(binary.c_str());
        jobject cls = env->CallStaticObjectMethod(classClass, forName, binaryName, JNI_FALSE, loader);
        EXPECT_FALSE(env->ExceptionCheck()) << binary;
        // Most JNI functions may not be called while an exception is pending. Clearing it after
        // recording the failure lets the loop go on to the next class.
        env->ExceptionClear();
        if (!cls) continue;
        auto methods = static_cast<jobjectArray>(env->CallObjectMethod(cls, declared));
        EXPECT_FALSE(env->ExceptionCheck()) << binary;
        env->ExceptionClear();
        // `methods` is null when reflection threw, for instance over a missing parameter type; the
        // class then contributes nothing.
        const jsize count = methods ? env->GetArrayLength(methods) : 0;
        for (jsize i = 0; i < count; ++i) {
            jobject method = env->GetObjectArrayElement(methods, i);
            const jint flags = env->CallIntMethod(method, modifiers);
            EXPECT_FALSE(env->ExceptionCheck());
            // Modifiers are a bit set. A public static native method has 0x1 + 0x8 + 0x100 = 0x109
            // and passes, while a plain public static one has 0x9 and does not.
            if (flags & kNative) {
                auto text = static_cast<jstring>(env->CallObjectMethod(method, name));
                EXPECT_FALSE(env->ExceptionCheck());
                natives.emplace_back(path, engine::Jni::toString(env, text));
                // The loop runs entirely in native code, so no return to Java releases local
                // references on the way. Dropping them in each round keeps their number from
                // growing with the size of the jar.
                env->DeleteLocalRef(text);
            }
            env->DeleteLocalRef(method);
        }
        if (methods) env->DeleteLocalRef(methods);
        env->DeleteLocalRef(cls);
        env->DeleteLocalRef(binaryName);
    }
    return natives;
}

// A native that the host declares and no library exports throws at its first call, from the host's thread.
TEST(HostClasses, EveryNativeMethodOfTheHostIsExported) {
    // Declared before the VM and so destroyed after it: the folder still exists while the host
    // shuts down. The other cases keep the same order.
    support::TempDir data;
    support::HostJvm jvm({"--data", data.path()});
    // The libraries the host loads: the core, with the platform library under it, and the driver when driven.
    std::vector<void*> libraries;
    for (const char* path : {PIKE_CORE_LIBRARY, PIKE_PLATFORM_LIBRARY, PIKE_DRIVER_LIBRARY}) {
        // RTLD_LOCAL keeps the symbols out of the global scope, so the search below asks each
        // handle in turn. RTLD_LAZY puts off binding functions until they are called.
        void* handle = ::dlopen(path, RTLD_LAZY | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << path << ": " << ::dlerror();
        libraries.push_back(handle);
    }
    const auto natives = hostNatives(jvm.env());
    // Without a lower bound an empty list would skip the loop and pass with nothing checked.
    EXPECT_GT(natives.size(), 20u);
    bool sawUpgrade = false;
    for (const auto& [cls, method] : natives) {
        const std::string symbol = exportName(cls, method);
        // A known native with a known export name. Seeing it shows that the jar scan reached the
        // class and that the escaping gives the expected spelling, which a bare count would not.
        sawUpgrade = sawUpgrade || symbol == "Java_com_quorvane_stelbrook_UpgradeGameLevel_passGameLevel";
        bool found = false;
        // One library is enough. EXPECT keeps going after a miss, so a single run names every
        // native that lacks an export.
        for (void* library : libraries) found = found || ::dlsym(library, symbol.c_str()) != nullptr;
        EXPECT_TRUE(found) << cls << "." << method << " has no export " << symbol;
    }
    EXPECT_TRUE(sawUpgrade);
}

// The host calls the level upgrade from its own thread; the counts change only when the engine thread runs its tasks.
TEST(HostClasses, PassGameLevelFromTheHostWaitsForTheEngineThread) {
    support::TempDir data;
    support::HostJvm jvm({"--data", data.path()});
    // The host's own loader takes the core, as the app's start does, so the class's native is the core's.
    JNIEnv* env = jvm.env();
    jclass main = env->FindClass("org/hollowpike/host/Main");
    // `load` returns null on success and otherwise the reason as text, which the assertion prints.
    // The class's native has to be bound before passGameLevel is called further down.
    auto loadError = static_cast<jstring>(env->CallStaticObjectMethod(
        main, env->GetStaticMethodID(main, "load", "(Ljava/lang/String;)Ljava/lang/String;"),
        jvm.string(PIKE_CORE_LIBRARY)));
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_EQ(loadError, nullptr) << engine::Jni::toString(env, loadError);
    engine::KeyValueStore& store = engine::KeyValueStore::instance();
    // Both counts start from the same known value, whatever earlier cases left in the store. The 3
    // is then told apart from the 12 passed in and from the fallback 0 of getInt.
    store.setInt("TagOldFinished", 3);
    store.setInt("TagCurHurdle", 3);

    // Another thread is the engine thread, busy until told to run its tasks.
    std::promise<void> drain;
    // Two promises fix the order of the threads. `marked` tells the test that the other thread has
    // become the engine thread; without that wait the call could run too early. `drain` holds that
    // thread back, so queued tasks cannot run before the test has looked at the counts.
    std::promise<void> marked;
    std::thread engineThread([&] {
        engine::markEngineThread();
        marked.set_value();
        drain.get_future().wait();
        engine::drainEngineThread();
    });
    marked.get_future().wait();
    // Made from the test's thread, which is no longer the engine thread, so the change is queued.
    // Both counts still read 3 right after the call returns.
    jvm.callVoid("com/quorvane/stelbrook/UpgradeGameLevel", "passGameLevel", "(I)V", 12);
    EXPECT_EQ(store.getInt("TagOldFinished", 0), 3);
    EXPECT_EQ(store.getInt("TagCurHurdle", 0), 3);
    drain.set_value();
    // Waits until drainEngineThread has returned. Reading the store straight after set_value could
    // still find the old counts.
    engineThread.join();
    EXPECT_EQ(store.getInt("TagOldFinished", 0), 12);
    EXPECT_EQ(store.getInt("TagCurHurdle", 0), 12);
    // Later cases run their engine tasks on the test's own thread.
    engine::markEngineThread();
}

// Walks the table with the core's own lookup function, so a method passes only if the core itself
// would find it. Failures do not stop the loop, and one run lists every missing or changed method.
TEST(HostClasses, EveryMethodTheCoreCallsIsThereWithItsSignature) {
    support::TempDir data;
    support::HostJvm jvm({"--data", data.path()});
    for (const auto& m : kHostMethods) {
        engine::JniMethodInfo info;
        EXPECT_TRUE(engine::Jni::getStaticMethodInfo(info, m.cls, m.method, m.signature))
            << m.cls << "." << m.method << m.signature;
    }
    // Besides methods, a static field is read by name and type. The class and the field id are
    // asserted first, because passing a null id on to JNI is not allowed.
    jclass ads = engine::Jni::findClass("com/tovalin/ad/AdsConstant");
    ASSERT_NE(ads, nullptr);
    jfieldID field = jvm.env()->GetStaticFieldID(ads, "PrivacyPolicyUrl", "Ljava/lang/String;");
    ASSERT_NE(field, nullptr);
    auto url = static_cast<jstring>(jvm.env()->GetStaticObjectField(ads, field));
    EXPECT_EQ(engine::Jni::toString(jvm.env(), url), "https://example.org/hollow-pike/privacy");
    // The context hands out the loader that finds the app's classes, as a phone's does, by path or binary name.
    JNIEnv* env = jvm.env();
    jclass contextClass = env->FindClass("android/content/Context");
    ASSERT_NE(contextClass, nullptr);
    // Goes through Context.getClassLoader() instead of FindClass, which on a thread started from
    // native code may search a different loader.
    jobject loader = env->CallObjectMethod(
        jvm.context(), env->GetMethodID(contextClass, "getClassLoader", "()Ljava/lang/ClassLoader;"));
    ASSERT_FALSE(env->ExceptionCheck());
    jmethodID loadClass =
        env->GetMethodID(env->FindClass("java/lang/ClassLoader"), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // One name has slashes and the other dots. A standard Java class loader accepts only the
    // dotted form, so the first passes only if the loader handed out here takes the slashes as
    // well.
    for (const char* name : {"com/tovalin/common/net/KRUHttpURLConnection", "com.tovalin.game.UserGameHelper"}) {
        EXPECT_NE(env->CallObjectMethod(loader, loadClass, jvm.string(name)), nullptr) << name;
        EXPECT_FALSE(env->ExceptionCheck()) << name;
        // A class that was not found leaves an exception pending, which would spoil the lookup of
        // the next name.
        env->ExceptionClear();
    }
}

// Starts the host with a data folder and no config file, so the answers are its built-in ones. The
// next case asks several of the same questions with a config file in place.
TEST(HostClasses, DefaultsAnswerAsADesktopWithoutStoreOrAdNetwork) {
    support::TempDir data;
    support::HostJvm jvm({"--data", data.path()});
    EXPECT_EQ(jvm.callString("com/tovalin/common/UserApp", "getAppVerType", "()Ljava/lang/String;"), "HIDDEN_COMMENT0");
    EXPECT_EQ(jvm.callString("com/tovalin/common/BaseActivityHelper", "getOnlineConfigParams",
                             "(Ljava/lang/String;)Ljava/lang/String;", jvm.string("ShareUrl")),
              "https://example.org/hollow-pike");
    // A parameter without a value comes back as "<null>", which keeps it apart from an empty
    // string. With `host.param.interadtimes = 2` in the config file the same call gives "2".
    EXPECT_EQ(jvm.callString("com/tovalin/common/BaseActivityHelper", "getOnlineConfigParams",
                             "(Ljava/lang/String;)Ljava/lang/String;", jvm.string("interadtimes")),
              "<null>");
    EXPECT_FALSE(jvm.callBoolean("com/tovalin/ad/AdsManager", "isShowVideoStatic", "()Z"));
    EXPECT_FALSE(jvm.callBoolean("com/tovalin/ad/AdsManager", "isVideoReadyStatic", "()Z"));
    EXPECT_FALSE(jvm.callBoolean("com/tovalin/game/GameActHelper", "isShowFeedback", "()Z"));
    EXPECT_EQ(jvm.callInt("com/tovalin/game/GameActHelper", "getShareMode", "()I"), 0);
    EXPECT_EQ(jvm.callString("com/tovalin/common/BaseActivityHelper", "getNetworkTypeStatic", "()Ljava/lang/String;"),
              "wifi");
    // A device id stays the same from one call (and start) to the next.
    const std::string id =
        jvm.callString("com/tovalin/common/UserApp", "getDeviceId", "(Z)Ljava/lang/String;", JNI_FALSE);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(jvm.callString("com/tovalin/common/UserApp", "getDeviceId", "(Z)Ljava/lang/String;", JNI_FALSE), id);

    // The host logs the calls made to it as JSON, with strings quoted and booleans bare. Taking
    // the log also empties it, so the second take, with no host call between, gives an empty
    // array.
    const std::string calls = jvm.takeCalls();
    EXPECT_NE(calls.find(R"({"method":"getOnlineConfigParams","args":["ShareUrl"]})"), std::string::npos) << calls;
    EXPECT_NE(calls.find(R"({"method":"getDeviceId","args":[false]})"), std::string::npos) << calls;
    EXPECT_EQ(jvm.takeCalls(), "[]");
}

TEST(HostClasses, ConfiguredAnswersAndAVideoThatEndsAtOnceFromTheHostThread) {
    support::TempDir data;
    const std::string config = data.file("run.conf");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the VM starts and reads it.
    std::ofstream(config) << "host.video = on\nhost.share_mode = 1\nhost.channel = google\n"
                             "host.param.interadtimes = 2\nhost.version_type = HIDDEN_MORE_GAME\n";
    // The data folder is a subfolder here, so the config file lies beside it and not among the
    // host's own files.
    support::HostJvm jvm({"--data", data.file("data"), "--config", config});
    // Has to come before showVideoStatic: the video ends at once, and its callback needs a bound
    // native by then.
    registerCallbacks(jvm.env());
    EXPECT_TRUE(jvm.callBoolean("com/tovalin/ad/AdsManager", "isShowVideoStatic", "()Z"));
    EXPECT_EQ(jvm.callInt("com/tovalin/game/GameActHelper", "getShareMode", "()I"), 1);
    EXPECT_EQ(jvm.callString("com/tovalin/common/UserApp", "getAppChannelStatic", "()Ljava/lang/String;"), "google");
    EXPECT_EQ(jvm.callString("com/tovalin/common/UserApp", "getAppVerType", "()Ljava/lang/String;"),
              "HIDDEN_MORE_GAME");
    EXPECT_EQ(jvm.callString("com/tovalin/common/BaseActivityHelper", "getOnlineConfigParams",
                             "(Ljava/lang/String;)Ljava/lang/String;", jvm.string("interadtimes")),
              "2");

    jvm.callVoid("com/tovalin/ad/AdsManager", "showVideoStatic", "(I)V", 1);
    // The callback comes from another thread, so it may not have arrived when the call returns.
    // ASSERT stops the case on a timeout, since reading calls[0] from an empty vector is
    // undefined.
    ASSERT_TRUE(callbacks.waitFor(1));
    // `waitFor` has released the lock, so it is taken again for the reads. It is declared after
    // `jvm` and therefore let go before the VM shuts down.
    std::lock_guard lock(callbacks.mutex);
    EXPECT_EQ(callbacks.calls[0], "afterVideo 1");
    EXPECT_EQ(callbacks.lastThread, "host");
}

TEST(HostClasses, GalleryCopiesAndSharesLandInTheDataFolderAndSucceed) {
    support::TempDir data;
    support::HostJvm jvm({"--data", data.path()});
    registerCallbacks(jvm.env());
    const std::string picture = data.file("work_1.png");
    std::ofstream(picture) << "PNG bytes";

    // Nothing is waited for here: the copy has to be complete when the call returns. It keeps the
    // source's file name inside the gallery folder.
    jvm.callVoid("com/tovalin/game/GameActHelper", "copy2SystemDCIM", "(Ljava/lang/String;)V", jvm.string(picture));
    EXPECT_EQ(readFile(data.path() / "gallery" / "work_1.png"), "PNG bytes");
    // The path ends in a slash, so a file name can be appended to it directly.
    EXPECT_EQ(jvm.callString("com/tovalin/vusk/GameAct", "getSystemPicturePath", "()Ljava/lang/String;"),
              (data.path() / "gallery").string() + "/");

    // The host's own share screen: the text goes to the outbox and the core hears a success from the host thread.
    jvm.callVoid("com/tovalin/game/GameActHelper", "shareApp", "(Ljava/lang/String;)V", jvm.string("Come and paint"));
    ASSERT_TRUE(callbacks.waitFor(1));
    {
        // The scope ends the lock before the rest of the case, so later callbacks can still be
        // recorded.
        std::lock_guard lock(callbacks.mutex);
        EXPECT_EQ(callbacks.calls[0], "afterShare 0");
        EXPECT_EQ(callbacks.lastThread, "host");
    }
    // Hearing the callback is the only wait, so the text has to be in the outbox before the host
    // reports success.
    auto outbox = filesIn(data.path() / "outbox");
    ASSERT_EQ(outbox.size(), 1u);
    EXPECT_EQ(readFile(outbox[0]), "Come and paint");

    // The share kit hands its dictionary over as JSON; the result comes back on the engine thread.
    static std::vector<std::pair<int, int>> results;
    // The list is static so that the callback below can reach it without a capture, which would
    // stop the lambda from converting to a plain function pointer. Being static, it also outlives
    // the case and has to be emptied for a repeated run.
    results.clear();
    // The test's thread takes the engine role, so the drain below runs the queued result right
    // here and no waiting is needed.
    engine::markEngineThread();
    sharekit::ShareKit::shareContent(
        22, {{"title", "My picture"}, {"content", "My picture"}, {"image", picture}, {"type", "2"}},
        [](int, sharekit::ResponseState state, int platform, const sharekit::Dictionary*) {
            results.emplace_back(state, platform);
        });
    EXPECT_TRUE(results.empty()) << "the result waits for the engine thread";
    engine::drainEngineThread();
    // Exactly one result: a second delivery would fail as much as none. The size is asserted
    // before the element is read.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::make_pair(int(sharekit::Success), 22));
    outbox = filesIn(data.path() / "outbox");
    // `filesIn` sorts by path, so the indexes below depend on the file names: the first share
    // stays at 0, the picture follows at 1 and its text at 2.
    ASSERT_EQ(outbox.size(), 3u);  // the first share, and the kit's text with its picture
    EXPECT_EQ(readFile(outbox[1]), "PNG bytes");
    EXPECT_EQ(readFile(outbox[2]), "My picture");
    const std::string calls = jvm.takeCalls();
    // Only the start of the entry is compared, up to the brace that opens the dictionary. The
    // order of the keys inside is left open.
    EXPECT_NE(calls.find(R"("method":"shareContent","args":[22,{)"), std::string::npos) << calls;
}

// One HTTP exchange on a loopback port: reads the request, answers `reply`, and keeps what it was asked.
class OneShotServer {
public:
    // The socket is already listening when the constructor returns, so a client may connect before
    // the thread reaches accept; the system queues it. Port 0 lets the system pick a free port,
    // which boundPort then reads back. The thread starts last because it uses the socket and the
    // reply.
    explicit OneShotServer(std::string reply) : _reply(std::move(reply)) {
        _socket = support::listenOn("127.0.0.1", 0, 1);
        _port = support::boundPort(_socket);
        _thread = std::thread([this] {
            const int client = ::accept(_socket, nullptr, nullptr);
            char buffer[4096];
            // A request may arrive in several pieces, so the search runs over all the text
            // gathered so far. It stops at the blank line that ends the headers; a body after it
            // is not waited for. End of input or a read error also ends the loop, and the reply is
            // still sent.
            while (_request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = ::read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                _request.append(buffer, static_cast<size_t>(n));
            }
            ::write(client, _reply.data(), _reply.size());
            ::close(client);
        });
    }
    ~OneShotServer() {
        // Joining before closing keeps the socket valid while the thread uses it. The join also
        // means that every server needs one client: until somebody connects, the thread sits in
        // accept and the destructor waits with it.
        _thread.join();
        ::close(_socket);
    }
    int port() const { return _port; }
    // Filled by the server's thread before it writes the reply. Read it only after the reply has
    // come back; until then the text may still be growing.
    const std::string& request() const { return _request; }

private:
    std::string _reply;
    std::string _request;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
};

TEST(HostClasses, HttpConnectionTakesTheCoresCallsInOrderAndHandsBackAnErrorPage) {
    support::TempDir data;
    support::HostJvm jvm({"--data", data.path()});
    JNIEnv* env = jvm.env();
    const char* kru = "com/tovalin/common/net/KRUHttpURLConnection";
    // The announced length matches the seven bytes of "missing". The status is an error on purpose
    // of the test: headers, body and message all have to be readable from a 404 as well.
    OneShotServer server(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\nSet-Cookie: a=1\r\nConnection: close\r\n\r\nmissing");
    const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/config/list.txt";

    jclass c = engine::Jni::findClass(kru);
    jobject connection = env->CallStaticObjectMethod(
        c, env->GetStaticMethodID(c, "createHttpURLConnection", "(Ljava/lang/String;)Ljava/net/HttpURLConnection;"),
        jvm.string(url));
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_NE(connection, nullptr);
    // Timeouts, header and method are set before connecting. Java's HttpURLConnection refuses new
    // request headers and another method once it is connected.
    jvm.callVoid(kru, "setReadAndConnectTimeout", "(Ljava/net/HttpURLConnection;II)V", connection, 5000, 3000);
    jvm.callVoid(kru, "addRequestHeader", "(Ljava/net/HttpURLConnection;Ljava/lang/String;Ljava/lang/String;)V",
                 connection, jvm.string("Cookie"), jvm.string("sid=7"));
    jvm.callVoid(kru, "setRequestMethod", "(Ljava/net/HttpURLConnection;Ljava/lang/String;)V", connection,
                 jvm.string("GET"));
    // 0 says only that the exchange worked, not that the server was content: the 404 shows up in
    // getResponseCode. A refused connection gives 1 in the next case.
    EXPECT_EQ(jvm.callInt(kru, "connect", "(Ljava/net/HttpURLConnection;)I", connection), 0);
    EXPECT_EQ(jvm.callInt(kru, "getResponseCode", "(Ljava/net/HttpURLConnection;)I", connection), 404);
    EXPECT_NE(jvm.callString(kru, "getResponseHeaders", "(Ljava/net/HttpURLConnection;)Ljava/lang/String;", connection)
                  .find("Content-Length: 7"),
              std::string::npos);
    // Asked for in lower case while the server sent "Set-Cookie", because HTTP header names ignore
    // case.
    EXPECT_EQ(jvm.callString(kru, "getResponseHeaderByKey",
                             "(Ljava/net/HttpURLConnection;Ljava/lang/String;)Ljava/lang/String;", connection,
                             jvm.string("set-cookie")),
              "a=1");
    EXPECT_EQ(jvm.callInt(kru, "getResponseHeaderByKeyInt", "(Ljava/net/HttpURLConnection;Ljava/lang/String;)I",
                          connection, jvm.string("Content-Length")),
              7);
    // Java's getInputStream throws for a 404 and the page has to be read from the error stream
    // instead. The body therefore arrives only if the wrapper makes that distinction.
    auto body = static_cast<jbyteArray>(env->CallStaticObjectMethod(
        c, env->GetStaticMethodID(c, "getResponseContent", "(Ljava/net/HttpURLConnection;)[B"), connection));
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_NE(body, nullptr);
    // The string is sized from the Java array first, then filled by copying. GetByteArrayRegion
    // hands out no pointer into the VM, so nothing has to be released afterwards.
    std::string text(static_cast<size_t>(env->GetArrayLength(body)), '\0');
    env->GetByteArrayRegion(body, 0, static_cast<jsize>(text.size()), reinterpret_cast<jbyte*>(text.data()));
    EXPECT_EQ(text, "missing");
    EXPECT_EQ(jvm.callString(kru, "getResponseMessage", "(Ljava/net/HttpURLConnection;)Ljava/lang/String;", connection),
              "Not Found");
    jvm.callVoid(kru, "disconnect", "(Ljava/net/HttpURLConnection;)V", connection);
    // rfind with position 0 can match only at the start, so this tests for a prefix: the request
    // line has to come first and be exact, path and version included.
    EXPECT_EQ(server.request().rfind("GET /config/list.txt HTTP/1.1\r\n", 0), 0u) << server.request();
    // The closing line break pins the whole value: "sid=70" would not match.
    EXPECT_NE(server.request().find("Cookie: sid=7\r\n"), std::string::npos) << server.request();
}

TEST(HostClasses, HttpConnectionRefusesOtherSchemesAndReportsFailedConnectsAndOversizedBodies) {
    support::TempDir data;
    support::HostJvm jvm({"--data", data.path()});
    JNIEnv* env = jvm.env();
    const char* kru = "com/tovalin/common/net/KRUHttpURLConnection";
    jclass c = engine::Jni::findClass(kru);
    jmethodID create =
        env->GetStaticMethodID(c, "createHttpURLConnection", "(Ljava/lang/String;)Ljava/net/HttpURLConnection;");
    // A scheme other than HTTP and a text that is no URL both give null with no exception left
    // pending, so the caller only has to test the result.
    EXPECT_EQ(env->CallStaticObjectMethod(c, create, jvm.string("file:///etc/passwd")), nullptr);
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(env->CallStaticObjectMethod(c, create, jvm.string("not a url")), nullptr);
    ASSERT_FALSE(env->ExceptionCheck());

    // A port that nothing listens on.
    const uint16_t closed = support::closedPort("127.0.0.1");
    // Creating the connection does not open it yet, so the object exists although nothing listens
    // on the port. The failure appears at connect, as 1, and the response code is then -1.
    jobject connection =
        env->CallStaticObjectMethod(c, create, jvm.string("http://127.0.0.1:" + std::to_string(closed) + "/"));
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(jvm.callInt(kru, "connect", "(Ljava/net/HttpURLConnection;)I", connection), 1);
    EXPECT_EQ(jvm.callInt(kru, "getResponseCode", "(Ljava/net/HttpURLConnection;)I", connection), -1);

    // A body announced above the size limit is no answer, rather than an empty one.
    OneShotServer huge("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\nConnection: close\r\n\r\n");
    // The server announces 100000000 bytes but sends none of them, so only the header can tell the
    // host that the body is too large. Connecting still answers 0, the response code turns to -1
    // and the message carries the reason.
    connection = env->CallStaticObjectMethod(
        c, create, jvm.string("http://127.0.0.1:" + std::to_string(huge.port()) + "/level-pack.zip"));
    ASSERT_FALSE(env->ExceptionCheck());
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(jvm.callInt(kru, "connect", "(Ljava/net/HttpURLConnection;)I", connection), 0);
    EXPECT_EQ(jvm.callInt(kru, "getResponseCode", "(Ljava/net/HttpURLConnection;)I", connection), -1);
    EXPECT_NE(jvm.callString(kru, "getResponseMessage", "(Ljava/net/HttpURLConnection;)Ljava/lang/String;", connection)
                  .find("larger than"),
              std::string::npos);
    jvm.callVoid(kru, "disconnect", "(Ljava/net/HttpURLConnection;)V", connection);
}

TEST(HostClasses, ABadConfigLineStopsTheStartNamingFileLineAndReason) {
    support::TempDir data;
    const std::string config = data.file("bad.conf");
    std::ofstream(config) << "score_server = 127.0.0.9\nhost.video = maybe\n";
    std::string errors;
    // Runs the host's main to its end and compares the exit status, with the error output
    // collected in `errors`. The next case expects the same status for a different cause.
    EXPECT_EQ(support::HostJvm::runMain({"--library", PIKE_PLATFORM_LIBRARY, "--config", config}, &errors), 2);
    EXPECT_NE(errors.find(config + ":2: host.video wants on or off"), std::string::npos) << errors;
}

TEST(HostClasses, AnUnwritableDataFolderStopsTheStart) {
    support::TempDir data;
    const std::string blocked = data.file("file");
    // A regular file takes the place of the parent folder, so "sub" cannot be created under it.
    // Unlike removed write permission, this also holds for a user with full rights.
    std::ofstream(blocked) << "in the way";
    std::string errors;
    EXPECT_EQ(support::HostJvm::runMain({"--library", PIKE_PLATFORM_LIBRARY, "--data", blocked + "/sub"}, &errors), 2);
    // The message shows the folder with a slash at its end, although the argument was given
    // without one.
    EXPECT_NE(errors.find("the data folder " + blocked + "/sub/ cannot be made"), std::string::npos) << errors;
}

}  // namespace
