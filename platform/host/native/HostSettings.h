#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

/// What this desktop run was started with: the addresses and keys that the core asks for, and what the host answers
/// in place of a phone. The host fills it from its command line and `--config` file before the engine starts; any
/// thread may read it after that.
///
/// Every server is unset by default, and an unset server must never be looked up or contacted: callers test
/// `isSet` (or an empty `get`) and skip the exchange.
class HostSettings {
public:
    static HostSettings& instance();

    /// Reads `key = value` lines (blank lines and lines starting with '#' are skipped). Empty when every line was
    /// taken; otherwise "FILE:LINE: reason" for the first bad line, and no line of the file is kept.
    std::string loadFile(const std::string& path);
    /// Takes one setting. Empty when taken, otherwise the reason.
    std::string set(const std::string& key, const std::string& value);

    /// Reads the command line of the host and the driver:
    ///   [--data DIR] [--config FILE] [--lang en|zh|zh-TW|ja|es] [--seed N] [--size WxH] [--window] [--verbose]
    /// Empty when all was taken, otherwise one line saying what is wrong.
    std::string parseArguments(const std::vector<std::string>& arguments);

    /// The value, or empty when unset.
    std::string get(const std::string& key) const;
    bool isSet(const std::string& key) const;

    /// The scramble key of the framed TCP client; the servers hold the same one.
    uint32_t frameKey() const;
    /// "host.share_mode" as a number (0 unless set).
    int shareMode() const;
    /// "host.video" is "on".
    bool videoOn() const;
    /// The host's online parameter NAME ("host.param.NAME"), or nothing when it has none.
    std::optional<std::string> onlineParameter(const std::string& name) const;

    /// `--data`: the writable folder; empty means the default one.
    std::string dataFolder() const;
    /// `--lang`: "en", "zh", "zh-TW", "ja" or "es"; empty means the system's.
    std::string language() const;
    /// `--seed`: fixes all chance; nothing means a seed from the clock.
    std::optional<uint32_t> seed() const;
    /// `--size`: the frame's size in pixels; 0 by 0 when not given.
    int windowWidth() const;
    int windowHeight() const;
    /// `--window`: the driver shows the app and hands it to the mouse when its input ends.
    bool showWindow() const;
    /// `--verbose`: the terminal shows the whole log, not only its warnings and errors.
    bool verbose() const;

    /// Every key that a config file may hold, with its default; for `--help` and tests.
    static std::vector<std::string> knownKeys();

    /// Back to the defaults. Tests only.
    void reset();

private:
    HostSettings();
    std::string check(const std::string& key, const std::string& value) const;

    mutable std::mutex _mutex;
    std::map<std::string, std::string> _values;
    std::string _dataFolder;
    std::string _language;
    std::optional<uint32_t> _seed;
    int _width = 0;
    int _height = 0;
    bool _window = false;
    bool _verbose = false;
};

}  // namespace host
