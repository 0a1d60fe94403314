// The native of org.hollowpike.engine.EngineHelper that the host calls on its engine thread.
#include <jni.h>

#include "EngineLoop.h"

extern "C" JNIEXPORT jint JNICALL Java_org_hollowpike_engine_EngineHelper_nativeRunEngine(JNIEnv*, jclass,
                                                                                          jboolean driven) {
    return host::EngineLoop::instance().run(driven == JNI_TRUE);
}
