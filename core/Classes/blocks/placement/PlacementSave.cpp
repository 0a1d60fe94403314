/*
 * Turns a saved game into JSON text and back, and supplies the prepared position of the guide. The
 * member names come from the game's mode, so a text must be decoded with the same mode that
 * encoded it. Decoding checks types and ranges and, when something later in the record is bad,
 * gives up the game but keeps the best score.
 */
#include "placement/PlacementSave.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "shared/GameSetMode.h"
#include "shared/ShapeTable.h"

SAVE_DATA_VALUE SAVE_DATA_VALUE::guideStart() {
    // Rows from the top (9) down to the bottom (0).
    static const signed char kRowsFromTop[10][10] = {
        {0, 0, 0, 0, 0, 6, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 6, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 6, 5, 0, 0, 0},
        {0, 0, 0, 0, 0, 6, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 6, 5, 0, 0, 0}, {0, 0, 0, 0, 0, 6, 5, 0, 0, 0},
        {0, 0, 0, 0, 0, 6, 5, 0, 0, 0}, {5, 5, 5, 5, 5, 6, 0, 0, 5, 5}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {7, 0, 0, 7, 7, 7, 7, 7, 7, 7},
    };
    SAVE_DATA_VALUE save;
    save.saved = true;
    for (int r = 0; r < 10; ++r) {
        // The table is written as the board looks, top row first, while the record starts at the
        // bottom, so row 0 takes table row 9. Row 0 then lacks only columns 1 and 2, and row 2
        // only columns 6 and 7.
        for (int c = 0; c < 10; ++c) save.cellColours[r * 10 + c] = kRowsFromTop[9 - r][c];
    }
    save.shapeIds = {2, 10, 4};
    return save;
}

std::string encodePlacementSave(const SAVE_DATA_VALUE& save, const GameSetMode& mode) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key(mode.saveFlagKey);
    writer.Bool(save.saved);
    writer.Key(mode.currentScoreKey);
    writer.Int(save.curScore);
    writer.Key(mode.bestScoreKey);
    writer.Int(save.bestScore);
    writer.Key(mode.boardKey);
    writer.StartArray();
    for (signed char colour : save.cellColours) writer.Int(colour);
    writer.EndArray();
    writer.Key(mode.offeredShapesKey);
    writer.StartArray();
    for (int id : save.shapeIds) writer.Int(id);
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

// A missing member is no error and leaves its default; a member of the wrong type or range is.
SAVE_DATA_VALUE decodePlacementSave(const std::string& text, const GameSetMode& mode) {
    SAVE_DATA_VALUE save;
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return save;

    auto member = [&](const char* name) -> const rapidjson::Value* {
        auto it = doc.FindMember(name);
        return it == doc.MemberEnd() ? nullptr : &it->value;
    };
    bool sound = true;
    auto readInt = [&](const char* name, int& out) {
        if (const rapidjson::Value* v = member(name)) {
            if (v->IsInt()) {
                out = v->GetInt();
            } else {
                sound = false;
            }
        }
    };
    // The best score is read first and on its own, so that later damage cannot take it along. If
    // it is itself not an int, the default record is returned.
    int best = 0;
    readInt(mode.bestScoreKey, best);
    if (!sound) return save;
    save.bestScore = best;
    readInt(mode.currentScoreKey, save.curScore);
    if (const rapidjson::Value* flag = member(mode.saveFlagKey)) {
        if (flag->IsBool()) {
            save.saved = flag->GetBool();
        } else {
            sound = false;
        }
    }
    if (const rapidjson::Value* board = member(mode.boardKey)) {
        if (!board->IsArray()) sound = false;
        // Testing sound first keeps Size() from being called on a value that is not an array. A
        // short array leaves the remaining cells at their defaults, and surplus elements are
        // ignored.
        for (rapidjson::SizeType i = 0; sound && i < board->Size() && i < save.cellColours.size(); ++i) {
            const rapidjson::Value& cell = (*board)[i];
            // 127 is the largest value a signed char holds, so the cast below cannot change the
            // number.
            if (!cell.IsInt() || cell.GetInt() < 0 || cell.GetInt() > 127) {
                sound = false;
            } else {
                save.cellColours[i] = static_cast<signed char>(cell.GetInt());
            }
        }
    }
    if (const rapidjson::Value* slots = member(mode.offeredShapesKey)) {
        if (!slots->IsArray()) sound = false;
        for (rapidjson::SizeType i = 0; sound && i < slots->Size() && i < save.shapeIds.size(); ++i) {
            const rapidjson::Value& id = (*slots)[i];
            // 0 is allowed, since it marks a slot whose piece is already used.
            if (!id.IsInt() || id.GetInt() < 0 || id.GetInt() > kShapeCount) {
                sound = false;
            } else {
                save.shapeIds[i] = id.GetInt();
            }
        }
    }
    // Some fields may already be filled from the bad record, so a new one is returned rather than
    // a half-read game.
    if (!sound) {
        SAVE_DATA_VALUE fresh;
        fresh.bestScore = best;
        return fresh;
    }
    return save;
}
