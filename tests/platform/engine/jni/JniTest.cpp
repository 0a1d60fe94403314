/*
 * Runs the JNI helpers against a real Java VM inside the test process. The fixture starts that VM
 * once, then for each case builds a Context object through a new class loader and hands both to
 * Jni, whose static lookups depend on them. The cases send strings through Java methods and back,
 * ask for members that do not exist, and use the helpers from a second thread. VM and context must
 * be handed over before a case looks up an application class.
 */
#include "jni/Jni.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace {

using engine::Jni;

// One checked VM for the process; the test class lies outside its class path, so only the context's loader finds it.
JNIEnv* startVm() {
    // The initialiser runs once, so later cases get the same pointer, and a failed start stays
    // null without another try. A JNIEnv is valid only on its own thread, so the cases must run on
    // the thread that created the VM.
    static JNIEnv* env = [] {
        JavaVMOption options[] = {{const_cast<char*>("-Xcheck:jni"), nullptr},
                                  {const_cast<char*>("-Djava.class.path=/nonexistent"), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        JavaVM* vm = nullptr;
        JNIEnv* created = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&created), &args) != JNI_OK)
            return static_cast<JNIEnv*>(nullptr);
        Jni::setJavaVM(vm);
        return created;
    }();
    return env;
}

// new Context() from a URLClassLoader over the compiled test classes.
jobject makeContext(JNIEnv* env) {
    jclass fileClass = env->FindClass("java/io/File");
    jobject file = env->NewObject(fileClass, env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V"),
                                  env->NewStringUTF(PIKE_TEST_CLASSES "/"));
    // toURI ends the address with a slash only if the directory exists. URLClassLoader takes an
    // address without that slash for a jar file and would find no class there.
    jobject uri = env->CallObjectMethod(file, env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;"));
    if (env->ExceptionCheck()) return nullptr;
    jclass uriClass = env->FindClass("java/net/URI");
    jobject url = env->CallObjectMethod(uri, env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;"));
    if (env->ExceptionCheck()) return nullptr;
    jclass urlClass = env->FindClass("java/net/URL");
    // The last argument fills the new array, so its single element is already the address.
    jobjectArray urls = env->NewObjectArray(1, urlClass, url);
    jclass loaderClass = env->FindClass("java/net/URLClassLoader");
    jobject loader = env->NewObject(loaderClass, env->GetMethodID(loaderClass, "<init>", "([Ljava/net/URL;)V"), urls);
    jmethodID loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    // loadClass wants the name with dots, while the Jni lookups below take slashes. An unknown
    // class leaves an exception pending, which the next check turns into null.
    auto contextClass =
        static_cast<jclass>(env->CallObjectMethod(loader, loadClass, env->NewStringUTF("org.example.pike.Context")));
    if (env->ExceptionCheck() || !contextClass) return nullptr;
    return env->NewObject(contextClass, env->GetMethodID(contextClass, "<init>", "()V"));
}

class JniTest : public ::testing::Test {
protected:
    void SetUp() override {
        env = startVm();
        ASSERT_NE(env, nullptr);
        JavaVM* vm = nullptr;
        ASSERT_EQ(env->GetJavaVM(&vm), JNI_OK);
        Jni::setJavaVM(vm);  // each case hands it over, as the host does at every start
        jobject context = makeContext(env);
        ASSERT_NE(context, nullptr);
        Jni::setClassLoaderFrom(context);
        ASSERT_FALSE(env->ExceptionCheck());
    }

    std::string callEcho(const std::string& text) {
        engine::JniMethodInfo echo;
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and would
        // not compile in a function returning a string.
        EXPECT_TRUE(Jni::getStaticMethodInfo(echo, "org/example/pike/Context", "echo",
                                             "(Ljava/lang/String;)Ljava/lang/String;"));
        jstring in = Jni::newString(env, text);
        auto out = static_cast<jstring>(env->CallStaticObjectMethod(echo.classID, echo.methodID, in));
        return Jni::toString(env, out);
    }

    std::string callFixed(const char* method) {
        engine::JniMethodInfo info;
        EXPECT_TRUE(Jni::getStaticMethodInfo(info, "org/example/pike/Context", method, "()Ljava/lang/String;"));
        return Jni::toString(env, static_cast<jstring>(env->CallStaticObjectMethod(info.classID, info.methodID)));
    }

    JNIEnv* env = nullptr;
};

TEST_F(JniTest, StringsCrossBothWaysAndBadBytesAreReplaced) {
    const std::string kReplacement = "\xEF\xBF\xBD";
    struct Case {
        std::string sent;
        std::string back;
    };
    // ED may only be followed by 80 to 9F, so in ED A0 80 the ED is replaced alone, then A0 and 80
    // as stray continuation bytes: three replacements. The zero-byte strings give their length, 3,
    // because a plain literal would end at the zero.
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\xFF", kReplacement},
        {"a\xC3", "a" + kReplacement},                                                    // cut short
        {"\xC0\xAF", kReplacement + kReplacement},                                        // overlong slash
        {"\xED\xA0\x80", kReplacement + kReplacement + kReplacement},                     // an encoded surrogate
        {"\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},  // past U+10FFFF
        {"\x80x", kReplacement + "x"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(callEcho(c.sent), c.back) << c.sent;
    EXPECT_FALSE(env->ExceptionCheck());

    // Standard UTF-8 is expected, four bytes for the last character; JNI's own modified form would
    // give six, three for each surrogate.
    EXPECT_EQ(callFixed("fixed"), "caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80");
    EXPECT_EQ(callFixed("unpaired"), "a" + kReplacement + "b");
    EXPECT_EQ(Jni::toString(env, nullptr), "");
}

TEST_F(JniTest, MissingClassOrMethodIsFalseAndLeavesNoException) {
    engine::JniMethodInfo info;
    EXPECT_FALSE(Jni::getStaticMethodInfo(info, "org/example/pike/Context", "absent", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_FALSE(Jni::getStaticMethodInfo(info, "org/example/pike/Context", "echo", "(I)V")) << "wrong signature";
    EXPECT_FALSE(Jni::getStaticMethodInfo(info, "org/example/pike/Nowhere", "echo", "()V"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(info.methodID, nullptr);

    engine::JniFieldInfo field;
    ASSERT_TRUE(Jni::getStaticFieldInfo(field, "org/example/pike/Context", "Address", "Ljava/lang/String;"));
    auto address = static_cast<jstring>(env->GetStaticObjectField(field.classID, field.fieldID));
    EXPECT_EQ(Jni::toString(env, address), "https://example.org/privacy");
    EXPECT_FALSE(Jni::getStaticFieldInfo(field, "org/example/pike/Context", "Missing", "I"));
    EXPECT_FALSE(env->ExceptionCheck());

    // The same lookup keeps working once the failures are behind it.
    EXPECT_EQ(callEcho("after"), "after");
}

TEST_F(JniTest, WorkerFindsAppClassesAndIsDetachedWhenItEnds) {
    engine::JniMethodInfo activeCount;
    // activeCount counts the live threads of the caller's thread group, so an attached worker
    // shows up as one more.
    ASSERT_TRUE(Jni::getStaticMethodInfo(activeCount, "java/lang/Thread", "activeCount", "()I"));
    const jint before = env->CallStaticIntMethod(activeCount.classID, activeCount.methodID);
    ASSERT_FALSE(env->ExceptionCheck());

    jint during = 0;
    bool wasDetached = false;
    bool found = false;
    // The worker writes only to these locals, and they are read after join, so no lock is needed.
    // If it returns early, their starting values make the checks fail.
    std::thread worker([&] {
        JNIEnv* unused;
        // Has to come before Jni::env(), which attaches the thread.
        wasDetached = Jni::javaVM()->GetEnv(reinterpret_cast<void**>(&unused), JNI_VERSION_1_4) == JNI_EDETACHED;
        JNIEnv* workerEnv = Jni::env();
        if (!workerEnv) return;
        // Only the context's loader knows this class; the worker's own lookup would not find it.
        jclass missing = workerEnv->FindClass("org/example/pike/Context");
        if (missing || workerEnv->ExceptionCheck()) workerEnv->ExceptionClear();
        engine::JniMethodInfo length;
        found = !missing &&
                Jni::getStaticMethodInfo(length, "org/example/pike/Context", "length", "(Ljava/lang/String;)I") &&
                workerEnv->CallStaticIntMethod(length.classID, length.methodID,
                                               Jni::newString(workerEnv, "\xF0\x9F\x98\x80")) == 2;
        if (workerEnv->ExceptionCheck()) found = false;
        // The class was looked up on the main thread. A JNI local reference would not be valid
        // here, so the helper must hand out one that works across threads.
        during = workerEnv->CallStaticIntMethod(activeCount.classID, activeCount.methodID);
        if (workerEnv->ExceptionCheck()) during = -1;
    });
    worker.join();
    EXPECT_TRUE(wasDetached);
    EXPECT_TRUE(found);
    EXPECT_EQ(during, before + 1);
    // join returns after the worker's thread-exit cleanup, so a detach done there already shows in
    // this count.
    const jint after = env->CallStaticIntMethod(activeCount.classID, activeCount.methodID);
    ASSERT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(after, before);
}

}  // namespace
