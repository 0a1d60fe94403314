#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace support {

/// The desktop host's classes in a VM of this process, checked by -Xcheck:jni, with the platform library loaded
/// into it so that the host's own natives resolve. One VM a process: ctest runs each case in a process of its own.
class HostJvm {
public:
    /// Starts the VM and hands the host the command line (as its --config and other options), then its context.
    /// With `configure` false the host is left as a fresh start finds it.
    explicit HostJvm(const std::vector<std::string>& arguments, bool configure = true);
    /// The VM is left to the process's end: one cannot be made again in the same process anyway.
    ~HostJvm() = default;

    JNIEnv* env() const { return _env; }
    /// The host's context object, as the core is given it.
    jobject context() const { return _context; }

    /// Calls org.hollowpike.host.Main.run with the arguments; returns its status and what it wrote to stderr.
    static int runMain(const std::vector<std::string>& arguments, std::string* errors);

    /// Static calls by class path, as the core makes them; fail the test when the method is absent.
    std::string callString(const char* cls, const char* method, const char* signature, ...);
    bool callBoolean(const char* cls, const char* method, const char* signature, ...);
    int callInt(const char* cls, const char* method, const char* signature, ...);
    void callVoid(const char* cls, const char* method, const char* signature, ...);
    /// The host's record of calls since the last time, as JSON.
    std::string takeCalls();

    jstring string(const std::string& text);

private:
    JavaVM* _vm = nullptr;
    JNIEnv* _env = nullptr;
    jobject _context = nullptr;
};

}  // namespace support
