#pragma once

#include <string>
#include <vector>

#include "rules/LevelRecords.h"

/// What tells one level database from another: its settings key for the version of the copy, and the version that
/// the app ships.
struct LevelSetInfo {
    const char* versionKey;
    int version;
};

/// One level database: at launch the shipped file is copied into the writable folder (once per shipped version, or
/// again when the copy is missing or empty) and its whole table read into records; the games then look levels up by
/// id. A downloaded pack replaces the copy only once it has read as a level table with at least one level.
template <typename Record>
class LevelDatabase {
public:
    explicit LevelDatabase(LevelSetInfo set) : set_(set) {}
    virtual ~LevelDatabase() = default;

    /// Copies and loads: 0 when the records were loaded, -1 otherwise.
    virtual int init(const char* dbName);
    /// Replaces the copy called `name` by the pack file at `srcPath` and reloads. 0 when done or when there is no
    /// such file; -1 when the file is no level table with at least one level or the copy cannot be written, and then
    /// the copy and the records stay as they were.
    virtual int InitByUpdate(const char* srcPath, const char* name);
    /// Makes sure the writable copy exists; its path, or an empty string when it cannot be written.
    virtual std::string ReWriteDb(const char* name);

    /// Replaces the records with every row of the table at `path`: 0 on success, -1 when it cannot be read, with the
    /// records left as they were.
    int LoadDb(const std::string& path);
    /// The first record with the id, in table order; null when there is none.
    const Record* GetHurdleInfoById(int id) const;

    const std::vector<Record>& records() const { return records_; }
    /// The number of levels in the set.
    int count() const { return static_cast<int>(records_.size()); }

protected:
    LevelSetInfo set_;
    std::string path_;
    std::vector<Record> records_;
};

/// Both AA sets; they also keep a pass flag in the table.
class CAAHurdleBase : public LevelDatabase<HurdleInfo> {
public:
    using LevelDatabase::LevelDatabase;
    /// Sets the record's pass flag and writes it to the copy: 0 on success, -1 when no record has the id or the
    /// write fails.
    int SetHurdlePass(int id, int pass);
};

class CAAHurdle : public CAAHurdleBase {
public:
    static CAAHurdle* GetInstance();
    CAAHurdle() : CAAHurdleBase({"TagDbVersion", 3}) {}
};

class CAAHurdle2 : public CAAHurdleBase {
public:
    static CAAHurdle2* GetInstance();
    CAAHurdle2() : CAAHurdleBase({"TagDb2Version", 2}) {}
};

class CBBHurdle : public LevelDatabase<BBHurdleInfo> {
public:
    static CBBHurdle* GetInstance();
    CBBHurdle() : LevelDatabase({"TagBBDbVersion", 2}) {}
};

using CDDHurdleBase = LevelDatabase<DDHurdleInfo>;

// The version keys of DD sets 0 and 1 are crossed; each still serves exactly one file.
class CDDHurdle : public CDDHurdleBase {
public:
    static CDDHurdle* GetInstance();
    CDDHurdle() : CDDHurdleBase({"TagDD1DbVersion", 2}) {}
};

class CDDHurdle1 : public CDDHurdleBase {
public:
    static CDDHurdle1* GetInstance();
    CDDHurdle1() : CDDHurdleBase({"TagDDDbVersion", 2}) {}
};

class CDDHurdle2 : public CDDHurdleBase {
public:
    static CDDHurdle2* GetInstance();
    CDDHurdle2() : CDDHurdleBase({"TagDD2DbVersion", 2}) {}
};

class CFFHurdle : public LevelDatabase<FFHurdleInfo> {
public:
    static CFFHurdle* GetInstance();
    CFFHurdle() : LevelDatabase({"TagFFDbVersion", 2}) {}
};

/// Opens all seven databases, as the launch does.
void OpenLevelDatabases();

extern template class LevelDatabase<HurdleInfo>;
extern template class LevelDatabase<BBHurdleInfo>;
extern template class LevelDatabase<DDHurdleInfo>;
extern template class LevelDatabase<FFHurdleInfo>;
