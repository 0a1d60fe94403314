/*
 * Turns the state of a star game into JSON and back through one record file. Writing raises the
 * read count and price in its own copy, serialises that, stores the text and then puts the name at
 * the front of a list in the key-value store. Reading parses the text and fills the caller's
 * struct, with a default for a missing member. Both directions use the same key names, so a key
 * changed in one must change in the other.
 */
#include "star/GameRecord.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdio>

#include "CFileRD.h"
#include "PubTime.h"
#include "base/Log.h"
#include "shared/GameSetMode.h"
#include "star/JsonMembers.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

GameRecord* GameRecord::createRecord(const char* name, PROGRESS_TYPES type) {
    return new GameRecord(name, type);
}

// The file is built from `fileName`, so `fileName` must stay declared before `file` in the class.
// A null name becomes an empty string.
GameRecord::GameRecord(const char* name, PROGRESS_TYPES kind)
    : fileName(name ? name : ""), type(kind), file(std::make_unique<CFileRD>(fileName.c_str())) {}

GameRecord::~GameRecord() = default;

std::string GameRecord::toJson(const _save_data_& data) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> out(text);
    out.StartObject();
    out.Key(standardKey(kSavePosition));
    out.String(data.position.c_str());
    out.Key(standardKey(kSaveScore));
    out.Int(data.score);
    out.Key(standardKey(kSaveHP));
    out.Int(data.hp);
    for (int i = 0; i < 6; ++i) {
        out.Key(standardKey(kItemGameKeys[i]));
        out.Int(data.itemUses[i]);
    }
    for (int i = 0; i < 6; ++i) {
        out.Key(standardKey(kItemLevelKeys[i]));
        out.Int(data.itemUsesLevel[i]);
    }
    out.Key(standardKey(kSaveLevel));
    out.Int(data.level);
    out.Key(standardKey(kSaveReadCount));
    out.Int(data.readCount);
    out.Key(standardKey(kSaveReadCostGold));
    out.Int(data.readCostGold);
    out.Key(standardKey(kSaveProgressTime));
    out.String(data.timeText.c_str());
    out.EndObject();
    return text.GetString();
}

int GameRecord::writeRecord(_save_data_ data, bool noList) {
    if (type != kProgressStarLevel) return 0;
    data.readCount += 1;
    // Integer division drops the points below a full hundred: score 2350 with a stored count of 0
    // gives count 1 and price 1 * 23 = 23. The caller's struct keeps its old count, since `data`
    // is a copy.
    data.readCostGold = readRecordCostGlod(data.score, data.readCount);
    const std::string text = toJson(data);
    if (!file->Write(text.data(), static_cast<int>(text.size()), false)) return 0;
    if (!noList) {
        auto& store = engine::KeyValueStore::instance();
        const std::string listed = store.getString(standardKey(kSaveProgressFiles), "");
        store.setString(standardKey(kSaveProgressFiles), listed.empty() ? fileName : fileName + "||" + listed);
    }
    return 1;
}

int GameRecord::readRecord(_save_data_& data) {
    if (type != kProgressStarLevel) return 1;
    const std::optional<std::string> payload = readRecordText(*file);
    if (!payload) return 0;
    // The return above leaves the caller's data untouched; from here on it is overwritten, and a
    // failed parse leaves these defaults with the placeholder time.
    data = _save_data_{};
    data.timeText = "2000-01-01 00:00";
    rapidjson::Document doc;
    if (!parseSavedObject(*payload, doc)) return -1;
    data.level = intMember(doc, standardKey(kSaveLevel), 1);
    data.score = intMember(doc, standardKey(kSaveScore), 0);
    data.position = textMember(doc, standardKey(kSavePosition));
    data.hp = intMember(doc, standardKey(kSaveHP), 0);
    for (int i = 0; i < 6; ++i) {
        data.itemUses[i] = intMember(doc, standardKey(kItemGameKeys[i]), 0);
        data.itemUsesLevel[i] = intMember(doc, standardKey(kItemLevelKeys[i]), 0);
    }
    data.readCount = intMember(doc, standardKey(kSaveReadCount), 0);
    data.readCostGold = intMember(doc, standardKey(kSaveReadCostGold), 0);
    data.timeText = textMember(doc, standardKey(kSaveProgressTime)).substr(0, 55);
    return 1;
}

bool GameRecord::isInUse(const char* name) {
    const std::string path = engine::Files::instance().writableFolder() + (name ? name : "");
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    // "w+b" empties an existing file, so it is tried only after "r+b", which keeps the content,
    // has failed.
    if (!f) f = std::fopen(path.c_str(), "w+b");
    if (f) {
        std::fclose(f);
        ENGINE_LOG("not In Use time = %d, Line = %d", PUB_GetTickCount(), 264);
        return true;
    }
    ENGINE_LOG("In Use time = %d, Line = %d", PUB_GetTickCount(), 268);
    return false;
}
