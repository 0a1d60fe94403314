#include "online/CCheckUpdateLevels.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "PubTime.h"
#include "base/Log.h"
#include "glue/PubGlue.h"
#include "online/CConfigFileParser.h"
#include "online/RemoteFetch.h"
#include "online/UnZip.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace ns_common {

std::atomic<int> s_LevelDownloadState{kLevelsIdle};

namespace {

constexpr const char* kVersionFileName = "game_levels_update.txt";

bool s_withoutWorker = false;
// The answer of the next check, when one was set for it (engine thread).
std::optional<int> s_nextAnswer;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

// The "version" line of a version file, read by the same rules as the stored file is read later.
std::string versionOf(const std::string& body) {
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        std::string line = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? body.size() : end + 1;
        char* key = nullptr;
        char* value = nullptr;
        if (CConfigFileParser::GetKeyAndValue(line.data(), &key, &value) == 0 && std::string(key) == "version") {
            return value;
        }
    }
    return "";
}

std::string flagKey(const std::string& game) {
    return game + "_updateflag";
}
std::string dayKey(const std::string& game) {
    return game + "updatetime";
}
std::string unpackedKey(const std::string& game) {
    return game + "_updateGetData";
}

}  // namespace

namespace {
std::atomic<CCheckUpdateLevels*> s_made{nullptr};
// Makes and destroys the instance, so that two first calls on two threads make one instance and one worker.
std::mutex s_making;
}  // namespace

CCheckUpdateLevels* CCheckUpdateLevels::Instance() {
    // Kept for the process: the app stops the worker when it ends, and a worker let go then still uses the object.
    if (CCheckUpdateLevels* made = s_made) return made;
    std::lock_guard<std::mutex> lock(s_making);
    if (CCheckUpdateLevels* made = s_made) return made;
    auto* instance = new CCheckUpdateLevels();
    s_made = instance;
    return instance;
}

void CCheckUpdateLevels::Destroy() {
    std::lock_guard<std::mutex> lock(s_making);
    CCheckUpdateLevels* made = s_made;
    // A worker that did not end in time is let go and still uses its object, which then stays.
    if (!made || !made->m_hThread.stop()) return;
    s_made = nullptr;
    delete made;
    // A pack download that was still queued is dropped with the instance: it has failed, so that the dialog
    // offers "now" again instead of waiting for it for ever.
    int downloading = kLevelsDownloading;
    s_LevelDownloadState.compare_exchange_strong(downloading, kLevelsFailed);
}

void CCheckUpdateLevels::stopWorker() {
    if (CCheckUpdateLevels* made = s_made) made->m_hThread.stop();
}

CCheckUpdateLevels::CCheckUpdateLevels() {
    if (!s_withoutWorker) m_hThread.start([this](WorkerThread&) { UpdateLevelsThreadRun(); });
}

CCheckUpdateLevels::~CCheckUpdateLevels() {
    m_hThread.stop();
}

void CCheckUpdateLevels::withoutWorker(bool without) {
    s_withoutWorker = without;
    // A check that runs the jobs itself meets no worker of an earlier start taking them.
    if (without) stopWorker();
}

std::string CCheckUpdateLevels::gameFolder(const std::string& game) {
    return engine::Files::instance().writableFolder() + game + "/";
}

void CCheckUpdateLevels::queue(QueuedJob job) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_queued = std::move(job);
    }
    // The object outlives a close of the app, and a start after it (in the same process) checks for levels again.
    if (!s_withoutWorker && !m_hThread.started()) m_hThread.start([this](WorkerThread&) { UpdateLevelsThreadRun(); });
}

void CCheckUpdateLevels::answerNextCheck(int answer) {
    s_nextAnswer = answer;
}

int CCheckUpdateLevels::CheckHasNewLevels(std::string game, std::string version) {
    if (s_nextAnswer) {
        const int answer = *s_nextAnswer;
        s_nextAnswer.reset();
        return answer;
    }
    if (!isPlainName(game)) return 0;
    int today = todayOfMonth();
    bool flagged = store().getInt(flagKey(game), 0) == 1;
    if (store().getInt(dayKey(game), 0) == today) {
        if (flagged) DownloadLevels(game);
        return 0;
    }
    if (flagged) {
        store().setInt(dayKey(game), today);
        DownloadLevels(game);
        return 0;
    }
    std::string base = serverBase("config_url");
    if (base.empty()) return 0;  // no server: nothing is asked
    queue({kVersionFile, base + "/kru/" + game + "/" + kVersionFileName, game, version});
    return 0;
}

int CCheckUpdateLevels::DownloadLevels(std::string game) {
    if (!isPlainName(game)) return -1;
    std::string versionPath = gameFolder(game) + kVersionFileName;
    if (!engine::Files::isFile(versionPath)) {
        store().setInt(flagKey(game), 0);
        return -1;
    }
    if (m_nDownloading) return 0;
    char name[128] = {};
    CConfigFileParser parser(versionPath.c_str());
    parser.GetValueByKey("filename", name, sizeof name);
    std::string base = serverBase("config_url");
    store().setInt(unpackedKey(game), 0);
    m_nDownloading = 1;
    s_LevelDownloadState = kLevelsDownloading;
    if (base.empty() || !isPlainName(name)) {
        // A pack whose name would leave the game's folder on the server is not asked for.
        if (!base.empty()) ENGINE_WARN("level pack name refused: %s", name);
        m_nDownloading = 0;
        s_LevelDownloadState = kLevelsFailed;
        return 0;
    }
    queue({kPack, base + "/kru/" + game + "/" + name, game, ""});
    return 0;
}

int CCheckUpdateLevels::HasDownLoadlevels(std::string game) {
    return store().getInt(unpackedKey(game), 0);
}

bool CCheckUpdateLevels::RunOnce() {
    std::optional<QueuedJob> job;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        job.swap(m_queued);
    }
    if (!job) return false;
    if (job->m_nJob == kVersionFile) handleVersionFile(*job);
    if (job->m_nJob == kPack) handlePack(*job);
    return true;
}

void CCheckUpdateLevels::UpdateLevelsThreadRun() {
    while (m_hThread.running()) {
        RunOnce();
        m_hThread.sleepFor(std::chrono::seconds(1));
    }
}

void CCheckUpdateLevels::handleVersionFile(const QueuedJob& job) {
    RemoteAnswer answer = remoteGet(job.m_strUrl);
    if (!answer.succeed || (answer.code != 200 && answer.code != 404)) return;
    store().setInt(dayKey(job.m_strGame), todayOfMonth());
    if (answer.code != 200) return;
    std::string version = versionOf(answer.body);
    if (version.empty() || version == job.m_pUserData) return;  // no version: nothing is known to be newer
    std::string folder = gameFolder(job.m_strGame);
    if (!engine::Files::makeFolders(folder) || !engine::Files::replaceFile(folder + kVersionFileName, answer.body)) {
        ENGINE_ERROR("cannot store the version file of %s", job.m_strGame.c_str());
        return;
    }
    store().setInt(flagKey(job.m_strGame), 1);
    store().setInt(dayKey(job.m_strGame), 0);
}

void CCheckUpdateLevels::handlePack(const QueuedJob& job) {
    RemoteAnswer answer = remoteGet(job.m_strUrl);
    m_nDownloading = 0;
    if (!answer.succeed || answer.code != 200) {
        s_LevelDownloadState = kLevelsFailed;
        return;
    }
    if (!UnZipFromMemBuf(answer.body.data(), static_cast<int>(answer.body.size()), gameFolder(job.m_strGame))) {
        s_LevelDownloadState = kLevelsFailed;
        return;
    }
    store().setInt(unpackedKey(job.m_strGame), 1);
    store().setInt(flagKey(job.m_strGame), 0);
    s_LevelDownloadState = kLevelsDone;
}

}  // namespace ns_common
