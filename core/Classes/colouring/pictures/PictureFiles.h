#pragma once

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

/// One picture of a list.
struct _vusk_pic_info {
    int id = 0;
    int type = 0;
    int price = 0;
    /// 0 packaged, 1 from the catalogue server.
    int remote = 0;
};

/// The state of one picture as the hub keeps it in "VuskPicAttach.dat".
struct _vusk_pic_attach {
    int id = 0;
    int type = 0;
    int price = 0;
    int isNew = 0;
    int unlocked = 0;
    int touched = 0;
    int removed = 0;
};

/// File variants of one picture.
enum class PicVariant : int { Line = 0, Painted = 1, SlotA = 2, SlotB = 3, Thumb = 9, Reference = 11 };

// Names of the files of a picture; nothing else builds them.
std::string GetNameBy(int a, int b);
std::string GetNameBy2(int a, int b, int c);
std::string GetMyworkTag(int type, int id, int slot);
std::string GetVariantName(int type, int id, int variant);
std::string GetOriginalPicName(int type, int id);
std::string GetLocalOriginalPicPath(int type, int id);
std::string GetRemoteOriginalPicPath(int type, int id);
std::string GetPaintedPicName(int type, int id);
std::string GetPaintedPicPath(int type, int id);
std::string GetReferPicName(int type, int id);
std::string GetLocalReferPicPath(int type, int id);
std::string GetRemoteLitPicPath(int type, int id);
/// The writable folder followed by {type}_{id}_{variant}.png.
std::string GetWritablePicPath(int type, int id, int variant);
/// Work in progress, packaged line art, downloaded line art: the first that exists, or "".
std::string GetShowPicPath(int type, int id);
/// Work in progress, packaged reference, downloaded reference, then `GetShowPicPath`.
std::string GetShowPicPathForLock(int type, int id);
bool IsInMywork(int type, int id);
bool SplitNameBy(const std::string& name, int& type, int& id);
/// "%d.%d.%d" of the local date: year, month, day without leading zeros.
std::string GetCurTmString();
std::string GetCurTmString(std::time_t when);
/// 1 when the hub last showed the works, else 2: the mode the canvas returns with.
int VuskGetFlag();

/// True when a packaged file exists (a test of existence, which is no load).
bool PackagedExists(const std::string& name);

// Picture lists: a JSON array whose first element is skipped; each further element an array of id, type, price,
// remote. Rows with fewer than four numbers are skipped.
int LoadVuskCateJson(const std::string& path, std::vector<_vusk_pic_info*>& out);
/// The same over text already read, for lists that do not come from a file.
int ParseVuskCateJson(const std::string& text, std::vector<_vusk_pic_info*>& out);
void FreeVuskCateJson(std::vector<_vusk_pic_info*>& list);

// State records: 28 bytes each, seven little-endian int32, no header.
std::vector<uint8_t> EncodePicAttach(const std::vector<_vusk_pic_attach>& records);
/// Whole records only; a trailing partial one is ignored.
std::vector<_vusk_pic_attach> DecodePicAttach(const uint8_t* data, size_t size);
int ReadPicAttach(std::vector<_vusk_pic_attach>& out);
/// Drops later duplicates of a type and id from `v` itself, then replaces the file whole. False when that failed.
bool WritePicAttach(std::vector<_vusk_pic_attach>& v);
int GetPicAttachInfoBy(int type, int id, _vusk_pic_attach& out);

/// Packaged list plus admitted history rows; and the state records in memory. Guarded by `g_mtxAttachInfo`.
extern std::vector<_vusk_pic_info*> g_vctVuskLocalPicInfo;
extern std::vector<_vusk_pic_attach> g_vctVuskPicAttachInfo;
extern std::recursive_mutex g_mtxAttachInfo;

/// Sets `unlocked` 0 and `touched` 1 on the picture's records, or appends one; then writes them. Caller holds the lock.
void MarkPicTouched(const _vusk_pic_info& info);
/// Removes one picture: hides a packaged one by its record, forgets a downloaded one, deletes its written files.
/// False, with the picture left as it was, when its records cannot be written.
bool RemovePicBy(const _vusk_pic_info& info);
void RemovePicVct(const std::vector<_vusk_pic_info>& list);

/// How a removal reaches the picture-server worker's known remote list: erase the picture's records there and
/// rewrite its cache. Set by the worker; empty when there is none.
using RemoteForget = void (*)(int type, int id);
void SetRemoteForget(RemoteForget forget);
