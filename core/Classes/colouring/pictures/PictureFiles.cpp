/*
 * Names the files of a picture, picks the one to show, parses picture lists from JSON and keeps a
 * state record per picture in memory and in one binary file. MarkPicTouched and RemovePicBy edit
 * the shared records and then have WritePicAttach rewrite the whole file. RemovePicBy takes the
 * lock itself; MarkPicTouched, GetPicAttachInfoBy, ReadPicAttach and WritePicAttach take none, so
 * their callers must hold it when they work on the shared vector.
 */
#include "pictures/PictureFiles.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "ByteReader.h"
#include "PubText.h"
#include "base/Log.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

std::vector<_vusk_pic_info*> g_vctVuskLocalPicInfo;
std::vector<_vusk_pic_attach> g_vctVuskPicAttachInfo;
std::recursive_mutex g_mtxAttachInfo;

namespace {

constexpr const char* kAttachFile = "VuskPicAttach.dat";
// Seven fields of 4 bytes. A field added to the encoder and decoder must be counted here too, and
// files already written would then be cut at the wrong places.
constexpr size_t kAttachSize = 28;
RemoteForget s_remoteForget = nullptr;

std::string writable() {
    return engine::Files::instance().writableFolder();
}

}  // namespace

std::string GetNameBy(int a, int b) {
    return PUB_strformat("%d_%d", a, b);
}
std::string GetNameBy2(int a, int b, int c) {
    return PUB_strformat("%d_%d_%d", a, b, c);
}
std::string GetMyworkTag(int type, int id, int slot) {
    return PUB_strformat("mywork_%d_%d_%d.png", type, id, slot);
}
std::string GetVariantName(int type, int id, int variant) {
    return PUB_strformat("%d_%d_%d.png", type, id, variant);
}
std::string GetOriginalPicName(int type, int id) {
    return GetVariantName(type, id, 0);
}
std::string GetLocalOriginalPicPath(int type, int id) {
    return "picture/" + GetOriginalPicName(type, id);
}
std::string GetRemoteOriginalPicPath(int type, int id) {
    return writable() + GetOriginalPicName(type, id);
}
std::string GetPaintedPicName(int type, int id) {
    return GetVariantName(type, id, 1);
}
std::string GetPaintedPicPath(int type, int id) {
    return writable() + GetPaintedPicName(type, id);
}
std::string GetReferPicName(int type, int id) {
    return GetVariantName(type, id, 11);
}
std::string GetLocalReferPicPath(int type, int id) {
    return "eg_picture/" + GetReferPicName(type, id);
}
std::string GetRemoteLitPicPath(int type, int id) {
    return writable() + GetVariantName(type, id, 9);
}
std::string GetWritablePicPath(int type, int id, int variant) {
    return writable() + GetVariantName(type, id, variant);
}

bool PackagedExists(const std::string& name) {
    return !engine::Files::instance().fullPath(name).empty();
}

// The packaged path is returned relative, as it was looked up, while the other two start with the
// writable folder.
std::string GetShowPicPath(int type, int id) {
    std::string painted = GetPaintedPicPath(type, id);
    if (engine::Files::isFile(painted)) return painted;
    std::string packaged = GetLocalOriginalPicPath(type, id);
    if (PackagedExists(packaged)) return packaged;
    std::string downloaded = GetRemoteOriginalPicPath(type, id);
    if (engine::Files::isFile(downloaded)) return downloaded;
    return "";
}

std::string GetShowPicPathForLock(int type, int id) {
    std::string painted = GetPaintedPicPath(type, id);
    if (engine::Files::isFile(painted)) return painted;
    std::string packaged = GetLocalReferPicPath(type, id);
    if (PackagedExists(packaged)) return packaged;
    std::string downloaded = writable() + GetReferPicName(type, id);
    if (engine::Files::isFile(downloaded)) return downloaded;
    return GetShowPicPath(type, id);
}

// Looks at the two slot variants, 2 and 3; a painted file (variant 1) alone does not count.
bool IsInMywork(int type, int id) {
    return engine::Files::isFile(GetWritablePicPath(type, id, 2)) ||
           engine::Files::isFile(GetWritablePicPath(type, id, 3));
}

// Parts after the second are ignored: "3_17_0" gives type 3 and id 17. Both numbers are parsed
// into locals first, so the caller's values stay untouched when the result is false.
bool SplitNameBy(const std::string& name, int& type, int& id) {
    std::vector<std::string> parts;
    PUB_Split(name.c_str(), "_", parts);
    if (parts.size() < 2) return false;
    int t = 0, i = 0;
    if (PUB_atoi(parts[0].c_str(), &t) != 0 || PUB_atoi(parts[1].c_str(), &i) != 0) return false;
    type = t;
    id = i;
    return true;
}

// tm_year counts from 1900 and tm_mon from 0: the fields 99, 0 and 5 give "1999.1.5".
std::string GetCurTmString(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    return PUB_strformat("%d.%d.%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string GetCurTmString() {
    return GetCurTmString(std::time(nullptr));
}

// With nothing stored the key reads as 100, so the answer is 2.
int VuskGetFlag() {
    return engine::KeyValueStore::instance().getInt("choose_item_type", 100) == 140 ? 1 : 2;
}

// Appends to `out` and returns 1 for any array, even one that yields no rows; 0 leaves `out` as it
// was. The entries are allocated here and belong to the caller, who releases them with
// FreeVuskCateJson. For example [0,[5,2,0,1],[6,2]] adds one entry: id 5, type 2, price 0, remote
// 1.
int ParseVuskCateJson(const std::string& text, std::vector<_vusk_pic_info*>& out) {
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsArray()) return 0;
    for (rapidjson::SizeType i = 1; i < doc.Size(); ++i) {
        const auto& row = doc[i];
        if (!row.IsArray() || row.Size() < 4) continue;
        int values[4];
        bool numbers = true;
        for (int k = 0; k < 4; ++k) {
            // The range is tested before the cast because converting a double that does not fit an
            // int is undefined. So 7.9 becomes 7, while 3e9 drops its row.
            if (row[k].IsInt()) {
                values[k] = row[k].GetInt();
            } else if (row[k].IsNumber() && std::fabs(row[k].GetDouble()) < 2147483648.0) {
                // A fraction is cut as the list makers wrote it; a number beyond an int is no picture's.
                values[k] = static_cast<int>(row[k].GetDouble());
            } else {
                numbers = false;
            }
        }
        if (!numbers) continue;
        out.push_back(new _vusk_pic_info{values[0], values[1], values[2], values[3]});
    }
    return 1;
}

int LoadVuskCateJson(const std::string& path, std::vector<_vusk_pic_info*>& out) {
    auto text = engine::Files::instance().readText(path);
    if (!text) return 0;
    return ParseVuskCateJson(*text, out);
}

void FreeVuskCateJson(std::vector<_vusk_pic_info*>& list) {
    for (auto* info : list) delete info;
    list.clear();
}

// The order of the fields is the file format and must match the reads in DecodePicAttach.
std::vector<uint8_t> EncodePicAttach(const std::vector<_vusk_pic_attach>& records) {
    tovalin::sdk::ByteWriter writer;
    for (const auto& r : records) {
        for (int v : {r.id, r.type, r.price, r.isNew, r.unlocked, r.touched, r.removed}) writer.i32(v);
    }
    return std::move(writer.data());
}

std::vector<_vusk_pic_attach> DecodePicAttach(const uint8_t* data, size_t size) {
    std::vector<_vusk_pic_attach> out;
    tovalin::sdk::ByteReader reader(data, size);
    // Whole records are counted up front: 60 bytes give 2, and the last 4 bytes are left unread.
    for (size_t n = size / kAttachSize; n > 0; --n) {
        _vusk_pic_attach r;
        r.id = reader.i32();
        r.type = reader.i32();
        r.price = reader.i32();
        r.isNew = reader.i32();
        r.unlocked = reader.i32();
        r.touched = reader.i32();
        r.removed = reader.i32();
        if (!reader.ok()) break;
        out.push_back(r);
    }
    return out;
}

// Returns 0 whether or not the file held anything, so look at `out` for the outcome. Records go
// behind those already in `out`, which therefore win in GetPicAttachInfoBy and in the duplicate
// pass of WritePicAttach.
int ReadPicAttach(std::vector<_vusk_pic_attach>& out) {
    auto bytes = engine::Files::instance().read(writable() + kAttachFile);
    if (!bytes || bytes->empty()) return 0;
    ENGINE_LOG("len=%d, size=%d, tmp=%d", int(bytes->size()), int(kAttachSize), int(bytes->size() / kAttachSize));
    auto records = DecodePicAttach(bytes->data(), bytes->size());
    out.insert(out.end(), records.begin(), records.end());
    return 0;
}

// The earliest record of a type and id wins, whatever the later ones say. `v` may shrink even if
// the write then fails, so hold no references into it across this call.
bool WritePicAttach(std::vector<_vusk_pic_attach>& v) {
    for (size_t i = 0; i < v.size(); ++i) {
        int id = v[i].id, type = v[i].type;
        v.erase(std::remove_if(v.begin() + i + 1, v.end(),
                               [&](const _vusk_pic_attach& r) { return r.id == id && r.type == type; }),
                v.end());
    }
    auto bytes = EncodePicAttach(v);
    bool ok = engine::Files::replaceFile(writable() + kAttachFile, bytes.data(), bytes.size());
    if (!ok) ENGINE_WARN("the picture states could not be written");
    return ok;
}

// `out` is written on a match only; check for 1 before using it.
int GetPicAttachInfoBy(int type, int id, _vusk_pic_attach& out) {
    for (const auto& r : g_vctVuskPicAttachInfo) {
        if (r.type == type && r.id == id) {
            out = r;
            return 1;
        }
    }
    return 0;
}

void MarkPicTouched(const _vusk_pic_info& info) {
    bool found = false;
    for (auto& r : g_vctVuskPicAttachInfo) {
        if (r.type == info.type && r.id == info.id) {
            r.unlocked = 0;
            r.touched = 1;
            found = true;
        }
    }
    // The new record takes `isNew` from `remote`, so a catalogue picture without a record starts
    // as new and a packaged one does not.
    if (!found) g_vctVuskPicAttachInfo.push_back({info.id, info.type, info.price, info.remote, 0, 1, 0});
    WritePicAttach(g_vctVuskPicAttachInfo);
}

void SetRemoteForget(RemoteForget forget) {
    s_remoteForget = forget;
}

bool RemovePicBy(const _vusk_pic_info& info) {
    std::lock_guard lock(g_mtxAttachInfo);
    auto& records = g_vctVuskPicAttachInfo;
    // A full copy is needed, as WritePicAttach may also drop duplicates, which undoing the one
    // edit would not bring back.
    const std::vector<_vusk_pic_attach> before = records;
    // The deletion below reaches the writable folder only, so a packaged picture needs a lasting
    // record with `removed` set to hide it. A downloaded one loses its record altogether.
    if (info.remote == 0) {
        bool found = false;
        for (auto& r : records) {
            if (r.type == info.type && r.id == info.id) {
                r.removed = 1;
                found = true;
            }
        }
        if (!found) records.push_back({info.id, info.type, 0, 0, 0, 0, 1});
    } else {
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const _vusk_pic_attach& r) { return r.type == info.type && r.id == info.id; }),
                      records.end());
    }
    // Until its records say it is gone, the picture keeps its files and its catalogue entry: a disk that refuses
    // the records would otherwise bring it back at the next start without the player's work.
    if (!WritePicAttach(records)) {
        records = before;
        return false;
    }
    // Runs with g_mtxAttachInfo held, and the hook set by RemotePictures then takes that object's
    // mutex. Code that needs both must lock in this order, or two threads can block each other.
    if (info.remote != 0 && s_remoteForget) s_remoteForget(info.type, info.id);
    // Covers the values of PicVariant; a new variant must be added here or its file outlives the
    // picture.
    for (int v : {0, 1, 2, 3, 9, 11}) engine::Files::removeFile(GetWritablePicPath(info.type, info.id, v));
    return true;
}

// Each picture is locked, written and deleted on its own. One that fails is kept and the loop goes
// on to the next, without telling the caller.
void RemovePicVct(const std::vector<_vusk_pic_info>& list) {
    for (const auto& info : list) RemovePicBy(info);
}
