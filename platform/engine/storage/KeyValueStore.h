#pragma once

#include <string>

namespace engine {

/// The app's small settings: typed values under text keys in one file of the writable folder. Safe from any thread.
/// Writes are gathered and flushed off the frame, and at once on `flush` (background and exit). The file is replaced
/// whole, so a kill at any moment leaves the old or the new one. A damaged file is set aside under another name.
class KeyValueStore {
public:
    static KeyValueStore& instance();

    bool getBool(const std::string& key, bool fallback = false);
    int getInt(const std::string& key, int fallback = 0);
    float getFloat(const std::string& key, float fallback = 0);
    double getDouble(const std::string& key, double fallback = 0);
    std::string getString(const std::string& key, const std::string& fallback = "");
    bool has(const std::string& key);

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    /// Writes pending changes now. False when the file could not be written.
    bool flush();

    /// The whole store as one JSON object, and back (the driver's `get` and `set` use single keys of it).
    std::string getJson(const std::string& key);  // "null" when absent
    bool setJson(const std::string& key, const std::string& json);

    /// Reopens the store from another file; tests and the host use it before anything reads a key.
    void open(const std::string& path);

    // Opaque outside the store's own source.
    struct Value;
    struct State;

private:
    KeyValueStore();
    void set(const std::string& key, Value value);
    State* _state;
};

}  // namespace engine
