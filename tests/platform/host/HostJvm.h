#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace support {

/// The desktop host's classes in the VM of this process, checked by -Xcheck:jni, with the platform library loaded
/// into it so that the host's own natives resolve. A process can make one VM only: the program makes it once, before
/// its first case, and each case configures the host in it anew.
class HostJvm {
public:
    /// Hands the host the command line (as its --config and other options), then its context.
    /// With `configure` false the host is left as a fresh start finds it.
    explicit HostJvm(const std::vector<std::string>& arguments, bool configure = true);
    /// The VM is left to the process's end, for the next case.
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
