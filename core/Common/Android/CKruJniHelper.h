#pragma once

#include <jni.h>

#include <string>

struct KruJniMethodInfo_ {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

/// The SDK's own JNI helper, used by the HTTP client. It keeps the VM, attaches a thread on its first request for an
/// environment and detaches it when the thread ends, and finds host classes through the host's class loader.
class CKruJniHelper {
public:
    /// Once, from `JNI_OnLoad`.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    /// This thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv* getEnv();
    /// Keeps the class loader of the host's context. 1, or 0 when a step failed.
    static int setClassLoaderFrom(jobject context);
    /// Finds a static method through the class loader; `info.classID` is a local reference the caller deletes.
    static bool getStaticMethodInfo(KruJniMethodInfo_& info, const char* classPath, const char* name,
                                    const char* signature);
    static bool getMethodInfo(KruJniMethodInfo_& info, const char* classPath, const char* name,
                              const char* signature);
    /// As `getMethodInfo`, with the environment's own class lookup (before the class loader is known).
    static bool getMethodInfo_DefaultClassLoader(KruJniMethodInfo_& info, const char* classPath, const char* name,
                                                 const char* signature);
    /// UTF-8 copy of a Java string; empty for null.
    static std::string jstring2string(jstring text);

private:
    static JNIEnv* cacheEnv(JavaVM* vm);
};
