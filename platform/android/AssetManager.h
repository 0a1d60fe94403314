#pragma once

#include <jni.h>

#include <string>

// The phone's packaged assets, as the host hands them over with its context.
namespace android {

/// Takes the host's Java asset manager: the folder that its `getResourceRoot()` names becomes the resource root that
/// the engine's search paths start from. False, with a log line, when the object gives none.
bool useAssetManager(JNIEnv* env, jobject assetManager);

}  // namespace android
