/*
 * Keeps settings in memory as typed values by key and writes them behind to one JSON file. The
 * first access loads the file. A change raises a counter and wakes a background thread, which
 * gathers further changes, takes a snapshot under the lock and writes it with the lock released.
 * Changes are pending whenever the counter differs from the version last written. `flush` takes
 * the same route on the caller's thread, so a version number decides which of two snapshots may
 * reach the file.
 */
#include "storage/KeyValueStore.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

#include "base/Log.h"
#include "storage/Files.h"

namespace engine {

struct KeyValueStore::Value : std::variant<bool, int64_t, double, std::string> {
    using variant::variant;
};

namespace {

using Value = KeyValueStore::Value;

constexpr const char* kFileName = "settings.json";
// Changes that come close together reach the disk in one write.
constexpr auto kGatherTime = std::chrono::milliseconds(300);

// Accepts text only when it is a whole number to its last character: "42" gives 42, while "42px"
// and "4.2" fail. `strtoll` reports overflow through `errno`, which is cleared first because a
// successful call leaves an old error standing.
bool parseWhole(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long long value = strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = value;
    return true;
}

bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double value = strtod(text.c_str(), &end);
    if (*end != '\0') return false;
    out = value;
    return true;
}

template <typename Writer>
void writeValue(Writer& writer, const Value& value) {
    if (auto* b = std::get_if<bool>(&value)) {
        writer.Bool(*b);
    } else if (auto* i = std::get_if<int64_t>(&value)) {
        writer.Int64(*i);
    } else if (auto* d = std::get_if<double>(&value)) {
        // JSON has no infinities or NaN; a store that cannot be read back would be set aside as damaged.
        writer.Double(std::isfinite(*d) ? *d : 0.0);
    } else {
        // The length is passed along so that text with a zero byte in it is written whole.
        const auto& s = std::get<std::string>(value);
        writer.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
    }
}

// Whole numbers are tried before numbers in general, so 5 stays an int64 and 5.5 becomes a double,
// as does a whole number too large for int64. Null, arrays and objects give nothing.
std::optional<Value> fromJson(const rapidjson::Value& json) {
    if (json.IsBool()) return Value(json.GetBool());
    if (json.IsInt64()) return Value(json.GetInt64());
    if (json.IsNumber()) return Value(json.GetDouble());
    if (json.IsString()) return Value(std::string(json.GetString(), json.GetStringLength()));
    return std::nullopt;
}

std::string timeStamp() {
    time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char text[32];
    strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A write cut off by a kill leaves its unfinished copy beside the store.
void removeLeftovers(const std::string& path) {
    std::filesystem::path file(path);
    std::error_code error;
    // For "settings.json" the prefix is "settings.json.part-", the start of the names that
    // `Files::replaceFile` gives its temporary copies.
    std::string prefix = file.filename().string() + ".part-";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

// `lock` guards the values, the path and the counters; `fileLock` guards the file and `fileHolds`.
// Where both are needed, `fileLock` is taken first. Methods whose names end in Locked expect the
// caller to hold `lock`.
struct KeyValueStore::State {
    std::mutex lock;
    std::condition_variable wake;
    std::map<std::string, Value> values;
    std::string path;
    bool loaded = false;
    uint64_t changes = 0;  // raised by every change
    uint64_t written = 0;  // the change count that the file holds
    bool writerStarted = false;

    // Serialises writes of the file, so that an older snapshot never lands after a newer one.
    std::mutex fileLock;
    // The newest version put in the file, read and set under `fileLock`; `written` tells the same
    // to code that holds only `lock`.
    uint64_t fileHolds = 0;

    void loadLocked();
    void changedLocked();
    std::string serialiseLocked() const;
    bool write(std::string text, uint64_t version);
    void writerLoop();
};

void KeyValueStore::State::loadLocked() {
    if (loaded) return;
    // Set before the file is read, so a missing or damaged file is dealt with once and not again
    // at each access.
    loaded = true;
    if (path.empty()) path = Files::instance().writableFolder() + kFileName;
    values.clear();
    removeLeftovers(path);
    // Having no file is the normal first start: the store stays empty and nothing is logged.
    if (!Files::isFile(path)) return;
    auto text = Files::instance().readText(path);
    rapidjson::Document document;
    std::string problem;
    if (!text) {
        problem = "it cannot be read";
    } else {
        document.Parse(text->data(), text->size());
        if (document.HasParseError()) {
            problem = std::string(rapidjson::GetParseError_En(document.GetParseError())) + " at byte " +
                      std::to_string(document.GetErrorOffset());
        } else if (!document.IsObject()) {
            problem = "it is not a JSON object";
        }
    }
    if (problem.empty()) {
        // A member of a kind that the store does not keep is passed over, and of two members with
        // the same name the later one wins.
        for (auto& member : document.GetObject()) {
            if (auto value = fromJson(member.value)) {
                values[std::string(member.name.GetString(), member.name.GetStringLength())] = *value;
            }
        }
        return;
    }
    // Keep the damaged file for whoever wants to look at it; the next write starts a fresh store.
    std::string aside = path + ".damaged-" + timeStamp();
    // The time stamp counts whole seconds, so a name already taken gets "-1" at its end, then
    // "-2", and no earlier damaged file is overwritten.
    for (int n = 1; Files::isFile(aside); ++n) aside = path + ".damaged-" + timeStamp() + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        ENGINE_ERROR("settings file %s is damaged (%s); set aside as %s", path.c_str(), problem.c_str(), aside.c_str());
    } else {
        ENGINE_ERROR("settings file %s is damaged (%s) and could not be set aside", path.c_str(), problem.c_str());
    }
}

// Comes after the change to `values`, under the same hold of the lock. The thread starts with the
// first change, so a store that is only read never has one.
void KeyValueStore::State::changedLocked() {
    ++changes;
    if (!writerStarted) {
        writerStarted = true;
        // Detached: the store lives until the process ends, and `flush` at exit writes what is pending.
        std::thread([this] { writerLoop(); }).detach();
    }
    wake.notify_one();
}

// The map runs in key order, so equal settings give equal text whatever order they were set in.
std::string KeyValueStore::State::serialiseLocked() const {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        writeValue(writer, value);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool KeyValueStore::State::write(std::string text, uint64_t version) {
    std::lock_guard file(fileLock);
    // With version 8 in the file, a late version 7 counts as done, because 8 was taken later from
    // the same store. This also drops a snapshot taken before `open` switched files.
    if (version <= fileHolds) return true;
    std::string target;
    {
        std::lock_guard guard(lock);
        // Copied so that `lock` is free during the slow work on disk, and getters and setters go
        // on meanwhile.
        target = path;
    }
    auto slash = target.rfind('/');
    if (slash != std::string::npos) Files::makeFolders(target.substr(0, slash));
    if (!Files::replaceFile(target, text)) return false;
    fileHolds = version;
    std::lock_guard guard(lock);
    // A change made during the write leaves `changes` ahead: with version 5 written and the
    // counter at 6, the writer thread goes round again.
    if (version > written) written = version;
    return true;
}

void KeyValueStore::State::writerLoop() {
    std::unique_lock guard(lock);
    for (;;) {
        // Tests the counters and not just the wake-up, so a change made while the thread was busy
        // writing is not missed.
        wake.wait(guard, [this] { return changes != written; });
        // Later changes must not cut the gathering short, or a screen that sets ten keys writes the file ten times;
        // only a flush that wrote everything ends it early.
        auto deadline = std::chrono::steady_clock::now() + kGatherTime;
        // True means that a flush has written everything and nothing is left to do; false means
        // that the time is up with changes still pending.
        if (wake.wait_until(guard, deadline, [this] { return changes == written; })) continue;
        // The number and the text are taken under one hold of the lock, so the version stands for
        // exactly the changes that the text contains.
        uint64_t version = changes;
        std::string text = serialiseLocked();
        guard.unlock();
        bool ok = write(std::move(text), version);
        guard.lock();
        // A failing disk is retried at the next change or flush, not in a tight loop.
        if (!ok) wake.wait(guard, [this, version] { return changes != version; });
    }
}

KeyValueStore::KeyValueStore() : _state(new State) {}

KeyValueStore& KeyValueStore::instance() {
    // Never destroyed: the writer thread and other singletons' destructors still use it at exit.
    static auto* store = [] {
        auto* created = new KeyValueStore;
        std::atexit([] { KeyValueStore::instance().flush(); });
        return created;
    }();
    return *store;
}

void KeyValueStore::open(const std::string& path) {
    // Has to come before the path changes: loading the new file clears the values, and pending
    // ones belong in the old file.
    flush();
    // Holding the file lock first keeps a write that the writer thread has in hand from landing in the new file.
    std::lock_guard file(_state->fileLock);
    std::lock_guard guard(_state->lock);
    _state->path = path;
    // `loadLocked` returns at once while this is set.
    _state->loaded = false;
    _state->loadLocked();
    // What the new file holds is what the store holds.
    _state->written = _state->changes;
    // The counters go on rising from file to file. Starting again at 0 would let an old snapshot,
    // version 7 say, pass the version test in `write` and land in the new file.
    _state->fileHolds = _state->changes;
}

namespace {

// Converts whatever kind is stored: true gives 1, and a double read as a whole number loses its
// fraction, so 2.7 gives 2. The fallback is only for text that is not a number.
template <typename T>
T numberOr(const Value& value, T fallback) {
    if (auto* b = std::get_if<bool>(&value)) return static_cast<T>(*b ? 1 : 0);
    if (auto* i = std::get_if<int64_t>(&value)) return static_cast<T>(*i);
    if (auto* d = std::get_if<double>(&value)) return static_cast<T>(*d);
    const auto& s = std::get<std::string>(value);
    int64_t whole;
    // Whole numbers come first because a double holds them exactly only up to 2^53. Text such as
    // "1e3" fails here and is read as 1000 below.
    if (parseWhole(s, whole)) return static_cast<T>(whole);
    double number;
    if (parseNumber(s, number)) return static_cast<T>(number);
    return fallback;
}

}  // namespace

bool KeyValueStore::getBool(const std::string& key, bool fallback) {
    std::lock_guard guard(_state->lock);
    _state->loadLocked();
    auto found = _state->values.find(key);
    if (found == _state->values.end()) return fallback;
    // Only these exact spellings are taken as words. Other text is read as a number, so "0" is
    // false and "1" is true, and text that is no number gives the fallback.
    if (auto* s = std::get_if<std::string>(&found->second)) {
        if (*s == "true") return true;
        if (*s == "false") return false;
    }
    return numberOr<int64_t>(found->second, fallback ? 1 : 0) != 0;
}

int KeyValueStore::getInt(const std::string& key, int fallback) {
    std::lock_guard guard(_state->lock);
    _state->loadLocked();
    auto found = _state->values.find(key);
    if (found == _state->values.end()) return fallback;
    if (auto* d = std::get_if<double>(&found->second)) {
        // Tested before the conversion, as casting a double that does not fit is undefined in C++.
        // The negated form also catches NaN, for which both comparisons are false.
        if (!(*d >= INT32_MIN && *d <= INT32_MAX)) return fallback;
    }
    int64_t value = numberOr<int64_t>(found->second, fallback);
    // A stored 3000000000 fits an int64 but not an int, and gives the fallback instead of a
    // wrapped number.
    if (value < INT32_MIN || value > INT32_MAX) return fallback;
    return static_cast<int>(value);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) {
    return static_cast<float>(getDouble(key, fallback));
}

double KeyValueStore::getDouble(const std::string& key, double fallback) {
    std::lock_guard guard(_state->lock);
    _state->loadLocked();
    auto found = _state->values.find(key);
    if (found == _state->values.end()) return fallback;
    return numberOr<double>(found->second, fallback);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) {
    std::lock_guard guard(_state->lock);
    _state->loadLocked();
    auto found = _state->values.find(key);
    if (found == _state->values.end()) return fallback;
    const Value& value = found->second;
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    // A double is spelt as in the file. `std::to_string` would keep six decimals and turn
    // 0.0000001 into "0.000000".
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writeValue(writer, value);
    return buffer.GetString();
}

bool KeyValueStore::has(const std::string& key) {
    std::lock_guard guard(_state->lock);
    _state->loadLocked();
    return _state->values.count(key) != 0;
}

void KeyValueStore::set(const std::string& key, Value value) {
    std::lock_guard guard(_state->lock);
    _state->loadLocked();
    auto found = _state->values.find(key);
    // Setting an equal value again causes no write. The kind is compared too, so a whole 1 set
    // over a stored true is a change.
    if (found != _state->values.end() && found->second == value) return;
    _state->values[key] = std::move(value);
    _state->changedLocked();
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    set(key, value);
}

void KeyValueStore::setInt(const std::string& key, int value) {
    set(key, static_cast<int64_t>(value));
}

// Widening keeps the float's exact value: 0.1f is stored as about 0.10000000149, and `getFloat`
// narrows it back to the same float.
void KeyValueStore::setFloat(const std::string& key, float value) {
    set(key, static_cast<double>(value));
}

void KeyValueStore::setDouble(const std::string& key, double value) {
    set(key, value);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void KeyValueStore::remove(const std::string& key) {
    std::lock_guard guard(_state->lock);
    _state->loadLocked();
    // Removing a key that is not there is no change and wakes no writer.
    if (_state->values.erase(key) != 0) _state->changedLocked();
}

// True when nothing was pending or the snapshot is in the file; false when the write failed, and
// the changes then stay pending.
bool KeyValueStore::flush() {
    std::unique_lock guard(_state->lock);
    _state->loadLocked();
    if (_state->changes == _state->written) return true;
    uint64_t version = _state->changes;
    std::string text = _state->serialiseLocked();
    // `write` locks this mutex itself, so calling it with the lock still held would deadlock.
    guard.unlock();
    return _state->write(std::move(text), version);
}

std::string KeyValueStore::getJson(const std::string& key) {
    std::lock_guard guard(_state->lock);
    _state->loadLocked();
    auto found = _state->values.find(key);
    // `setJson` takes null as a removal, so what is read here can be put back later, absent keys
    // included.
    if (found == _state->values.end()) return "null";
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writeValue(writer, found->second);
    return buffer.GetString();
}

bool KeyValueStore::setJson(const std::string& key, const std::string& json) {
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) return false;
    if (document.IsNull()) {
        remove(key);
        return true;
    }
    auto value = fromJson(document);
    // Arrays and objects are refused, and the value stored before stays.
    if (!value) return false;
    set(key, std::move(*value));
    return true;
}

}  // namespace engine
