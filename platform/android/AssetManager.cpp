/*
 * Asks the host's Java asset manager over JNI for its resource folder and makes that folder the
 * root for the engine's files.
 */
#include "AssetManager.h"

#include "base/Log.h"
#include "jni/Jni.h"
#include "storage/Files.h"

namespace android {

bool useAssetManager(JNIEnv* env, jobject assetManager) {
    if (!env || !assetManager) return false;
    jclass type = env->GetObjectClass(assetManager);
    jmethodID method = env->GetMethodID(type, "getResourceRoot", "()Ljava/lang/String;");
    env->DeleteLocalRef(type);
    if (!method) {
        // A failed GetMethodID leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        engine::Jni::clearException(env);
        ENGINE_ERROR("the asset manager names no resource folder");
        return false;
    }
    auto text = static_cast<jstring>(env->CallObjectMethod(assetManager, method));
    std::string root = engine::Jni::toString(env, text);
    if (text) env->DeleteLocalRef(text);
    if (root.empty()) {
        ENGINE_ERROR("the asset manager names no resource folder");
        return false;
    }
    engine::Files::instance().setResourceRoot(root);
    return true;
}

}  // namespace android
