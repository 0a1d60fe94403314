#pragma once

#include <jni.h>

#include <string>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

struct JniFieldInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jfieldID fieldID = nullptr;
};

/// The engine's JNI helper: the VM, the app's class loader, and static-method lookups. Any thread; a thread that
/// is not attached is attached on first use and detached when it ends.
class Jni {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* javaVM();
    /// Caches the class loader of `context` (the host's context object), so that worker threads find app classes.
    static void setClassLoaderFrom(jobject context);
    /// The calling thread's environment, attaching it when needed. Null without a VM.
    static JNIEnv* env();
    /// A global reference to the class at `path` ("com/example/Name"), through the app's class loader. Null if absent.
    static jclass findClass(const char* path);
    /// Looks up a static method. False, with a pending exception cleared, when the class or method is absent.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* method,
                                    const char* signature);
    /// Looks up a static field, likewise.
    static bool getStaticFieldInfo(JniFieldInfo& info, const char* className, const char* field, const char* signature);
    /// A Java string to UTF-8, and back. Text that is not valid UTF-8 is passed with its bad bytes replaced.
    static std::string toString(JNIEnv* env, jstring text);
    static jstring newString(JNIEnv* env, const std::string& text);
    /// True, after describing and clearing it, when an exception was pending.
    static bool clearException(JNIEnv* env);
};

}  // namespace engine
