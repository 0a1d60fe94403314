#include "CKruJniHelper.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "AndroidLog.h"
#include "jni/Jni.h"

namespace {

constexpr const char* kTag = "KruJniHelper";

// Read by every thread that this helper attached, as it ends.
std::atomic<JavaVM*> _psJavaVM{nullptr};
// The host sets the loader again when it hands a new context, while workers may be finding classes through it.
std::mutex loaderLock;
jobject classloader = nullptr;
jmethodID loadclassMethod_methodID = nullptr;
pthread_key_t attachedKey;
// The environment of this thread, whether it was attached here or by someone else.
thread_local JNIEnv* threadEnv = nullptr;

// Runs when a thread that this helper attached ends.
void _KruDetachCurrentThread(void*) {
    if (JavaVM* vm = _psJavaVM) vm->DetachCurrentThread();
}

void clearPending(JNIEnv* env) {
    if (env->ExceptionCheck()) env->ExceptionClear();
}

jclass _KruGetClassID(JNIEnv* env, const char* path) {
    // A reference of this call's own keeps the loader alive should a new one replace it meanwhile.
    jobject loader = nullptr;
    jmethodID loadClass = nullptr;
    {
        std::lock_guard<std::mutex> lock(loaderLock);
        if (classloader && loadclassMethod_methodID) {
            loader = env->NewLocalRef(classloader);
            loadClass = loadclassMethod_methodID;
        }
    }
    if (!loader) return nullptr;
    // The loader takes binary names: dots, not the slashes of a class path.
    std::string binary = path;
    std::replace(binary.begin(), binary.end(), '/', '.');
    jstring name = engine::Jni::newString(env, binary);
    if (!name) {
        clearPending(env);
        env->DeleteLocalRef(loader);
        return nullptr;
    }
    auto found = static_cast<jclass>(env->CallObjectMethod(loader, loadClass, name));
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(loader);
    if (!found || env->ExceptionCheck()) {
        clearPending(env);
        android::logPrint(android::LogPriority::Error, kTag, "Classloader failed to find class of %s", path);
        return nullptr;
    }
    return found;
}

template <class Lookup>
bool lookUp(KruJniMethodInfo_& info, const char* classPath, const char* name, const char* signature, bool isStatic,
            Lookup findClass) {
    if (!classPath || !name || !signature) return false;
    JNIEnv* env = CKruJniHelper::getEnv();
    if (!env) {
        android::logPrint(android::LogPriority::Error, kTag, "Failed to get JNIEnv");
        return false;
    }
    jclass classID = findClass(env, classPath);
    if (!classID) {
        clearPending(env);
        android::logPrint(android::LogPriority::Error, kTag, "Failed to find class %s", classPath);
        return false;
    }
    jmethodID method =
        isStatic ? env->GetStaticMethodID(classID, name, signature) : env->GetMethodID(classID, name, signature);
    if (!method) {
        clearPending(env);
        android::logPrint(android::LogPriority::Error, kTag,
                          isStatic ? "Failed to find static method id of %s" : "Failed to find method id of %s", name);
        env->DeleteLocalRef(classID);
        return false;
    }
    info.env = env;
    info.classID = classID;
    info.methodID = method;
    return true;
}

}  // namespace

void CKruJniHelper::setJavaVM(JavaVM* vm) {
    android::logPrint(android::LogPriority::Debug, kTag, "CKruJniHelper::setJavaVM(%p), pthread_self() = %ld",
                      static_cast<void*>(vm), static_cast<long>(pthread_self()));
    _psJavaVM = vm;
    static bool keyMade = pthread_key_create(&attachedKey, _KruDetachCurrentThread) == 0;
    (void)keyMade;
}

JavaVM* CKruJniHelper::getJavaVM() {
    android::logPrint(android::LogPriority::Debug, kTag, "CKruJniHelper::getJavaVM(), pthread_self() = %ld",
                      static_cast<long>(pthread_self()));
    return _psJavaVM;
}

JNIEnv* CKruJniHelper::cacheEnv(JavaVM* vm) {
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint result = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    switch (result) {
        case JNI_OK:
            threadEnv = env;
            return env;
        case JNI_EDETACHED:
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) < 0) {
                android::logPrint(android::LogPriority::Error, kTag,
                                  "Failed to get the environment using AttachCurrentThread()");
                return nullptr;
            }
            threadEnv = env;
            // Only a thread attached here is detached here, when it ends.
            pthread_setspecific(attachedKey, env);
            return env;
        case JNI_EVERSION:
            android::logPrint(android::LogPriority::Error, kTag, "JNI interface version 1.4 not supported");
            [[fallthrough]];
        default:
            android::logPrint(android::LogPriority::Error, kTag, "Failed to get the environment using GetEnv()");
            return nullptr;
    }
}

JNIEnv* CKruJniHelper::getEnv() {
    return threadEnv ? threadEnv : cacheEnv(_psJavaVM);
}

int CKruJniHelper::setClassLoaderFrom(jobject context) {
    KruJniMethodInfo_ getLoader;
    if (!context || !getMethodInfo_DefaultClassLoader(getLoader, "android/content/Context", "getClassLoader",
                                                      "()Ljava/lang/ClassLoader;"))
        return 0;
    JNIEnv* env = getLoader.env;
    jobject loader = env->CallObjectMethod(context, getLoader.methodID);
    env->DeleteLocalRef(getLoader.classID);
    if (!loader || env->ExceptionCheck()) {
        clearPending(env);
        return 0;
    }
    KruJniMethodInfo_ loadClass;
    if (!getMethodInfo_DefaultClassLoader(loadClass, "java/lang/ClassLoader", "loadClass",
                                          "(Ljava/lang/String;)Ljava/lang/Class;")) {
        env->DeleteLocalRef(loader);
        return 0;
    }
    env->DeleteLocalRef(loadClass.classID);
    jobject earlier = nullptr;
    {
        std::lock_guard<std::mutex> lock(loaderLock);
        earlier = classloader;
        classloader = env->NewGlobalRef(loader);
        loadclassMethod_methodID = loadClass.methodID;
    }
    if (earlier) env->DeleteGlobalRef(earlier);
    env->DeleteLocalRef(loader);
    return 1;
}

bool CKruJniHelper::getStaticMethodInfo(KruJniMethodInfo_& info, const char* classPath, const char* name,
                                        const char* signature) {
    return lookUp(info, classPath, name, signature, true, _KruGetClassID);
}

bool CKruJniHelper::getMethodInfo(KruJniMethodInfo_& info, const char* classPath, const char* name,
                                  const char* signature) {
    return lookUp(info, classPath, name, signature, false, _KruGetClassID);
}

bool CKruJniHelper::getMethodInfo_DefaultClassLoader(KruJniMethodInfo_& info, const char* classPath, const char* name,
                                                     const char* signature) {
    return lookUp(info, classPath, name, signature, false,
                  [](JNIEnv* env, const char* path) { return env->FindClass(path); });
}

std::string CKruJniHelper::jstring2string(jstring text) {
    JNIEnv* env = getEnv();
    if (!env || !text) return {};
    return engine::Jni::toString(env, text);
}
