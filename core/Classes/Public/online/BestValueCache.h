#pragma once

#include <string>
#include <vector>

struct sqlite3;

namespace ns_common {

/// The last value the score server accepted for each (mode, level, table), so that only new or better values are
/// sent. Lives in one SQLite file of the writable folder; the score-server worker is its only user.
class BestValueCache {
public:
    struct Entry {
        int mode = 0;
        int level = 0;
        int value = 0;
        std::string tab;
        char prop = '1';  // '1' higher is better, '0' lower is better
    };

    explicit BestValueCache(std::string path);
    ~BestValueCache();
    BestValueCache(const BestValueCache&) = delete;
    BestValueCache& operator=(const BestValueCache&) = delete;

    /// False when the file cannot be opened; the cache then lets every entry through.
    bool open();

    /// Decides, in order, which entries go to the server, and remembers what to store once the server accepts them.
    std::vector<Entry> select(const std::vector<Entry>& entries);
    /// Stores what `select` remembered, all or nothing. Call only after the server accepted the submission. False
    /// when it could not be stored: those values are then sent again with the next submission.
    bool commit();

    /// The stored value for a key; false when there is none. For checks.
    bool stored(int mode, int level, const std::string& tab, int& value, char& prop);

    static std::string key(int mode, int level, const std::string& tab);

private:
    struct Pending {
        bool insert;
        std::string key;
        char prop;
        int value;
    };

    void ensureTable();

    std::string _path;
    sqlite3* _db = nullptr;
    std::vector<Pending> _pending;
};

}  // namespace ns_common
