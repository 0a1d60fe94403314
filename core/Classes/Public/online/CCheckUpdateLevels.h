#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

#include "online/WorkerThread.h"

namespace ns_common {

/// The state of the running pack download, polled by the update dialog.
enum LevelDownloadState { kLevelsIdle = 0, kLevelsDownloading = 1, kLevelsDone = 2, kLevelsFailed = 3 };
extern std::atomic<int> s_LevelDownloadState;

/// Fetches the level packs of the circle-shooter games from the configuration file server and unpacks them into a
/// folder of the writable folder named after the game. One worker thread runs one job at a time; the engine thread
/// queues them. The keys "<game>_updateflag", "<game>updatetime" and "<game>_updateGetData" carry the state across
/// runs.
class CCheckUpdateLevels {
public:
    static CCheckUpdateLevels* Instance();
    /// Stops the worker and deletes the instance, queued job and all (a pack download dropped so has failed); the
    /// next `Instance()` makes a fresh one. A worker that cannot be stopped keeps its instance.
    static void Destroy();
    virtual ~CCheckUpdateLevels();

    /// Once a calendar day asks for the game's version file; starts the pack download once a newer one is stored.
    /// Always 0: the level-select screen never offers the dialog itself.
    int CheckHasNewLevels(std::string game, std::string version);
    /// For showing screens: the next `CheckHasNewLevels` only answers `answer` (2: new levels, offered by the level
    /// select's heart) and asks nothing; the checks after it are as usual.
    static void answerNextCheck(int answer);
    /// Queues the pack download. -1 when no version file is stored (the update flag is lowered).
    int DownloadLevels(std::string game);
    int HasDownLoadlevels(std::string game);

    /// Makes the next `Instance()` start no worker, so that a check runs the jobs itself with `RunOnce`; false starts
    /// one again, as by default.
    static void withoutWorker(bool without = true);
    /// Stops the worker of an instance that was made; makes none.
    static void stopWorker();

    /// Takes the queued job and runs it. False when none was queued. The worker calls it once a second.
    bool RunOnce();

    /// The folder a game's pack unpacks into, with a trailing slash.
    static std::string gameFolder(const std::string& game);

private:
    enum Job { kNone = 0, kVersionFile = 1, kPack = 2 };
    /// The one job slot: what to fetch, for which game folder (also the request's tag), and for a version file the
    /// current version text that the answer is compared with.
    struct QueuedJob {
        Job m_nJob = kNone;
        std::string m_strUrl;
        std::string m_strGame;
        std::string m_pUserData;
    };

    CCheckUpdateLevels();
    void UpdateLevelsThreadRun();
    void queue(QueuedJob job);
    void handleVersionFile(const QueuedJob& job);
    void handlePack(const QueuedJob& job);

    std::atomic<int> m_nDownloading{0};
    WorkerThread m_hThread;
    std::mutex m_lock;
    // The next job. Queuing replaces a job not yet taken; the worker takes it out before it runs it, so a job queued
    // while another runs waits for its turn.
    std::optional<QueuedJob> m_queued;
};

}  // namespace ns_common
