// The natives of org.hollowpike.host.HostNatives: the host's settings, its writable folder, and what it shows in
// the window.
#include <jni.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "EngineLoop.h"
#include "HostOverlay.h"
#include "HostSettings.h"
#include "base/Log.h"
#include "jni/Jni.h"
#include "storage/Files.h"
#include "text/Language.h"

namespace {

jstring newString(JNIEnv* env, const std::string& text) {
    return engine::Jni::newString(env, text);
}

// Chooses the data folder when --data is absent. A relative XDG_DATA_HOME is ignored, since its
// meaning would depend on the directory the app was started from; HOME comes next, and an unset or
// empty HOME gives /tmp/.local/share/hollow-pike/. The result ends in a slash, because file names
// are appended to it directly.
std::string defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::string(xdg) + "/hollow-pike/";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/share/hollow-pike/";
}

// Ends a path in a slash: "/srv/pike" becomes "/srv/pike/", and a path that has one already stays
// as it is. An empty path becomes "/", the root, so prepare picks the default folder before
// calling this.
std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

// Makes the folder and proves that a file can be written in it.
std::string checkWritable(const std::string& folder) {
    if (!engine::Files::makeFolders(folder)) {
        return "the data folder " + folder + " cannot be made: " + std::strerror(errno);
    }
    // A plain write is proof enough; a synced one would hold up every start on a slow disk.
    std::string probe = folder + ".write-test.XXXXXX";
    // mkstemp writes the chosen name over the X's in place, so the probe string must be writable
    // and afterwards holds the real name for unlink.
    const int fd = mkstemp(probe.data());
    bool written = fd >= 0 && write(fd, "ok", 2) == 2;
    if (fd >= 0) {
        // close stands first in the condition so that the descriptor is released even after a
        // failed write. Its own failure counts too, since some file systems report write errors
        // this late.
        written = close(fd) == 0 && written;
        // unlink may change errno, and the message below needs the error of the write or close.
        const int error = errno;
        unlink(probe.c_str());
        errno = error;
    }
    // A short write can leave errno at zero; EIO then stands in, so that the message does not end
    // in "Success".
    if (!written) return "the data folder " + folder + " cannot be written: " + std::strerror(errno ? errno : EIO);
    return "";
}

// The run's whole log goes to <data>/logs/latest.log; the one of the run before is kept as previous.log.
void startLogFile(const std::string& folder) {
    const std::string logs = folder + "logs/";
    // A missing log is no reason to refuse the start: both failures here warn and return, and
    // prepare carries on.
    if (!engine::Files::makeFolders(logs)) {
        ENGINE_WARN("no log file: %s cannot be made: %s; info lines are lost (--verbose shows them here)", logs.c_str(),
                    std::strerror(errno));
        return;
    }
    if (!engine::openLogFile(logs + "latest.log", logs + "previous.log")) {
        ENGINE_WARN("no log file: %slatest.log cannot be written: %s; info lines are lost (--verbose shows them here)",
                    logs.c_str(), std::strerror(errno));
    }
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_hollowpike_host_HostNatives_quietTerminal(JNIEnv*, jclass) {
    engine::setTerminalLevel(engine::LogLevel::Warning);
}

// Hands the command line to HostSettings and returns null when it was accepted, or the message to
// show. It has to run before prepare, which reads the data folder and the language from those
// settings.
JNIEXPORT jstring JNICALL Java_org_hollowpike_host_HostNatives_configure(JNIEnv* env, jclass, jobjectArray args) {
    std::vector<std::string> arguments;
    const jsize count = env->GetArrayLength(args);
    for (jsize i = 0; i < count; ++i) {
        auto item = static_cast<jstring>(env->GetObjectArrayElement(args, i));
        arguments.push_back(engine::Jni::toString(env, item));
        // Dropping the local reference in the loop keeps a long argument list from filling the JNI
        // reference table.
        env->DeleteLocalRef(item);
    }
    const std::string error = host::HostSettings::instance().parseArguments(arguments);
    return error.empty() ? nullptr : newString(env, error);
}

// Sets up the folders and the language from the parsed settings; null means success. The folder is
// proved writable before the log file and the writable folder are set up in it, so a bad folder
// ends the start with a message and nothing else changed.
JNIEXPORT jstring JNICALL Java_org_hollowpike_host_HostNatives_prepare(JNIEnv* env, jclass, jstring resources) {
    auto& settings = host::HostSettings::instance();
    const std::string folder = withSlash(settings.dataFolder().empty() ? defaultDataFolder() : settings.dataFolder());
    if (auto error = checkWritable(folder); !error.empty()) return newString(env, error);
    startLogFile(folder);
    auto& files = engine::Files::instance();
    files.setWritableFolder(folder);
    engine::Files::removeStaleParts(folder);
    files.setResourceRoot(withSlash(engine::Jni::toString(env, resources)));
    if (!settings.language().empty()) engine::setLocale(settings.language());
    return nullptr;
}

JNIEXPORT jstring JNICALL Java_org_hollowpike_host_HostNatives_knownKeys(JNIEnv* env, jclass) {
    std::string lines;
    for (const auto& line : host::HostSettings::knownKeys()) lines += line + "\n";
    return newString(env, lines);
}

JNIEXPORT jstring JNICALL Java_org_hollowpike_host_HostNatives_setting(JNIEnv* env, jclass, jstring key) {
    return newString(env, host::HostSettings::instance().get(engine::Jni::toString(env, key)));
}

// Answers with text for the Java side, where an empty string means unset, off or an unknown name.
// A seed of 0 comes back as "0" and so differs from no seed. Width and height come from the engine
// loop, not from --size, and read "0" until the loop has opened its frame.
JNIEXPORT jstring JNICALL Java_org_hollowpike_host_HostNatives_option(JNIEnv* env, jclass, jstring name) {
    const auto& settings = host::HostSettings::instance();
    const std::string option = engine::Jni::toString(env, name);
    std::string value;
    if (option == "data")
        value = engine::Files::instance().writableFolder();
    else if (option == "lang")
        value = settings.language();
    else if (option == "seed")
        value = settings.seed() ? std::to_string(*settings.seed()) : "";
    else if (option == "width")
        value = std::to_string(host::EngineLoop::instance().frameWidth());
    else if (option == "height")
        value = std::to_string(host::EngineLoop::instance().frameHeight());
    else if (option == "window")
        value = settings.showWindow() ? "on" : "";
    else if (option == "verbose")
        value = settings.verbose() ? "on" : "";
    return newString(env, value);
}

JNIEXPORT jstring JNICALL Java_org_hollowpike_host_HostNatives_onlineParameter(JNIEnv* env, jclass, jstring name) {
    const auto value = host::HostSettings::instance().onlineParameter(engine::Jni::toString(env, name));
    // Null tells Java that the parameter is not set, while a parameter set to nothing gives an
    // empty string.
    return value ? newString(env, *value) : nullptr;
}

JNIEXPORT jstring JNICALL Java_org_hollowpike_host_HostNatives_dataFolder(JNIEnv* env, jclass) {
    return newString(env, engine::Files::instance().writableFolder());
}

JNIEXPORT void JNICALL Java_org_hollowpike_host_HostNatives_showToast(JNIEnv* env, jclass, jstring text) {
    host::HostOverlay::showToast(engine::Jni::toString(env, text));
}

JNIEXPORT void JNICALL Java_org_hollowpike_host_HostNatives_askToQuit(JNIEnv*, jclass) {
    host::HostOverlay::askToQuit();
}

JNIEXPORT void JNICALL Java_org_hollowpike_host_HostNatives_requestQuit(JNIEnv*, jclass) {
    host::HostOverlay::quit();
}

}  // extern "C"
