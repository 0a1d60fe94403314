#pragma once

#include <list>
#include <string>
#include <vector>

namespace ns_common {

/// The coin games' day counts in "KruComCoin.db" of the writable folder, table `coingift` (one row per game: type,
/// date "YYYYMMDD", plays as text). Every call opens the file, works and closes it again. Values always reach
/// SQLite as bound parameters.
class CCoinGiftDBManager {
public:
    static CCoinGiftDBManager* getInstance();

    /// Runs one statement without rows, binding `params` to its `?` in order. 0, or -1 for a null statement or an
    /// unopenable file, or the SQLite code of the failure.
    int execute(const char* sql, const std::vector<std::string>& params = {});
    /// Appends every cell of every row, row by row; a null cell reads as empty. 0, or the code as `execute` has it.
    int getDataFromDB(std::list<std::string>* out, const char* sql, const std::vector<std::string>& params = {});
    /// As `execute`, but 1 on success.
    int setDatatoDB(const char* sql, const std::vector<std::string>& params = {});

    /// Plays recorded today for `type` ("luckydial", "tigermachine"). A failed read creates the table and gives 0;
    /// a row of another day gives 0.
    int readTodayPlays(const std::string& type);
    /// Records `plays` as today's count for `type`; false, with the old count kept, when it cannot be written.
    bool writeTodayPlays(const std::string& type, int plays);

    /// Today's local date as "YYYYMMDD", from the wall clock.
    static std::string today();
    static std::string databasePath();
};

}  // namespace ns_common
