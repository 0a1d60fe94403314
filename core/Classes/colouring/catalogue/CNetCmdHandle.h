#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/CatalogueRecords.h"

/// A command for the picture-server worker: 0 refreshes every category's ids, any other value fetches new
/// pictures of that category.
struct _vusk_cmd {
    int cmd = 0;
};

/// Keeps the colouring book's knowledge of the picture catalogue: a worker takes commands from a list, asks the
/// catalogue server, downloads thumbnails, keeps two cache files, and reports each outcome on the engine thread.
class CNetCmdHandle {
public:
    enum Status : int { ThumbSaved = 0, NoIds = 1, NothingNew = 2, ThumbFailed = 3 };
    using Receiver = std::function<void(const IMAGES_INFO&, int status)>;
    static constexpr int kCategories = 6;
    static constexpr size_t kPerCommand = 6;

    static CNetCmdHandle* getInstance();
    virtual ~CNetCmdHandle();
    /// The daily refresh: pushes command 0 on the first start of each calendar day.
    virtual bool init();

    void PushCmd(const _vusk_cmd& cmd);
    void SetRecvCallBack(Receiver receiver) { m_receiver = std::move(receiver); }
    /// Rewrites the info cache from the known list; false when it could not be written. Caller holds the command
    /// mutex.
    bool WriteDownData();
    /// Up to six server ids of `category` that no known record has.
    static void CmpIds(int category, const std::vector<IMAGE_IDS>& serverIds, const std::vector<IMAGES_INFO>& known,
                       std::vector<int>& missing);

    std::recursive_mutex& mutex() { return m_mutex; }
    /// Engine thread; changes only under the mutex. The list of the current writable folder.
    std::vector<IMAGES_INFO>& known();
    /// Read under the mutex.
    const std::map<int, std::vector<IMAGE_IDS>>& serverIds() const { return m_serverIds; }
    const std::map<int, std::vector<IMAGE_IDS>>& localIds() const { return m_localIds; }
    /// Forgets a downloaded picture that the player deleted, and rewrites the cache.
    void forget(int type, int pictureId);
    /// PNG or JPEG bytes.
    static bool looksLikePicture(const std::string& body);
    /// Whether the worker has nothing left to do (tests).
    bool idle();
    /// A thumbnail download's end: the picture goes to the file writer and is known once written, or the receiver hears
    /// that it failed. Any thread.
    void onThumb(const IMAGES_INFO& info, bool ok, long status, const std::string& body, const std::string& error);

private:
    CNetCmdHandle();
    // After the writer has written a thumbnail (or failed to), on the engine thread: its record in the cache, written
    // by the writer as well, then the report.
    void onThumbWritten(const IMAGES_INFO& info, bool written);
    void onRecordWritten(const IMAGES_INFO& info, bool saved);
    void SendCmdThread();
    void runCommand(int cmd, const std::string& address);
    /// Reads the known list again, and forgets the ids, when the writable folder is not the one they were read from
    /// (tests, a host that moves its data).
    void followFolder();
    void ReadLocalIds();
    void WriteLocalIds();
    void report(const IMAGES_INFO& info, int status);

    /// Made by the first `getInstance`, on the engine thread.
    static CNetCmdHandle* m_pInstance;

    std::map<int, std::vector<IMAGE_IDS>> m_serverIds;
    std::map<int, std::vector<IMAGE_IDS>> m_localIds;
    std::vector<IMAGES_INFO> m_known;
    std::string m_folder;  // the writable folder that `m_known` was read from
    std::list<_vusk_cmd> m_cmds;
    std::recursive_mutex m_mutex;
    std::atomic<bool> m_running{false};
    std::atomic<int> m_busy{0};
    std::thread m_thread;
    Receiver m_receiver;
};
