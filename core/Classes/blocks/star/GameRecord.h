#pragma once

#include <memory>
#include <string>

class CFileRD;

enum PROGRESS_TYPES {
    kProgressNone = 0,
    /// The star game's level progress: the only kind that is written or read.
    kProgressStarLevel = 1,
};

/// The state a saved record carries.
struct _save_data_ {
    std::string position;
    int score = 0;
    int hp = 0;
    int level = 1;
    int itemUses[6] = {};
    int itemUsesLevel[6] = {};
    int readCount = 0;
    int readCostGold = 0;
    std::string timeText;
};

/// One named snapshot of a star game, a JSON object in a record file of the writable folder, listed newest first
/// under "SaveProgressFiles".
class GameRecord {
public:
    /// The file is opened, or made empty when missing. The caller owns the record.
    static GameRecord* createRecord(const char* name, PROGRESS_TYPES type);
    GameRecord(const char* name, PROGRESS_TYPES type);
    ~GameRecord();

    /// 1 when written (and, unless `noList`, listed first); 0 for another kind or when the file could not be written,
    /// which leaves the list alone.
    int writeRecord(_save_data_ data, bool noList);
    /// 1 when read (or for another kind, reading nothing); 0 when the file holds no record; -1 when it is not a JSON
    /// object, `data` then holding its defaults. A member of the wrong type reads as its default.
    int readRecord(_save_data_& data);
    static int readRecordCostGlod(int score, int count) { return count * (score / 100); }
    /// Whether the file of the writable folder can be opened for update, or made.
    static bool isInUse(const char* name);

    /// The JSON text of a record, members in their fixed order.
    static std::string toJson(const _save_data_& data);

private:
    std::string fileName;
    PROGRESS_TYPES type;
    std::unique_ptr<CFileRD> file;
};
