// The natives of org.hollowpike.host.Driver, which the host calls from its input thread.
#include <jni.h>

#include "DriverCommands.h"
#include "EngineLoop.h"
#include "jni/Jni.h"

extern "C" {

// The VM asks every library it loads for this hook, and would otherwise find the core's among this library's
// dependencies and run it a second time, after the core that the host loaded first.
JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_4;
}

JNIEXPORT jstring JNICALL Java_org_hollowpike_host_Driver_command(JNIEnv* env, jclass, jstring line) {
    return engine::Jni::newString(env, drive::DriverCommands::answer(engine::Jni::toString(env, line)));
}

JNIEXPORT void JNICALL Java_org_hollowpike_host_Driver_stepFrame(JNIEnv*, jclass) {
    drive::DriverCommands::stepFrame();
}

JNIEXPORT void JNICALL Java_org_hollowpike_host_Driver_endOfInput(JNIEnv*, jclass) {
    host::EngineLoop::instance().endOfInput();
}

JNIEXPORT jboolean JNICALL Java_org_hollowpike_host_Driver_waitUntilReady(JNIEnv*, jclass) {
    return host::EngineLoop::instance().waitUntilReady() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_hollowpike_host_Driver_quit(JNIEnv*, jclass) {
    host::EngineLoop::instance().quit();
}

}  // extern "C"
