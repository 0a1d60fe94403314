#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace engine {
struct HttpResponse;
}

/// One lock record: the picture waits behind a rating unless its kind is 0.
struct LockConditon {
    int type = 0;
    int number = 0;
    int kind = 0;
};

/// One picture that a server list offers and the local list of its theme lacks (or, in the stale list, one that the
/// local list holds and the server list no longer does).
struct UpdateCategory {
    int theme = 0;
    std::string name;
    bool operator==(const UpdateCategory&) const = default;
};

/// Filled by `CmpLocalWithServ`: the pictures to download.
extern std::vector<UpdateCategory> g_updateList;
/// Filled by `CmpLocalWithServ`: downloads that the server lists dropped, each under its own theme.
extern std::vector<UpdateCategory> g_staleList;
/// Downloads requested by the running download, and how many of them have come back (failed ones included).
extern std::atomic<int> g_ShouldDownCount;
extern std::atomic<int> g_RealDownCount;
/// Set once the download worker has requested everything it will; the download is done when it is set and every
/// request has come back, also when there was nothing to request.
extern std::atomic<bool> g_allDownQueued;
/// True from the start of a download until it is complete; list comparisons wait for it.
extern std::atomic<bool> g_downloadRunning;

namespace chooser {

/// Positions 1 to 127 of an order hold picture numbers; position 0 is unused.
inline constexpr int kOrderSize = 128;

/// The writable folders of the lists and downloads, ending in '/'.
std::string servFolder();
std::string localFolder();
std::string downloadFolder();
/// The list server's base URL for this app, ending in '/'; empty when no list server is set or the app has no
/// package name.
std::string listBase();
/// Only a decimal number may name a picture in a path or a URL.
bool isDecimalName(const std::string& name);
/// The acceptance rule of every list and picture answer: a finished transfer, status 200 and a Content-Length (its
/// name in any case) that equals the body's length. A failed transfer is logged, before the status is looked at
/// or, with `statusFirst`, only when the status is 200.
bool acceptAnswer(const engine::HttpResponse& response, bool statusFirst = false);

}  // namespace chooser

/// The items of a list file (whole, split at ";"), replacing `out`; a missing file leaves `out` as it was.
void ReadTxt(const std::string& path, std::vector<std::string>& out);
/// The same for folder + name.
void ReadTxt(const std::string& folder, const std::string& name, std::vector<std::string>& out);
/// Appends the file's lock records; records with fewer than three fields are skipped.
void ReadLockTxt(const std::string& path, std::vector<LockConditon>& out);
/// The kind of the first record for the picture, else 0.
int IsLock(const std::vector<LockConditon>& locks, int type, int number);
bool IsUnlocked(int type, int number);
void SetUnlocked(int type, int number, int value);
/// The display order of a theme: started pictures first, then downloaded ones, then the rest. Returns the count.
int readPicOrder2(int theme, int (&order)[chooser::kOrderSize]);
/// The theme's order list as it stands, in file order (cut at 127). Returns the count.
int readPicOrder(int theme, int (&order)[chooser::kOrderSize]);
/// Fetching one theme's pictures on its own is not offered: returns false and does nothing.
bool DownLoadPng(int theme);
/// Calls `DownLoadPng` for themes 1 to 6.
void DownLoadAll();
/// Compares the server lists of themes 1 to 6 with the local ones; true when there is something to download.
bool CmpLocalWithServ();
/// Copies server lists 0 to 6 over the local ones, stopping at the first that cannot be read or written.
void CopyServerLists();
/// Deletes the stale downloads of theme `n` and takes them off the stale list.
void DelPng(int n);
/// Creates the writable folders of the server lists, the local lists and the downloads when they are missing.
void CreateDir();
/// Once a day: asks the list server (or `base`) for its seven lists.
void DownLoadTxt();
void DownLoadTxt(const std::string& base);
/// Completion of a list request: the list is stored under serv_lastest/.
void onListDownloaded(const engine::HttpResponse& response);
/// Completion of a picture request: counted, and stored under ServPicSaveDir/ when accepted.
void onPictureDownloaded(const engine::HttpResponse& response);
/// The download worker's body: requests every picture of `updates` not yet present, then hands the list copy and
/// the end of queuing to the engine thread.
void DownAllPic(std::vector<UpdateCategory> updates, std::string base);
/// Starts the worker on a copy of the update list, fetching from the list server (or from `base`).
void startDownload();
void startDownload(const std::string& base);

/// Fetches the six order lists themselves into the writable "choose/" folder, where they take the place of the
/// packaged ones. Nothing starts it yet.
class CGetPictureOrder {
public:
    static CGetPictureOrder* getInstance();
    static void destroy();
    virtual ~CGetPictureOrder() = default;
    void init();
    virtual void onHttpResponse(const engine::HttpResponse& response);

private:
    static CGetPictureOrder* m_getpictureorder;
};
