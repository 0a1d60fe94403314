/*
 * Fetches new catalogue pictures on a worker thread and tells a receiver about them. init and
 * PushCmd queue commands: 0 refreshes the ids of the categories, and a positive number fetches
 * what is missing of that category. runCommand asks the server and requests one thumbnail per new
 * record. Each answer passes through onThumb, onThumbWritten and onRecordWritten, every step
 * waiting for the one before, and ends in report on the engine thread. The worker shares the
 * queue, the id maps and the known records with other threads through m_mutex.
 */
#include "catalogue/CNetCmdHandle.h"

#include <chrono>

#include "HostSettings.h"
#include "KRUClientLib/SWL_Gethostbyname.h"
#include "PubText.h"
#include "PubTime.h"
#include "base/EngineThread.h"
#include "base/Log.h"
#include "catalogue/AccessImagesServer.h"
#include "net/HttpClient.h"
#include "pictures/PictureFiles.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace {

constexpr const char* kIdsFile = "VuskIdFile.dat";
constexpr const char* kInfoFile = "VuskRemotePicCfgPath.dat";

}  // namespace

bool CNetCmdHandle::looksLikePicture(const std::string& body) {
    // More than 8 bytes are wanted, so a bare PNG signature does not pass; the second test looks
    // for the first three bytes of a JPEG.
    return (body.size() > 8 && body.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) ||
           (body.size() > 3 && body.compare(0, 3, "\xff\xd8\xff") == 0);
}

namespace {

std::string writable(const char* name) {
    return engine::Files::instance().writableFolder() + name;
}

}  // namespace

CNetCmdHandle* CNetCmdHandle::m_pInstance = nullptr;

CNetCmdHandle* CNetCmdHandle::getInstance() {
    // Never destroyed: the worker runs until the process ends.
    if (!m_pInstance) m_pInstance = new CNetCmdHandle();
    return m_pInstance;
}

CNetCmdHandle::CNetCmdHandle() {
    followFolder();
    SetRemoteForget([](int type, int id) { CNetCmdHandle::getInstance()->forget(type, id); });
    // Started last, when the record cache is read and the forget hook is set.
    m_thread = std::thread([this] { SendCmdThread(); });
}

CNetCmdHandle::~CNetCmdHandle() {
    ENGINE_LOG("destructor");
    m_running = false;
    if (m_thread.joinable()) m_thread.join();
}

void CNetCmdHandle::followFolder() {
    // forget, onThumbWritten and onRecordWritten call this with m_mutex held, so the mutex has to
    // be one that its owner can lock again.
    std::lock_guard lock(m_mutex);
    std::string folder = engine::Files::instance().writableFolder();
    if (folder == m_folder) return;
    m_folder = std::move(folder);
    // Records and ids belong to one folder, so a new folder starts from its own cache; without
    // that file the list stays empty.
    m_known.clear();
    m_serverIds.clear();
    m_localIds.clear();
    if (auto bytes = engine::Files::instance().read(writable(kInfoFile))) {
        m_known = catalogue::decodeInfos(bytes->data(), bytes->size());
    }
}

std::vector<IMAGES_INFO>& CNetCmdHandle::known() {
    followFolder();
    return m_known;
}

bool CNetCmdHandle::init() {
    followFolder();
    auto& store = engine::KeyValueStore::instance();
    long now = static_cast<long>(PUB_GetCurrentTime());
    long last = store.getInt("VuskUpdateLastTm", 0);
    // Read before the command is queued, so that the refresh compares the server's ids with those
    // stored earlier.
    ReadLocalIds();
    // A first run, or a day interval other than 0 since the last refresh, queues command 0; a
    // second start on the same day queues nothing. The time is stored when queueing, not when the
    // server answers.
    if (last == 0 || PUB_TimeIntervalDay(last, now) != 0) {
        PushCmd({0});
        store.setInt("VuskUpdateLastTm", static_cast<int>(now));
    }
    return true;
}

void CNetCmdHandle::PushCmd(const _vusk_cmd& cmd) {
    std::lock_guard lock(m_mutex);
    m_cmds.push_back(cmd);
}

// Speaks for the queue and the running command only: thumbnails that a command has requested may
// still be on their way.
bool CNetCmdHandle::idle() {
    std::lock_guard lock(m_mutex);
    return m_cmds.empty() && m_busy == 0;
}

bool CNetCmdHandle::WriteDownData() {
    auto bytes = catalogue::encodeInfos(m_known);
    return engine::Files::replaceFile(writable(kInfoFile), bytes.data(), bytes.size());
}

void CNetCmdHandle::forget(int type, int pictureId) {
    std::lock_guard lock(m_mutex);
    followFolder();
    std::erase_if(m_known, [&](const IMAGES_INFO& r) { return r.type == type && r.pictureId == pictureId; });
    // Written by the file writer, off the frame; a list of nothing is no file at all (the writer writes no empty file).
    if (m_known.empty()) {
        engine::Files::removeFile(writable(kInfoFile));
        return;
    }
    // The records are encoded now, under the lock, so the writer works on a copy and does not read
    // m_known.
    engine::FileWriter::instance().replace(writable(kInfoFile),
                                           [cache = catalogue::encodeInfos(m_known)] { return cache; });
}

// Server ids 5, 6 and 7 with 6 known in this category give 5 and 7; an equal id under another type
// does not count as known. The list stops at kPerCommand, so a larger category is filled by
// further commands. runCommand holds m_mutex around the call, since it passes m_known itself.
void CNetCmdHandle::CmpIds(int category, const std::vector<IMAGE_IDS>& serverIds, const std::vector<IMAGES_INFO>& known,
                           std::vector<int>& missing) {
    for (const IMAGE_IDS& entry : serverIds) {
        if (missing.size() >= kPerCommand) return;
        bool have = std::any_of(known.begin(), known.end(),
                                [&](const IMAGES_INFO& r) { return r.catalogueId == entry.id && r.type == category; });
        if (!have) missing.push_back(entry.id);
    }
}

// Each hub start reads them again while the worker may be comparing against them: both sides hold the mutex.
void CNetCmdHandle::ReadLocalIds() {
    // Read outside this function's lock, so the worker need not wait for the disk; a missing or
    // empty file leaves the ids in memory as they are.
    auto bytes = engine::Files::instance().read(writable(kIdsFile));
    if (!bytes || bytes->empty()) return;
    std::lock_guard lock(m_mutex);
    m_localIds.clear();
    for (auto& category : catalogue::decodeIdsCache(bytes->data(), bytes->size())) {
        m_localIds[category.category] = std::move(category.ids);
    }
}

// Writes the server's ids, not m_localIds: they become the local ones at the next ReadLocalIds.
// runCommand calls it with the mutex held.
void CNetCmdHandle::WriteLocalIds() {
    std::vector<catalogue::CategoryIds> categories;
    for (const auto& [category, ids] : m_serverIds) categories.push_back({category, ids});
    auto bytes = catalogue::encodeIdsCache(categories);
    engine::Files::replaceFile(writable(kIdsFile), bytes.data(), bytes.size());
}

void CNetCmdHandle::SendCmdThread() {
    std::string host = host::HostSettings::instance().get("catalogue_server");
    char address[64] = "0.0.0.0";
    // Resolved once, when the thread starts; a name that cannot be resolved leaves 0.0.0.0.
    if (!host.empty() && SWL_Gethostbyname3(host.c_str(), address) != 0)
        std::snprintf(address, sizeof address, "0.0.0.0");
    m_running = true;
    while (m_running) {
        _vusk_cmd cmd;
        {
            std::lock_guard lock(m_mutex);
            if (m_cmds.empty()) {
                cmd.cmd = -1;
            } else {
                cmd = m_cmds.front();
                m_cmds.pop_front();
                // Counted under the same lock as the pop, so idle cannot see a command that is
                // neither queued nor running.
                ++m_busy;
            }
        }
        if (cmd.cmd < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            continue;
        }
        // An unset server is never contacted; it answers as an unreachable one does, so the hub stops waiting.
        if (!host.empty()) {
            runCommand(cmd.cmd, address);
        } else if (cmd.cmd != 0) {
            report({}, NoIds);
        }
        --m_busy;
    }
}

void CNetCmdHandle::runCommand(int cmd, const std::string& address) {
    followFolder();
    AccessImagesServer server;
    // After a failed Connect the queries return false, so an unreachable server shows up below as
    // empty ids.
    server.Connect(address, AccessImagesServer::VUSK_SERV_PORT);
    if (cmd == 0) {
        std::map<int, std::vector<IMAGE_IDS>> answers;
        for (int category = 1; category <= kCategories; ++category) {
            std::vector<IMAGE_IDS> ids;
            if (server.GetImageIDs(category, ids) && !ids.empty()) answers[category] = std::move(ids);
        }
        std::lock_guard lock(m_mutex);
        m_serverIds = answers;
        if (answers.empty()) return;
        auto& store = engine::KeyValueStore::instance();
        for (const auto& [category, ids] : answers) {
            auto local = m_localIds.find(category);
            // Local ids 1 and 2 against server ids 2 and 3 mark the category, because 3 is new; an
            // id that only vanished from the server does not.
            bool fresh = local == m_localIds.end() || local->second.empty() ||
                         std::any_of(ids.begin(), ids.end(), [&](const IMAGE_IDS& id) {
                             return std::none_of(local->second.begin(), local->second.end(),
                                                 [&](const IMAGE_IDS& l) { return l.id == id.id; });
                         });
            if (fresh) store.setInt(PUB_strformat("NetPicTip_%d", category), 1);
        }
        WriteLocalIds();
        return;
    }
    std::vector<IMAGE_IDS> ids;
    {
        // The ids are copied out, so the mutex is free during the network calls that follow.
        std::lock_guard lock(m_mutex);
        auto found = m_serverIds.find(cmd);
        if (found != m_serverIds.end()) ids = found->second;
    }
    if (ids.empty()) {
        server.GetImageIDs(cmd, ids);
        if (ids.empty()) {
            report({}, NoIds);
            return;
        }
        std::lock_guard lock(m_mutex);
        m_serverIds[cmd] = ids;
    }
    std::vector<int> missing;
    {
        std::lock_guard lock(m_mutex);
        CmpIds(cmd, ids, m_known, missing);
    }
    std::vector<IMAGES_INFO> infos;
    if (!missing.empty()) server.GetImagesInfor(missing, infos);
    // Covers both a category with nothing missing and a record request that brought none.
    if (infos.empty()) {
        report({}, NothingNew);
        return;
    }
    for (const IMAGES_INFO& info : infos) {
        engine::HttpRequest request;
        // Type 2, picture 31 asks for 2_31_9.png under the record's thumbBase.
        request.url = info.thumbBase + "/" + PUB_strformat("%d_%d_9.png", info.type, info.pictureId);
        engine::HttpClient::instance().send(request, [this, info](const engine::HttpResponse& r) {
            onThumb(info, r.succeeded, r.status, r.body, r.error);
        });
    }
}

void CNetCmdHandle::onThumb(const IMAGES_INFO& info, bool ok, long status, const std::string& body,
                            const std::string& error) {
    if (!ok) {
        ENGINE_LOG("response failed");
        ENGINE_LOG("error buffer: %s", error.c_str());
        report({}, ThumbFailed);
        return;
    }
    // A body that is no picture is not stored: it would only fail where it is shown.
    if (status != 200 || !looksLikePicture(body)) {
        report({}, ThumbFailed);
        return;
    }
    // Written by the file writer, off the frame; the cache's record follows once the picture is on disk.
    engine::FileWriter::instance().replace(
        GetRemoteLitPicPath(info.type, info.pictureId),
        [body] { return std::vector<uint8_t>(body.begin(), body.end()); },
        [this, info](bool written) { onThumbWritten(info, written); });
}

void CNetCmdHandle::onThumbWritten(const IMAGES_INFO& info, bool written) {
    if (!written) {
        report({}, ThumbFailed);
        return;
    }
    std::vector<uint8_t> cache;
    {
        std::lock_guard lock(m_mutex);
        followFolder();
        // Two commands can request the same picture before its record exists; the second to arrive
        // adds no record, leaves `cache` empty and is reported at once.
        bool have = std::any_of(m_known.begin(), m_known.end(), [&](const IMAGES_INFO& r) {
            return r.catalogueId == info.catalogueId && r.type == info.type;
        });
        if (!have) {
            m_known.push_back(info);
            cache = catalogue::encodeInfos(m_known);
        }
    }
    if (cache.empty()) {
        report(info, ThumbSaved);
        return;
    }
    // The cache grows with every picture: it is written by the file writer too, and the hub hears of the picture
    // once its record is on disk.
    engine::FileWriter::instance().replace(
        writable(kInfoFile), [cache = std::move(cache)] { return cache; },
        [this, info](bool saved) { onRecordWritten(info, saved); });
}

void CNetCmdHandle::onRecordWritten(const IMAGES_INFO& info, bool saved) {
    if (saved) {
        report(info, ThumbSaved);
        return;
    }
    {
        // A picture that the cache does not hold would be gone from the hub at the next start: it is not known now
        // either, and the next refresh asks for it again.
        std::lock_guard lock(m_mutex);
        followFolder();
        std::erase_if(m_known,
                      [&](const IMAGES_INFO& r) { return r.catalogueId == info.catalogueId && r.type == info.type; });
    }
    report({}, ThumbFailed);
}

void CNetCmdHandle::report(const IMAGES_INFO& info, int status) {
    // The record and status are copied into the call, but m_receiver is read when it runs, so the
    // report goes to whoever is the receiver by then, or to no one.
    engine::runOnEngineThread([this, info, status] {
        if (m_receiver) m_receiver(info, status);
    });
}
