#pragma once

#include <optional>
#include <string>

struct sqlite3;

namespace engine {

/// Reads the items of an older local-storage database: an SQLite file with a table `data(key TEXT, value TEXT)`.
/// Only read: the app keeps its settings in the key-value store now. One thread at a time.
class LocalStorage {
public:
    LocalStorage() = default;
    ~LocalStorage();
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;

    /// False when there is no such database; a missing file is not created.
    bool open(const std::string& path);
    /// The item's text; nothing when it, its table or the database is absent.
    std::optional<std::string> getItem(const std::string& key) const;
    void close();

private:
    sqlite3* _db = nullptr;
};

}  // namespace engine
