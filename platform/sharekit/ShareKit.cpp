/*
 * Passes share requests to a Java class of the desktop host and reports its result to the game's
 * callback. Content crosses as one JSON object of strings, and the host's int comes back as a
 * ResponseState. The Java call runs on the calling thread and is waited for; the callback is then
 * handed to the engine thread. Account calls tell the host which operation was asked for and then
 * give a fixed answer, whatever the host does with the note.
 */
#include "ShareKit.h"

#include <cjson/cJSON.h>

#include <memory>

#include "base/EngineThread.h"
#include "base/Log.h"
#include "jni/Jni.h"

namespace sharekit {
namespace {

constexpr const char* kHostClass = "org/hollowpike/host/ShareKitHost";

// The desktop menu offers the outbox alone; it answers as this platform.
constexpr int kOutboxPlatform = 0;

// Calls a static int method of the host with (platform, json) or (json); Fail when the host cannot be reached.
ResponseState askHost(const char* method, const char* signature, const int* platform, const std::string& json) {
    // The pointer decides the argument list: with a platform the signature must begin with an int,
    // and without one it must take the string alone. JNI does not check this, so a mismatch is
    // undefined behaviour.
    engine::JniMethodInfo info;
    if (!engine::Jni::getStaticMethodInfo(info, kHostClass, method, signature)) {
        ENGINE_WARN("share kit: the host has no %s", method);
        return Fail;
    }
    jstring text = engine::Jni::newString(info.env, json);
    const jint state = platform ? info.env->CallStaticIntMethod(info.classID, info.methodID, *platform, text)
                                : info.env->CallStaticIntMethod(info.classID, info.methodID, text);
    info.env->DeleteLocalRef(text);
    // Comes before state is used, since the result of a call that threw means nothing. Clearing
    // also matters because most JNI calls are not allowed while an exception is pending.
    if (engine::Jni::clearException(info.env)) return Fail;
    // Numbers other than these two become Fail, so the cast cannot produce a state outside the
    // enum.
    return state == Success || state == Cancel ? static_cast<ResponseState>(state) : Fail;
}

void noteAccountCall(const char* operation, int platform) {
    engine::JniMethodInfo info;
    // The note is optional: if the host lacks the method, the account call still gives its answer.
    if (!engine::Jni::getStaticMethodInfo(info, kHostClass, "account", "(Ljava/lang/String;I)V")) return;
    jstring name = engine::Jni::newString(info.env, operation);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, name, platform);
    info.env->DeleteLocalRef(name);
    engine::Jni::clearException(info.env);
}

void answer(ResultCallback callback, ResponseState state, int platform) {
    if (!callback) return;
    // The lambda holds its own copies, as the caller's arguments may be gone when the task runs.
    engine::runOnEngineThread([callback, state, platform] { callback(0, state, platform, nullptr); });
}

}  // namespace

std::string ShareKit::toJson(const Dictionary& dictionary) {
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> object(cJSON_CreateObject(), cJSON_Delete);
    for (const auto& [key, value] : dictionary) cJSON_AddStringToObject(object.get(), key.c_str(), value.c_str());
    std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(object.get()), cJSON_free);
    // Printing gives null when memory runs out; an empty object keeps the text valid JSON.
    return text ? std::string(text.get()) : "{}";
}

// Reads one flat object. Strings are copied, numbers and booleans become their JSON text, and
// nulls, arrays and nested objects are skipped: {"a":1,"b":true,"c":[2]} gives a = "1" and b =
// "true".
bool ShareKit::fromJson(const std::string& json, Dictionary& out) {
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> object(cJSON_ParseWithLength(json.data(), json.size()),
                                                           cJSON_Delete);
    if (!object || !cJSON_IsObject(object.get())) return false;
    Dictionary result;
    for (const cJSON* item = object->child; item; item = item->next) {
        if (cJSON_IsString(item)) {
            result[item->string] = item->valuestring;
        } else if (cJSON_IsNumber(item) || cJSON_IsBool(item)) {
            std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(item), cJSON_free);
            result[item->string] = text ? text.get() : "";
        }
    }
    // Replaces the caller's dictionary after a full parse; on false it is left untouched.
    out = std::move(result);
    return true;
}

void ShareKit::shareContent(int platform, const Dictionary& content, ResultCallback callback) {
    const ResponseState state = askHost("share", "(ILjava/lang/String;)I", &platform, toJson(content));
    answer(callback, state, platform);
}

// The list of platforms and the menu position are ignored, and the callback is told platform 0,
// whatever was offered.
void ShareKit::showShareMenu(const std::vector<int>*, const Dictionary& content, float, float,
                             ResultCallback callback) {
    const ResponseState state = askHost("showShareMenu", "(Ljava/lang/String;)I", nullptr, toJson(content));
    answer(callback, state, kOutboxPlatform);
}

// The desktop has no accounts: a profile cannot be had, and there is no login to drop or check.
void ShareKit::getUserInfo(int platform, ResultCallback callback) {
    noteAccountCall("getUserInfo", platform);
    // Sends the failure through the callback too, so a caller waiting for a profile is not left
    // without an answer.
    answer(callback, Fail, platform);
}

void ShareKit::cancelAuthorize(int platform) {
    noteAccountCall("cancelAuthorize", platform);
}

Dictionary ShareKit::getAuthInfo(int platform) {
    noteAccountCall("getAuthInfo", platform);
    return {};
}

bool ShareKit::isAuthorizedValid(int platform) {
    noteAccountCall("isAuthorizedValid", platform);
    return false;
}

}  // namespace sharekit
