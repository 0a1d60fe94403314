/*
 * Calls static Java methods of the host through JNI and turns their results into C++ text and
 * bools. Most calls pass a lambda to callStatic, which opens a local frame, finds the method, runs
 * the lambda and clears what Java threw; getOnlineConfigParams goes through the same steps itself
 * because it finds its class another way. Arguments travel as JavaText and returned strings
 * through takeText. Results handed out as const char* point into the set behind keepText, the one
 * piece of state that the calls share.
 */
#include "BaseHelperAndroid.h"

#include <mutex>
#include <set>

#include "base/Log.h"
#include "jni/Jni.h"

namespace tovalin::common::android {

// The engine's Java activity, whose class path belongs to the engine.
const char* const kActivityClass = "org/hollowpike/engine/EngineActivity";
const char* const kBaseHelperClass = "com/tovalin/common/BaseActivityHelper";
const char* const kUserAppClass = "com/tovalin/common/UserApp";
const char* const kAdsManagerClass = "com/tovalin/ad/AdsManager";
const char* const kCommonUtilClass = "com/tovalin/common/utils/CommonUtil";

namespace {

// Looks the method up and runs `call` with it; logs "jni:<text> true|false" when a text is given. False when the
// method is missing. A Java exception thrown by the host is described and cleared, never left pending.
// Every call runs in a local frame of its own, so that worker threads, which never return to Java, keep no
// references.
template <class Call>
bool callStatic(const char* classPath, const char* name, const char* signature, const char* logText, Call call) {
    JNIEnv* env = engine::Jni::env();
    // A failed PushLocalFrame leaves an OutOfMemoryError pending. It is cleared because most JNI
    // functions may not be called while an exception is pending.
    if (!env || env->PushLocalFrame(16) != 0) {
        if (env) engine::Jni::clearException(env);
        if (logText) ENGINE_LOG("jni:%s false", logText);
        return false;
    }
    engine::JniMethodInfo info;
    bool found = engine::Jni::getStaticMethodInfo(info, classPath, name, signature);
    if (logText) ENGINE_LOG("jni:%s %s", logText, found ? "true" : "false");
    // The result tells whether the method was found, not whether it succeeded: one that throws
    // still gives true.
    if (found) {
        call(info.env, info);
        engine::Jni::clearException(info.env);
    }
    // Frees the local references created since the push, so a lambda must copy what it needs into
    // C++ values before it returns.
    env->PopLocalFrame(nullptr);
    return found;
}

// Arguments as Java strings, deleted when the call is done; a null text goes as an empty one.
class JavaText {
public:
    JavaText(JNIEnv* env, const char* text) : _env(env), _text(engine::Jni::newString(env, text ? text : "")) {}
    ~JavaText() {
        // The string is null when the conversion gave none, and then there is nothing to release.
        if (_text) _env->DeleteLocalRef(_text);
    }
    // A copy would delete the same local reference a second time.
    JavaText(const JavaText&) = delete;
    JavaText& operator=(const JavaText&) = delete;
    // The JNI call functions are variadic and would not trigger this conversion, which is why the
    // callers write static_cast<jstring> for each argument.
    operator jstring() const { return _text; }  // NOLINT(google-explicit-constructor)

private:
    JNIEnv* _env;
    jstring _text;
};

// The text of a returned Java string, the local reference released. `present` tells null from empty.
std::string takeText(JNIEnv* env, jobject object, bool* present = nullptr) {
    // Set before the early return, so a null string reports false and an empty one true, though
    // both give an empty text.
    if (present) *present = object != nullptr;
    if (!object) return {};
    // The cast is unchecked; the method's signature must return java.lang.String. The text is
    // copied out before the reference goes.
    std::string text = engine::Jni::toString(env, static_cast<jstring>(object));
    env->DeleteLocalRef(object);
    return text;
}

// Covers three argument shapes: a null Context, one boolean, or nothing. A `boolArg` of -1 means
// none, and `withContext` wins if both are given. The shape must agree with `signature`, since JNI
// does not check variadic arguments against it.
std::string callText(const char* classPath, const char* name, const char* signature, const char* logText,
                     bool* present, bool withContext = false, int boolArg = -1) {
    std::string result;
    // Preset for the case where the method is not found and the lambda never runs.
    if (present) *present = false;
    callStatic(classPath, name, signature, logText, [&](JNIEnv* env, engine::JniMethodInfo& info) {
        jobject value;
        if (withContext) {
            // The cast gives the variadic call an argument of pointer type for the Context.
            value = env->CallStaticObjectMethod(info.classID, info.methodID, static_cast<jobject>(nullptr));
        } else if (boolArg >= 0) {
            value = env->CallStaticObjectMethod(info.classID, info.methodID, static_cast<jboolean>(boolArg));
        } else {
            value = env->CallStaticObjectMethod(info.classID, info.methodID);
        }
        // After a throw the returned value means nothing, and the exception has to be gone before
        // takeText makes further JNI calls.
        if (engine::Jni::clearException(env)) value = nullptr;
        result = takeText(env, value, present);
    });
    return result;
}

void callWithText(const char* classPath, const char* name, const char* logText, const char* text) {
    callStatic(classPath, name, "(Ljava/lang/String;)V", logText, [&](JNIEnv* env, engine::JniMethodInfo& info) {
        // If the Java method throws, `arg` is destroyed with the exception still pending.
        // DeleteLocalRef is one of the few JNI functions allowed in that state; callStatic clears
        // the exception afterwards.
        JavaText arg(env, text);
        env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(arg));
    });
}

}  // namespace

// Elements of a std::set do not move when others are inserted, so earlier pointers stay valid. The
// set is allocated and not deleted, which keeps them valid during static destruction too. Each
// distinct text adds memory for good, so this suits values from a small range. The lock lets
// several threads share the set.
const char* keepText(const std::string& text) {
    static std::mutex lock;
    static auto* kept = new std::set<std::string>;
    std::lock_guard hold(lock);
    return kept->insert(text).first->c_str();
}

bool initGame() {
    return callStatic(kActivityClass, "initGame", "()V", nullptr, [](JNIEnv* env, engine::JniMethodInfo& info) {
        env->CallStaticVoidMethod(info.classID, info.methodID);
    });
}

void onEvent(const char* id) {
    callWithText(kBaseHelperClass, "onEvent", "onEvent(const char* event_id)", id);
}

// Java picks among its onEvent overloads by the signature string, so signature and argument list
// must change together; the log text has no part in it. A null label arrives in Java as "".
void onEvent(const char* id, const char* label) {
    callStatic(kBaseHelperClass, "onEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
               "onEvent(const char* event_id,const char* label)", [&](JNIEnv* env, engine::JniMethodInfo& info) {
                   JavaText a(env, id), b(env, label);
                   env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(a),
                                             static_cast<jstring>(b));
               });
}

// A literal 0 as second argument selects this overload, while nullptr selects the one with a
// label.
void onEvent(const char* id, int n) {
    callStatic(kBaseHelperClass, "onEvent", "(Ljava/lang/String;I)V", "onEvent(const char* event_id, int n)",
               [&](JNIEnv* env, engine::JniMethodInfo& info) {
                   JavaText a(env, id);
                   env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(a), jint(n));
               });
}

void onEvent(const char* id, const char* label, int n) {
    callStatic(kBaseHelperClass, "onEvent", "(Ljava/lang/String;Ljava/lang/String;I)V",
               "onEvent(const char* event_id,const char* label, int n)",
               [&](JNIEnv* env, engine::JniMethodInfo& info) {
                   JavaText a(env, id), b(env, label);
                   env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(a),
                                             static_cast<jstring>(b), jint(n));
               });
}

void onEventDuration(const char* id, int duration) {
    callStatic(kBaseHelperClass, "onEventDuration", "(Ljava/lang/String;I)V",
               "onEventDuration(const char* event_id, int n)", [&](JNIEnv* env, engine::JniMethodInfo& info) {
                   JavaText a(env, id);
                   env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(a), jint(duration));
               });
}

// The label comes before the duration here, in the signature and in the call.
void onEventDuration(const char* id, const char* label, int duration) {
    callStatic(kBaseHelperClass, "onEventDuration", "(Ljava/lang/String;Ljava/lang/String;I)V",
               "onEventDuration(const char* event_id,const char* label, int n)",
               [&](JNIEnv* env, engine::JniMethodInfo& info) {
                   JavaText a(env, id), b(env, label);
                   env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(a),
                                             static_cast<jstring>(b), jint(duration));
               });
}

void onPageStart(const char* page) {
    callWithText(kBaseHelperClass, "onPageStart", "onPageStart(const char* page_id)", page);
}

void onPageEnd(const char* page) {
    callWithText(kBaseHelperClass, "onPageEnd", "onPageEnd(const char* page_id)", page);
}

void onLevelStart(const char* level) {
    callWithText(kBaseHelperClass, "onLevelStart", "onLevelStart(const char* level_id)", level);
}

void onLevelFail(const char* level) {
    callWithText(kBaseHelperClass, "onLevelFail", "onLevelFail(const char* level_id)", level);
}

void onLevelFinish(const char* level) {
    callWithText(kBaseHelperClass, "onLevelFinish", "onLevelFinish(const char* level_id)", level);
}

// "ID" in the signature is two parameters, an int and then a double, so `number` must be passed
// before `price`.
void onBuyItem(const char* item, int number, double price) {
    callStatic(kBaseHelperClass, "onBuyItem", "(Ljava/lang/String;ID)V",
               "onBuyItem(const char* item_id, int number, double price)",
               [&](JNIEnv* env, engine::JniMethodInfo& info) {
                   JavaText a(env, item);
                   env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(a), jint(number),
                                             jdouble(price));
               });
}

const char* getOnlineConfigParams(const char* key) {
    JNIEnv* env = engine::Jni::env();
    // From here on each way out has to pop the frame.
    if (!env || env->PushLocalFrame(16) != 0) return nullptr;
    // Found by its path directly, as the host loads this class with the system's loader.
    jclass helper = env->FindClass(kBaseHelperClass);
    if (!helper) {
        engine::Jni::clearException(env);
        env->PopLocalFrame(nullptr);
        return nullptr;
    }
    // A failed lookup returns null with a NoSuchMethodError pending, which the branch below
    // clears.
    jmethodID method =
        env->GetStaticMethodID(helper, "getOnlineConfigParams", "(Ljava/lang/String;)Ljava/lang/String;");
    const char* result = nullptr;
    if (!method) {
        engine::Jni::clearException(env);
    } else {
        JavaText arg(env, key);
        jobject value = env->CallStaticObjectMethod(helper, method, static_cast<jstring>(arg));
        if (engine::Jni::clearException(env)) value = nullptr;
        bool present = false;
        std::string text = takeText(env, value, &present);
        // Null from Java stays null, whereas an empty value becomes a kept "". The log line below
        // prints both as nothing.
        if (present) result = keepText(text);
        ENGINE_LOG("%s=%s %s %d ", key ? key : "", result ? result : "", "Common/Android/BaseHelperAndroid",
                   __LINE__);
    }
    // `result` outlives the frame because it points to the kept C++ copy and not into a Java
    // string.
    env->PopLocalFrame(nullptr);
    return result;
}

// The Context goes to Java as null. The result is null if the method is not found, throws or
// returns null, so test it before use.
const char* getAppPkgName() {
    bool present = false;
    std::string text = callText(kUserAppClass, "getAppPkgName", "(Landroid/content/Context;)Ljava/lang/String;",
                                "getAppPkgName()", &present, true);
    return present ? keepText(text) : nullptr;
}

const char* getAppVersion() {
    bool present = false;
    std::string text = callText(kUserAppClass, "getVersionName", "(Landroid/content/Context;)Ljava/lang/String;",
                                "getAppVersion()", &present, true);
    return present ? keepText(text) : nullptr;
}

const char* getAppChannel() {
    bool present = false;
    std::string text =
        callText(kUserAppClass, "getAppChannelStatic", "()Ljava/lang/String;", "getAppChannelStatic()", &present);
    return present ? keepText(text) : nullptr;
}

// The trailing 0 is `boolArg`, so Java receives false. With no `present` asked for, a failure and
// an empty id look the same.
std::string getDevId() {
    return callText(kUserAppClass, "getDeviceId", "(Z)Ljava/lang/String;", "getDeviceId()", nullptr, false, 0);
}

std::string getAppVerType() {
    return callText(kUserAppClass, "getAppVerType", "()Ljava/lang/String;", "getAppVerType()", nullptr);
}

void showToast(const char* text) {
    callWithText(kActivityClass, "showHintStatic", "showHintStatic", text);
}

void showDialog(const char* title, const char* text) {
    callStatic(kActivityClass, "showDialogStatic", "(Ljava/lang/String;Ljava/lang/String;)V", "showDialogStatic",
               [&](JNIEnv* env, engine::JniMethodInfo& info) {
                   JavaText a(env, title), b(env, text);
                   env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jstring>(a),
                                             static_cast<jstring>(b));
               });
}

namespace {

// Drops the outcome, unlike callVoid below; a method that is not found shows up in the log only,
// and only if a log text is given.
void callPlain(const char* classPath, const char* name, const char* logText) {
    callStatic(classPath, name, "()V", logText, [](JNIEnv* env, engine::JniMethodInfo& info) {
        env->CallStaticVoidMethod(info.classID, info.methodID);
    });
}

}  // namespace

void showFeedback() {
    callPlain(kActivityClass, "showFeedback", "showFeedback()");
}

void showComment() {
    callPlain(kActivityClass, "showCommentForResult", "showCommentForResult()");
}

void showExitGame() {
    callPlain(kActivityClass, "showExitGameStatic", "showExitGameStatic()");
}

// The null stands for the Context, the first parameter of the signature; the address follows as
// the second.
void openUrl(const char* url) {
    callStatic(kBaseHelperClass, "gotoUrl", "(Landroid/content/Context;Ljava/lang/String;)V",
               "gotoUrl(const char* url)", [&](JNIEnv* env, engine::JniMethodInfo& info) {
                   JavaText a(env, url);
                   env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jobject>(nullptr),
                                             static_cast<jstring>(a));
               });
}

std::string getNetworkType() {
    return callText(kBaseHelperClass, "getNetworkTypeStatic", "()Ljava/lang/String;", "getNetworkTypeStatic()",
                    nullptr);
}

std::string createGUID() {
    return callText(kCommonUtilClass, "createGUID", "()Ljava/lang/String;", "createGUID()", nullptr);
}

// The null log text keeps this call out of the log, even when the method is not found.
void logClickCallback() {
    callPlain(kAdsManagerClass, "openPubLogoUrl", nullptr);
}

// True also when the Java method threw, as callStatic reports the lookup alone.
bool callVoid(const char* classPath, const char* name) {
    return callStatic(classPath, name, "()V", nullptr, [](JNIEnv* env, engine::JniMethodInfo& info) {
        env->CallStaticVoidMethod(info.classID, info.methodID);
    });
}

bool callVoidInt(const char* classPath, const char* name, int value) {
    return callStatic(classPath, name, "(I)V", nullptr, [&](JNIEnv* env, engine::JniMethodInfo& info) {
        env->CallStaticVoidMethod(info.classID, info.methodID, jint(value));
    });
}

// `fallback` is the answer when there is no JNI environment or frame, when the method is not found
// and when it throws. With a fallback of true, a Java method that returns false still gives false.
bool callBool(const char* classPath, const char* name, bool fallback) {
    bool result = fallback;
    callStatic(classPath, name, "()Z", nullptr, [&](JNIEnv* env, engine::JniMethodInfo& info) {
        jboolean value = env->CallStaticBooleanMethod(info.classID, info.methodID);
        // The exception is checked first because the returned value has no meaning after a throw.
        result = engine::Jni::clearException(env) ? fallback : value == JNI_TRUE;
    });
    return result;
}

}  // namespace tovalin::common::android
