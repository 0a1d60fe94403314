#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "StartPictures.h"
#include "app/Application.h"

namespace engine {
struct HttpResponse;
}

/// One reference picture to fetch: its category and file name.
struct _reference {
    int category;
    std::string name;
};

/// The application: fixes the language, texts and search paths, grants the first-run coins, starts the services
/// and shows the home screen. Engine thread.
class GameApp : public engine::Application {
public:
    GameApp();
    ~GameApp() override;

    bool launched() override;
    void enteredBackground() override;
    void enteringForeground() override;

    /// The twelve resource search paths for a folder word, in their fixed order.
    static std::vector<std::string> searchPathsFor(const std::string& folderWord);
    /// The fit rule for a frame: the aspect is kept only for a frame of exactly 3 by 4.
    static bool keepsAspect(float width, float height);

    /// Whether the daily picture download is due at `now`, after one at `last` (wall seconds). A clock set back
    /// makes it due too.
    static bool picturesDue(long now, long last) { return now < last || now - last > 86399; }

    void initResource();
    static void* getParamThread(void* self);
    void getParamThreadRun();
    void checkAndUpdatePictures();
    void downLoadPictures();
    void onHttpResponse(const engine::HttpResponse& response);
    /// Writes one picture into the download folder, replacing any older file whole.
    void handlePictures(const char* data, int size, const std::string& name);
    /// Starts the daily reference-picture worker. Nothing in the app calls it.
    void startPictureWorker();

    int languageCode() const { return m_nLanguage; }
    const std::string& folderWord() const { return m_strFolder; }

private:
    StartPictures m_startPictures;
    // What this application asked for later holds it weakly, so that a request outliving it does nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::mutex m_lock;
    std::thread m_pictureThread;
    std::atomic<bool> m_bRunning{false};
    int m_nLanguage = 0;
    std::string m_strFolder = "en";
};

std::vector<_reference> getAllUpdateName();
/// True when the header block holds a Content-Length, its name in any case, equal to `bodySize`.
bool contentLengthMatches(const std::string& headers, size_t bodySize);
