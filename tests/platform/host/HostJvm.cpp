/*
 * Runs one Java VM for the whole test program and lets the cases call static Java methods in it.
 * The environment starts the VM before the first case and leaves the VM and its env in two static
 * members, which each HostJvm copies. Configuring then goes in a fixed order: load the platform
 * library, pass the arguments, prepare, set the context, and take the class loader from it. The
 * call helpers share one path: find the class, find the method id, forward the arguments, then
 * report and clear a Java exception.
 */
#include "HostJvm.h"

#include <gtest/gtest.h>

#include <cstdarg>

#include "jni/Jni.h"

namespace support {
namespace {

// A class that is not found fails the case without stopping it; staticMethod turns the null into a
// null id, so the call helpers leave before they use either.
jclass hostClass(const char* path) {
    jclass found = engine::Jni::findClass(path);
    EXPECT_NE(found, nullptr) << path;
    return found;
}

jmethodID staticMethod(JNIEnv* env, jclass cls, const char* name, const char* signature) {
    // hostClass has reported the missing class already, so no second failure is added for it.
    if (!cls) return nullptr;
    jmethodID id = env->GetStaticMethodID(cls, name, signature);
    // A failed lookup leaves NoSuchMethodError pending, and hardly any JNI function may be called
    // until it is cleared.
    if (!id) env->ExceptionClear();
    EXPECT_NE(id, nullptr) << name << signature;
    return id;
}

// Prints the Java stack trace before clearing, as the failure message itself does not carry it.
// Without the clearing, the exception would stay pending and spoil later calls of the same VM.
void checkNoException(JNIEnv* env) {
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe();
        env->ExceptionClear();
        ADD_FAILURE() << "a Java exception";
    }
}

}  // namespace

// The VM of the whole program: a process can make only one, so every case of the program shares it.
class VmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + PIKE_HOST_JAR;
        // The options hold bare pointers, so classPath has to live until JNI_CreateJavaVM returns.
        // -Xrs keeps the VM from taking over signals such as SIGINT and SIGTERM.
        JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr},
                                  {const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Xrs"), nullptr}};
        JavaVMInitArgs init{};
        init.version = JNI_VERSION_1_8;
        // Has to match the number of entries in options, since the VM learns the length of the
        // array from here alone.
        init.nOptions = 3;
        init.options = options;
        void* env = nullptr;
        if (JNI_CreateJavaVM(&vm, &env, &init) != JNI_OK) {
            // A failed start is not reported here: vm stays null and the HostJvm constructor fails
            // the cases that need it, while the others still run.
            vm = nullptr;
            return;
        }
        // An env belongs to the thread that created the VM, so the cases have to use it on that
        // thread.
        mainEnv = static_cast<JNIEnv*>(env);
    }

    static inline JavaVM* vm = nullptr;
    static inline JNIEnv* mainEnv = nullptr;
};

// gtest owns and deletes the environment. The variable exists only so that the registration runs
// during static initialization, before the tests start.
[[maybe_unused]] ::testing::Environment* const kVm = ::testing::AddGlobalTestEnvironment(new VmEnvironment);

// Problems are reported by ADD_FAILURE and a return, because the ASSERT macros cannot be used in a
// constructor. After an early return context() is null.
HostJvm::HostJvm(const std::vector<std::string>& arguments, bool configure) {
    _vm = VmEnvironment::vm;
    _env = VmEnvironment::mainEnv;
    if (!_vm) {
        ADD_FAILURE() << "no VM";
        return;
    }
    engine::Jni::setJavaVM(_vm);

    if (!configure) return;
    // The host's natives live in the platform library; the host's own loader takes it, as it takes the core.
    jclass main = _env->FindClass("org/hollowpike/host/Main");
    // load answers null for success and an error text otherwise; an error ends the set-up, as the
    // calls below need the library's natives.
    auto loadError = static_cast<jstring>(_env->CallStaticObjectMethod(
        main, _env->GetStaticMethodID(main, "load", "(Ljava/lang/String;)Ljava/lang/String;"),
        string(PIKE_PLATFORM_LIBRARY)));
    checkNoException(_env);
    if (loadError) {
        ADD_FAILURE() << engine::Jni::toString(_env, loadError);
        return;
    }

    jclass natives = _env->FindClass("org/hollowpike/host/HostNatives");
    // No arguments give an array of length zero, not a null one.
    jobjectArray args =
        _env->NewObjectArray(static_cast<jsize>(arguments.size()), _env->FindClass("java/lang/String"), nullptr);
    for (size_t i = 0; i < arguments.size(); ++i) {
        _env->SetObjectArrayElement(args, static_cast<jsize>(i), string(arguments[i]));
        checkNoException(_env);
    }
    auto error = static_cast<jstring>(_env->CallStaticObjectMethod(
        natives, _env->GetStaticMethodID(natives, "configure", "([Ljava/lang/String;)Ljava/lang/String;"), args));
    checkNoException(_env);
    // The message is built only when the expectation fails, so toString is not reached with a null
    // error.
    EXPECT_EQ(error, nullptr) << engine::Jni::toString(_env, error);
    error = static_cast<jstring>(_env->CallStaticObjectMethod(
        natives, _env->GetStaticMethodID(natives, "prepare", "(Ljava/lang/String;)Ljava/lang/String;"),
        string("/nonexistent-resources")));
    EXPECT_EQ(error, nullptr) << engine::Jni::toString(_env, error);
    checkNoException(_env);

    jclass contextClass = _env->FindClass("org/hollowpike/host/DesktopContext");
    jobject context = _env->NewObject(contextClass, _env->GetMethodID(contextClass, "<init>", "()V"));
    // A global reference, because _context is kept beyond this call and a local one would depend
    // on the frame that made it.
    _context = _env->NewGlobalRef(context);
    jclass host = _env->FindClass("org/hollowpike/host/Host");
    _env->CallStaticVoidMethod(host, _env->GetStaticMethodID(host, "setContext", "(Landroid/content/Context;)V"),
                               _context);
    checkNoException(_env);
    // The context has to exist by now. The call helpers look classes up through engine::Jni, not
    // through _env directly.
    engine::Jni::setClassLoaderFrom(_context);
    jclass ads = _env->FindClass("com/tovalin/ad/AdsConstant");
    _env->CallStaticVoidMethod(ads, _env->GetStaticMethodID(ads, "load", "()V"));
    checkNoException(_env);
}

// The order matters: System.err is replaced before Main.run, and the text is fetched after it.
// Each run makes its own stream, so `errors` holds nothing that an earlier run wrote. `errors` may
// be null when only the status is wanted.
int HostJvm::runMain(const std::vector<std::string>& arguments, std::string* errors) {
    HostJvm jvm({}, false);
    JNIEnv* env = jvm.env();
    // Catch what the host writes to System.err.
    jclass bytesClass = env->FindClass("java/io/ByteArrayOutputStream");
    jobject bytes = env->NewObject(bytesClass, env->GetMethodID(bytesClass, "<init>", "()V"));
    jclass printClass = env->FindClass("java/io/PrintStream");
    jobject print =
        env->NewObject(printClass, env->GetMethodID(printClass, "<init>", "(Ljava/io/OutputStream;)V"), bytes);
    jclass system = env->FindClass("java/lang/System");
    env->CallStaticVoidMethod(system, env->GetStaticMethodID(system, "setErr", "(Ljava/io/PrintStream;)V"), print);
    checkNoException(env);

    jobjectArray args =
        env->NewObjectArray(static_cast<jsize>(arguments.size()), env->FindClass("java/lang/String"), nullptr);
    for (size_t i = 0; i < arguments.size(); ++i) {
        env->SetObjectArrayElement(args, static_cast<jsize>(i), jvm.string(arguments[i]));
        checkNoException(env);
    }
    jclass main = env->FindClass("org/hollowpike/host/Main");
    const int status =
        env->CallStaticIntMethod(main, env->GetStaticMethodID(main, "run", "([Ljava/lang/String;)I"), args);
    // An exception from run is reported and cleared here, so that the captured text can still be
    // fetched below.
    checkNoException(env);
    auto text = static_cast<jstring>(
        env->CallObjectMethod(bytes, env->GetMethodID(bytesClass, "toString", "()Ljava/lang/String;")));
    if (errors) *errors = engine::Jni::toString(env, text);
    return status;
}

jstring HostJvm::string(const std::string& text) {
    return engine::Jni::newString(_env, text);
}

// An absent method gives "<absent>" and a Java null gives "<null>", so a comparison can tell both
// from an empty string. The variable arguments are forwarded unchecked and have to fit the
// signature: "(I)Ljava/lang/String;" needs exactly one int.
std::string HostJvm::callString(const char* cls, const char* method, const char* signature, ...) {
    jclass c = hostClass(cls);
    jmethodID id = staticMethod(_env, c, method, signature);
    if (!id) return "<absent>";
    va_list args;
    va_start(args, signature);
    auto result = static_cast<jstring>(_env->CallStaticObjectMethodV(c, id, args));
    va_end(args);
    checkNoException(_env);
    if (!result) return "<null>";
    std::string text = engine::Jni::toString(_env, result);
    // Local references are otherwise freed on return to Java, which does not happen on a thread
    // that native code started from; many calls would pile them up.
    _env->DeleteLocalRef(result);
    return text;
}

bool HostJvm::callBoolean(const char* cls, const char* method, const char* signature, ...) {
    jclass c = hostClass(cls);
    jmethodID id = staticMethod(_env, c, method, signature);
    // A real answer may be false too; the failure recorded by staticMethod tells the two apart.
    if (!id) return false;
    va_list args;
    va_start(args, signature);
    const bool result = _env->CallStaticBooleanMethodV(c, id, args) == JNI_TRUE;
    va_end(args);
    checkNoException(_env);
    return result;
}

int HostJvm::callInt(const char* cls, const char* method, const char* signature, ...) {
    jclass c = hostClass(cls);
    jmethodID id = staticMethod(_env, c, method, signature);
    // By now the failure is recorded, so this number only gives the caller something to go on
    // with.
    if (!id) return -12345;
    va_list args;
    va_start(args, signature);
    const int result = _env->CallStaticIntMethodV(c, id, args);
    va_end(args);
    checkNoException(_env);
    return result;
}

void HostJvm::callVoid(const char* cls, const char* method, const char* signature, ...) {
    jclass c = hostClass(cls);
    jmethodID id = staticMethod(_env, c, method, signature);
    if (!id) return;
    va_list args;
    va_start(args, signature);
    _env->CallStaticVoidMethodV(c, id, args);
    va_end(args);
    checkNoException(_env);
}

std::string HostJvm::takeCalls() {
    // Through callString, so an absent method or a null shows up as "<absent>" or "<null>" in
    // place of the JSON.
    return callString("org/hollowpike/host/Host", "takeCalls", "()Ljava/lang/String;");
}

}  // namespace support
