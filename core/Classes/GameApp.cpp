/*
 * Runs the application from construction to shutdown. The constructor settles the language, the
 * search paths and the first coins and starts decoding the home pictures; launched() then starts
 * the services, fixes the design size and runs the home scene with those pictures. The background
 * and foreground calls pause and resume the director and the audio and pass the news to the
 * running scene. A separate worker can look once a day for missing reference pictures, whose
 * replies are checked before they are written to the download folder.
 */
#include "GameApp.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "BaseHelper.h"
#include "BaseScene.h"
#include "CStartLayer.h"
#include "CStartScene.h"
#include "GameEntries.h"
#include "HostSettings.h"
#include "HttpHeaders.h"
#include "PubText.h"
#include "PubTime.h"
#include "audio/Audio.h"
#include "base/EngineThread.h"
#include "base/Log.h"
#include "chooser/ChooserLists.h"
#include "glue/PubGlue.h"
#include "net/HttpClient.h"
#include "online/CGameBaseInfo.h"
#include "online/KruCommonParamGet.h"
#include "online/WorkerThread.h"
#include "player/MyUserHelper.h"
#include "render/TextureCache.h"
#include "rewards/ShareRewards.h"
#include "scene/Director.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace {

constexpr int kScorePort = 6600;
constexpr int kGameId = 21;
constexpr int kFirstRunCoins = 300;

engine::KeyValueStore& store() {
    return engine::KeyValueStore::instance();
}

// An entry is null when its area has not joined, and its step is then skipped.
void runEntry(void (*entry)()) {
    if (entry) entry();
}

// The colouring book's cell pictures belong to later screens: decoded while the app starts, they would only compete
// with the start for the processor. They are asked for once the first frame is drawn, or after about a second of
// frames in a run that draws none, as long as the application lives.
constexpr unsigned long long kFramesBeforeCellPictures = 60;

void preloadCellPictures(std::weak_ptr<bool> app) {
    if (app.expired()) return;
    const auto& director = engine::Director::instance();
    if (director.drawnFrameCount() == 0 && director.frameCount() < kFramesBeforeCellPictures) {
        // Asks again through the engine's queue instead of waiting here, because the frames it
        // counts are made on this same thread.
        engine::runOnEngineThread([app] { preloadCellPictures(app); });
        return;
    }
    auto& textures = engine::TextureCache::instance();
    // The letters a to i and the numbers 1 to 14 make 23 pictures, each with an empty callback
    // since nobody waits for them.
    for (char letter = 'a'; letter <= 'i'; ++letter) textures.addImageAsync(PUB_strformat("cell/%c.png", letter), {});
    for (int flower = 1; flower <= 14; ++flower) textures.addImageAsync(PUB_strformat("cell/flower%d.png", flower), {});
}

}  // namespace

// The order matters: the language gives the folder word, the word gives the search paths, and the
// paths must be set before the home pictures are looked up and decoded.
GameApp::GameApp() {
    m_nLanguage = ns_common::languageCode();
    m_strFolder = ns_common::folderWord(m_nLanguage);
    runEntry(ns_common::gameEntries().loadColouringTexts);
    initShareContent();
    initResource();
    // The stored flag makes the grant happen once for each store, not at each start.
    if (!store().getBool("giveGold", false)) {
        ns_common::MyUserHelper::getInstance()->changeUserGold(kFirstRunCoins);
        store().setBool("giveGold", true);
    }
    engine::Files::instance().setSearchPaths(searchPathsFor(m_strFolder));
    // Decoded meanwhile on workers, the home screen's pictures wait in the cache for its first build.
    m_startPictures.start(CStartLayer::pictures());
}

GameApp::~GameApp() {
    // Cleared before the join, since the worker's loop ends only when it sees this flag.
    m_bRunning = false;
    if (m_pictureThread.joinable()) m_pictureThread.join();
    // While the host still answers, so that no worker is left inside a call to it.
    ns_common::stopOnlineWorkers();
    runEntry(ns_common::gameEntries().releasePictureOrder);
    CGetPictureOrder::destroy();
}

// For the word "zh" four of the folders appear twice, and the list still has twelve entries.
std::vector<std::string> GameApp::searchPathsFor(const std::string& word) {
    const std::string colouring = "vorn_family_coloring/";
    return {colouring + "pub",         colouring + word, colouring + "zh",     "multiColorAA/aa/pub",
            "multiColorAA/aa/" + word, "res-blocks/pub", "res-blocks/" + word, "PublicRes/pub",
            "PublicRes/" + word,       "PublicRes/zh",   "res-blocks/zh",      "multiColorAA/aa/zh"};
}

// A 768 by 1024 frame gives 256 on both sides and keeps its aspect; 720 by 1280 gives 240 against
// 320 and is stretched.
bool GameApp::keepsAspect(float width, float height) {
    return width / 3 == height * 0.25f;
}

void GameApp::initResource() {
    auto& audio = engine::Audio::instance();
    audio.preloadEffect("sound/s_move.wav");
    audio.preloadEffect("sound/s_clean_11.mp3");
    audio.preloadEffect("sound/s_gameover.wav");
    audio.preloadMusic("sound/m_game_bg.mp3");
    preloadCellPictures(m_alive);
}

bool GameApp::launched() {
    tovalin::common::initApp();
    CGameBaseInfo::Start(host::HostSettings::instance().get("score_server").c_str(), kScorePort, kGameId);
    ns_common::KruCommonParamGet::getInstance()->init();
    pub_SetDocumentDoNotBackup();
    // Databases and texts are opened before the first scene is created, so that they are ready for
    // it.
    runEntry(ns_common::gameEntries().openLevelDatabases);
    runEntry(ns_common::gameEntries().loadBlockTexts);
    runEntry(ns_common::gameEntries().loadItemTexts);

    auto& director = engine::Director::instance();
    // The desktop loop makes the GL view, titled "Hollow Pike", before launch; headless checks run without one.
    if (!director.hasView()) ENGINE_LOG("no GL view: running headless");
    engine::Size frame = director.getFrameSize();
    director.setDesignSize(
        720, 1280, keepsAspect(frame.width, frame.height) ? engine::FitRule::KeepAspect : engine::FitRule::Stretch);
    director.setFrameInterval(1.0 / 60);
    // Has to precede the creation of the home scene, whose first build takes these pictures.
    m_startPictures.adopt();
    director.runWithScene(CStartScene::create());
    runEntry(ns_common::gameEntries().cacheAnimations);
    return true;
}

void GameApp::enteredBackground() {
    auto& director = engine::Director::instance();
    director.pause();
    engine::Audio::instance().pauseMusic();
    engine::Audio::instance().pauseAll();
    // A running scene that is not a CBaseScene is paused like the others but gets no call of its
    // own.
    if (auto* scene = dynamic_cast<CBaseScene*>(director.getRunningScene())) scene->EnterBackGround();
}

void GameApp::enteringForeground() {
    auto& director = engine::Director::instance();
    director.resume();
    engine::Audio::instance().resumeMusic();
    engine::Audio::instance().resumeAll();
    if (auto* scene = dynamic_cast<CBaseScene*>(director.getRunningScene())) scene->EnterForeGround();
}

void GameApp::startPictureWorker() {
    // A second call does nothing. Without this test, assigning over a thread that is still
    // joinable would end the program.
    if (m_pictureThread.joinable()) return;
    // Set before the thread starts, or its loop could find the flag false and end at once.
    m_bRunning = true;
    m_pictureThread = std::thread([this] { getParamThreadRun(); });
}

void* GameApp::getParamThread(void* self) {
    static_cast<GameApp*>(self)->getParamThreadRun();
    return nullptr;
}

void GameApp::getParamThreadRun() {
    long last = store().getInt("update_pictures_time", 0);
    while (m_bRunning) {
        long now = static_cast<long>(PUB_GetCurrentTime());
        // With last = 1000 the check is not yet due at 87399 and is due at 87400. Off Wi-Fi the
        // time is not moved on, so the check stays due and is tried again about a second later.
        if (picturesDue(now, last) && tovalin::common::isWifiNetwork()) {
            checkAndUpdatePictures();
            store().setInt("update_pictures_time", static_cast<int>(now));
            last = now;
        }
        // One second in ten short sleeps, so that the destructor's join need not wait out a whole
        // second.
        for (int i = 0; i < 10 && m_bRunning; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void GameApp::checkAndUpdatePictures() {
    downLoadPictures();
}

// Lists only pictures not yet in the download folder. Piece "7" in category 2 becomes
// "2_7_11.png"; a category without a list file is passed over.
std::vector<_reference> getAllUpdateName() {
    std::vector<_reference> missing;
    std::string folder = pub_GetDownloadPath();
    for (int category = 1; category <= 6; ++category) {
        auto text = engine::Files::instance().readText(PUB_strformat("choose/%d.txt", category));
        if (!text) continue;
        std::string list = text->substr(0, 127);
        std::vector<std::string> pieces;
        PUB_Split(list.c_str(), ";", pieces);
        for (const std::string& piece : pieces) {
            if (piece.empty()) continue;
            std::string name = PUB_strformat("%d_%s_11.png", category, piece.c_str());
            if (!engine::Files::isFile(folder + name)) missing.push_back({category, name});
        }
    }
    return missing;
}

void GameApp::downLoadPictures() {
    std::string base = host::HostSettings::instance().get("picture_storage_url");
    if (base.empty()) return;
    for (const _reference& picture : getAllUpdateName()) {
        engine::HttpRequest request;
        // The slashes are sent escaped as %2F. In the format string the percent sign is doubled to
        // come out as one; the literal before it is not a format and needs no doubling.
        request.url = base + "kru%2Fvusk%2F" + PUB_strformat("%d%%2f%s", picture.category, picture.name.c_str());
        // The tag brings the file name back with the reply, where it becomes the name to write.
        request.tag = picture.name;
        engine::HttpClient::instance().send(request, [this](const engine::HttpResponse& r) { onHttpResponse(r); });
    }
}

bool contentLengthMatches(const std::string& headers, size_t bodySize) {
    return PUB_ContentLengthIs(headers, bodySize);
}

void GameApp::onHttpResponse(const engine::HttpResponse& response) {
    if (!response.succeeded) {
        ENGINE_LOG("response failed");
        ENGINE_LOG("error buffer: %s", response.error.c_str());
        return;
    }
    // The length test drops a body that was cut short, so a partial picture is not stored, where
    // it would count as present and not be fetched again.
    if (response.status != 200 || !contentLengthMatches(response.headers, response.body.size())) return;
    handlePictures(response.body.data(), static_cast<int>(response.body.size()), response.tag);
}

void GameApp::handlePictures(const char* data, int size, const std::string& name) {
    // A name with a slash or backslash could lead out of the download folder, so it is refused. An
    // empty body is refused too.
    if (size <= 0 || name.find_first_of("/\\") != std::string::npos) return;
    // Written by the file writer, off the frame; a read of the picture waits for it.
    std::lock_guard<std::mutex> lock(m_lock);
    // The bytes are copied into the task, because `data` belongs to the response and the write may
    // come after this call returns.
    engine::FileWriter::instance().replace(pub_GetDownloadPath() + name,
                                           [bytes = std::vector<uint8_t>(data, data + size)] { return bytes; });
}
