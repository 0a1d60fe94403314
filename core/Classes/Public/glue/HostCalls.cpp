/*
 * Calls static Java methods of the host over JNI for the rest of the glue code. A wrapper resolves
 * its method through `find`, makes the typed call, frees the string references it created and
 * finishes with `done`. A failed lookup comes back as an empty optional or false, which leaves the
 * choice of a default to the caller. `stringField` reads a field instead and so works on the JNI
 * environment directly.
 */
#include "glue/HostCalls.h"

#include "base/Log.h"
#include "jni/Jni.h"

namespace ns_common::host {

namespace {

// Looks the method up and logs the outcome the way the host's support tools expect.
bool find(engine::JniMethodInfo& info, const char* className, const char* method, const char* signature,
          const char* logName) {
    bool found = engine::Jni::getStaticMethodInfo(info, className, method, signature);
    if (logName) ENGINE_LOG("jni:%s %s", logName, found ? "true" : "false");
    return found;
}

// Classes stay cached by the engine's helper; only a pending exception is ours to clear.
void done(engine::JniMethodInfo& info) {
    // A Java exception left pending would make most later JNI calls on this thread illegal.
    // Clearing it also means that the caller can't tell a method that threw from one that
    // returned.
    engine::Jni::clearException(info.env);
}

}  // namespace

std::optional<bool> callBool(const char* className, const char* method, const char* logName) {
    engine::JniMethodInfo info;
    // The signature is part of the lookup: a Java method of the same name that returns an int
    // doesn't match "()Z" and counts as missing.
    if (!find(info, className, method, "()Z", logName)) return std::nullopt;
    bool value = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    done(info);
    return value;
}

std::optional<int> callInt(const char* className, const char* method, const char* logName) {
    engine::JniMethodInfo info;
    if (!find(info, className, method, "()I", logName)) return std::nullopt;
    int value = info.env->CallStaticIntMethod(info.classID, info.methodID);
    done(info);
    return value;
}

std::optional<std::string> callString(const char* className, const char* method, const char* logName) {
    engine::JniMethodInfo info;
    if (!find(info, className, method, "()Ljava/lang/String;", logName)) return std::nullopt;
    auto text = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    std::optional<std::string> value;
    // A Java null leaves `value` unset, so an empty optional stands for a missing method as well
    // as for a null result.
    if (text) {
        value = engine::Jni::toString(info.env, text);
        // Local references otherwise live until control returns to Java, which can be long for a
        // native loop, and their table is limited.
        info.env->DeleteLocalRef(text);
    }
    done(info);
    return value;
}

// True says only that the method was found and called, not that the host carried out the request.
bool callWithText(const char* className, const char* method, const char* text) {
    engine::JniMethodInfo info;
    if (!find(info, className, method, "(Ljava/lang/String;)V", nullptr)) return false;
    jstring argument = engine::Jni::newString(info.env, text ? text : "");
    info.env->CallStaticVoidMethod(info.classID, info.methodID, argument);
    info.env->DeleteLocalRef(argument);
    done(info);
    return true;
}

// The caller supplies the signature, but the call below is fixed: it must describe a static method
// with one int parameter and no result, such as "(I)V".
bool callWithInt(const char* className, const char* method, const char* signature, int value) {
    engine::JniMethodInfo info;
    if (!find(info, className, method, signature, nullptr)) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(value));
    done(info);
    return true;
}

bool callWithTextAndBool(const char* className, const char* method, const char* text, bool flag) {
    engine::JniMethodInfo info;
    if (!find(info, className, method, "(Ljava/lang/String;Z)V", nullptr)) return false;
    jstring argument = engine::Jni::newString(info.env, text ? text : "");
    info.env->CallStaticVoidMethod(info.classID, info.methodID, argument, static_cast<jboolean>(flag));
    info.env->DeleteLocalRef(argument);
    done(info);
    return true;
}

bool callVoid(const char* className, const char* method, const char* logName) {
    engine::JniMethodInfo info;
    if (!find(info, className, method, "()V", logName)) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    done(info);
    return true;
}

std::string stringField(const char* className, const char* field) {
    JNIEnv* env = engine::Jni::env();
    if (!env) return "";
    jclass type = engine::Jni::findClass(className);
    if (!type) return "";
    std::string value;
    jfieldID id = env->GetStaticFieldID(type, field, "Ljava/lang/String;");
    // A missing field gives a null id and leaves a NoSuchFieldError pending, so this path must
    // still reach the clearing call at the end.
    if (id) {
        auto text = static_cast<jstring>(env->GetStaticObjectField(type, id));
        if (text) {
            value = engine::Jni::toString(env, text);
            env->DeleteLocalRef(text);
        }
    }
    engine::Jni::clearException(env);
    return value;
}

}  // namespace ns_common::host
