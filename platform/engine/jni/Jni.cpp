/*
 * Gives native code its JNI environment on any thread, and finds Java classes, static members and
 * strings through it. The VM must be set first; until then env() returns null and the lookups
 * fail. Once a class loader has been taken from a context, class lookups go through it instead of
 * FindClass. Loader and class cache share one lock, while the attachment to the VM is kept per
 * thread.
 */
#include "jni/Jni.h"

#include <pthread.h>

#include <atomic>
#include <map>
#include <mutex>
#include <vector>

#include "base/Log.h"
#include "text/Utf8.h"

namespace engine {
namespace {

std::atomic<JavaVM*> vm{nullptr};

std::recursive_mutex loaderLock;  // a class initialiser may look up classes again
jobject classLoader = nullptr;    // a global reference
jmethodID loadClass = nullptr;
std::map<std::string, jclass>& classes() {
    // Never freed, so lookups still work while static objects are being destroyed at exit.
    static auto* found = new std::map<std::string, jclass>;
    return *found;
}

pthread_key_t attachedKey;
pthread_once_t attachedOnce = PTHREAD_ONCE_INIT;

// Runs as a thread that this helper attached ends; a thread that the VM made itself is never detached here.
void detachOnExit(void*) {
    if (JavaVM* machine = vm.load()) machine->DetachCurrentThread();
}

void makeAttachedKey() {
    pthread_key_create(&attachedKey, detachOnExit);
}

}  // namespace

void Jni::setJavaVM(JavaVM* machine) {
    // The key exists before the VM is published, so a thread that sees the VM can also register
    // its detach.
    pthread_once(&attachedOnce, makeAttachedKey);
    vm.store(machine);
}

JavaVM* Jni::javaVM() {
    return vm.load();
}

JNIEnv* Jni::env() {
    JavaVM* machine = vm.load();
    if (!machine) return nullptr;
    JNIEnv* env = nullptr;
    jint state = machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (state == JNI_OK) return env;
    // Only a detached thread can be helped by attaching; other states are errors, such as an
    // unsupported JNI version.
    if (state != JNI_EDETACHED) {
        ENGINE_ERROR("jni: GetEnv failed (%d)", static_cast<int>(state));
        return nullptr;
    }
    if (machine->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        ENGINE_ERROR("jni: cannot attach the thread to the VM");
        return nullptr;
    }
    pthread_once(&attachedOnce, makeAttachedKey);
    // The key's destructor runs only for threads with a non-null value here, which is how threads
    // attached elsewhere are left alone.
    pthread_setspecific(attachedKey, env);
    return env;
}

// On a thread attached from native code, FindClass sees only system classes. The context's own
// loader finds the app's classes from any thread.
void Jni::setClassLoaderFrom(jobject context) {
    JNIEnv* env = Jni::env();
    if (!env || !context) return;
    jclass contextClass = env->GetObjectClass(context);
    jmethodID getLoader = env->GetMethodID(contextClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    env->DeleteLocalRef(contextClass);
    if (!getLoader) {
        // The failed lookup left a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        clearException(env);
        ENGINE_ERROR("jni: the context has no getClassLoader()");
        return;
    }
    jobject loader = env->CallObjectMethod(context, getLoader);
    if (clearException(env) || !loader) {
        ENGINE_ERROR("jni: the context gave no class loader");
        return;
    }
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    jmethodID method = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
    if (!method) {
        clearException(env);
        env->DeleteLocalRef(loader);
        return;
    }
    std::lock_guard lock(loaderLock);
    if (classLoader) env->DeleteGlobalRef(classLoader);
    // A local reference would be valid only on this thread and until the native call returns, so a
    // global one is kept.
    classLoader = env->NewGlobalRef(loader);
    loadClass = method;
    env->DeleteLocalRef(loader);
}

jclass Jni::findClass(const char* path) {
    JNIEnv* env = Jni::env();
    if (!env || !path) return nullptr;
    std::lock_guard lock(loaderLock);
    auto cached = classes().find(path);
    if (cached != classes().end()) return cached->second;

    jclass local = nullptr;
    if (classLoader) {
        // loadClass wants dots where FindClass wants slashes: "java/lang/String" becomes
        // "java.lang.String". The cache keeps the slashed form as its key.
        std::string dotted = path;
        for (char& c : dotted) {
            if (c == '/') c = '.';
        }
        jstring name = newString(env, dotted);
        local = static_cast<jclass>(env->CallObjectMethod(classLoader, loadClass, name));
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            local = nullptr;
        }
        env->DeleteLocalRef(name);
    } else {
        local = env->FindClass(path);
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
            local = nullptr;
        }
    }
    // Failures are not cached, so a class missing now can be found later, for example once the
    // loader is set.
    if (!local) return nullptr;
    // Classes are kept for the life of the process, so every caller may use the reference without freeing it.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    classes()[path] = global;
    return global;
}

bool Jni::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* method, const char* signature) {
    // Reset first, so a failed lookup leaves no stale ids. On success `env` belongs to the calling
    // thread and must not be used on another.
    info = {};
    JNIEnv* env = Jni::env();
    if (!env || !className || !method || !signature) return false;
    jclass found = findClass(className);
    if (!found) {
        ENGINE_WARN("jni: class %s not found", className);
        return false;
    }
    jmethodID id = env->GetStaticMethodID(found, method, signature);
    if (!id) {
        // A missing member is reported as a pending exception as well as a null id.
        env->ExceptionClear();
        ENGINE_WARN("jni: static method %s.%s%s not found", className, method, signature);
        return false;
    }
    info.env = env;
    info.classID = found;
    info.methodID = id;
    return true;
}

bool Jni::getStaticFieldInfo(JniFieldInfo& info, const char* className, const char* field, const char* signature) {
    info = {};
    JNIEnv* env = Jni::env();
    if (!env || !className || !field || !signature) return false;
    jclass found = findClass(className);
    if (!found) {
        ENGINE_WARN("jni: class %s not found", className);
        return false;
    }
    jfieldID id = env->GetStaticFieldID(found, field, signature);
    if (!id) {
        env->ExceptionClear();
        ENGINE_WARN("jni: static field %s.%s %s not found", className, field, signature);
        return false;
    }
    info.env = env;
    info.classID = found;
    info.fieldID = id;
    return true;
}

std::string Jni::toString(JNIEnv* env, jstring text) {
    if (!env) return {};
    // The call that produced `text` may have thrown; its result is then no text.
    if (clearException(env) || !text) return {};
    // Counts UTF-16 units, not characters: an emoji outside the basic plane counts as 2. The
    // buffer is sized in the same units.
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearException(env)) return {};
    return utf16ToUtf8(units);
}

jstring Jni::newString(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    // Built from UTF-16 rather than the VM's modified UTF-8, which aborts a checked VM on bytes it does not accept.
    std::u16string units = utf8ToUtf16(text);
    // Returns a local reference. On a thread without a Java caller it lasts until detach unless
    // deleted, so loops should free it as findClass does.
    jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (clearException(env)) return nullptr;
    return result;
}

// True means an exception was pending, so the result of the call before it must not be used. The
// exception is logged before it is dropped.
bool Jni::clearException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

}  // namespace engine
