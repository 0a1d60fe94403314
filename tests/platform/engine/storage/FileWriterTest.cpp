#include "storage/FileWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>
#include <thread>

#include "app/AppRunner.h"
#include "app/Application.h"
#include "base/EngineThread.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

using engine::Files;
using engine::FileWriter;

std::string readBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Bytes that take a while to make, as a picture being encoded on a slow phone does.
FileWriter::Produce slowly(std::string text, int milliseconds) {
    return [text, milliseconds] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return std::vector<uint8_t>(text.begin(), text.end());
    };
}

TEST(FileWriter, WritesInTheOrderAskedAndReadersSeeTheLastWrite) {
    support::TempDir dir;
    const std::string picture = dir.file("picture.png"), other = dir.file("other.png");
    std::vector<std::string> heard;
    for (int i = 0; i < 12; ++i) {
        // The earlier writes are the slow ones: were they done side by side, a later one would land first.
        const std::string path = i % 3 == 2 ? other : picture;
        FileWriter::instance().replace(path, slowly(std::to_string(i), i < 4 ? 20 : 0), [&heard, i](bool written) {
            heard.push_back(std::to_string(i) + (written ? "" : " failed"));
        });
    }
    // A read waits for the writes of its own file.
    EXPECT_EQ(Files::instance().readText(picture), "10");
    EXPECT_TRUE(Files::isFile(other));
    FileWriter::instance().finish();
    EXPECT_EQ(readBack(other), "11");
    EXPECT_EQ(FileWriter::instance().pending(), 0u);
    EXPECT_TRUE(heard.empty()) << "answers come on the engine thread";
    engine::drainEngineThread();
    EXPECT_EQ(heard, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
}

TEST(FileWriter, AFailedWriteSaysSoAndKeepsTheOldFile) {
    support::TempDir dir;
    const std::string path = dir.file("kept.png");
    ASSERT_TRUE(Files::replaceFile(path, "old"));
    std::vector<std::string> heard;
    auto note = [&heard](const char* what) {
        return
            [&heard, what](bool written) { heard.push_back(std::string(what) + (written ? " written" : " failed")); };
    };
    FileWriter::instance().replace(
        path, [] { return std::vector<uint8_t>(); }, note("nothing made"));
    FileWriter::instance().replace(dir.file("no/such/folder/x.png"), slowly("x", 0), note("no folder"));
    bool afterwards = false;
    FileWriter::instance().afterWrites([&] { afterwards = true; });
    FileWriter::instance().finish();
    engine::drainEngineThread();
    EXPECT_EQ(heard, (std::vector<std::string>{"nothing made failed", "no folder failed"}));
    EXPECT_TRUE(afterwards);
    EXPECT_EQ(readBack(path), "old");
}

TEST(FileWriter, BytesThatCannotBeMadeFailThatWriteAlone) {
    support::TempDir dir;
    std::vector<std::string> heard;
    FileWriter::instance().replace(
        dir.file("thrown.png"), []() -> std::vector<uint8_t> { throw std::bad_alloc(); },
        [&heard](bool written) { heard.push_back(written ? "thrown written" : "thrown failed"); });
    FileWriter::instance().replace(
        dir.file("odd.png"), []() -> std::vector<uint8_t> { throw 7; },
        [&heard](bool written) { heard.push_back(written ? "odd written" : "odd failed"); });
    FileWriter::instance().replace(dir.file("next.png"), slowly("next", 0), [&heard](bool written) {
        heard.push_back(written ? "next written" : "next failed");
    });
    FileWriter::instance().finish();
    engine::drainEngineThread();
    EXPECT_EQ(heard, (std::vector<std::string>{"thrown failed", "odd failed", "next written"}));
    EXPECT_FALSE(Files::isFile(dir.file("thrown.png")));
    EXPECT_EQ(readBack(dir.file("next.png")), "next") << "the writer lives on";
}

TEST(FileWriter, AFileBeingWrittenIsThereAtOnceButItsBytesWaitForTheWrite) {
    support::TempDir dir;
    const std::string path = dir.file("queued.png");
    std::atomic<bool> release{false};
    FileWriter::instance().replace(path, [&release] {
        // Held until released, or for a few seconds when asking waits for the write (then the checks below fail).
        for (int i = 0; i < 5000 && !release; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::vector<uint8_t>{'n', 'e', 'w'};
    });
    EXPECT_TRUE(Files::isFile(path));
    EXPECT_TRUE(Files::instance().exists(path));
    EXPECT_FALSE(Files::isFile(dir.file("other.png")));
    EXPECT_EQ(FileWriter::instance().pending(), 1u) << "asking whether it is there waited for the write";
    std::thread reader([&] { EXPECT_EQ(Files::instance().readText(path), "new"); });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    release = true;
    reader.join();
    FileWriter::instance().finish();
    EXPECT_TRUE(Files::isFile(path));
    // A removal waits for the write before it, so the file ends removed.
    FileWriter::instance().replace(path, slowly("again", 30));
    EXPECT_TRUE(Files::removeFile(path));
    EXPECT_FALSE(Files::isFile(path));
    engine::drainEngineThread();
}

std::string savingFolder;

// Saves its work as it ends, as the canvas does.
class SavingScene : public engine::Scene {
public:
    void onExit() override {
        FileWriter::instance().replace(savingFolder + "exit.png", slowly("exit", 200));
        engine::Scene::onExit();
    }
};

// Saves as the app does: once when it goes to the background, once when its scene ends at exit.
class Saving : public engine::Application {
public:
    bool launched() override {
        engine::Director::instance().runWithScene(engine::make<SavingScene>());
        return true;
    }
    void enteredBackground() override {
        // Dated once written, as a works slot is: the date must reach the store's file before the app may be killed.
        FileWriter::instance().replace(savingFolder + "background.png", slowly("background", 200), [](bool written) {
            if (written) engine::KeyValueStore::instance().setString("background_saved", "dated");
        });
    }
};

TEST(FileWriter, GoingToTheBackgroundAndExitingWaitForTheWriter) {
    support::TempDir dir;
    savingFolder = dir.path().string() + "/";
    const std::string store = dir.file("settings.json");
    engine::KeyValueStore::instance().open(store);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Application::setFactory([] { return std::make_unique<Saving>(); });
    auto& runner = engine::AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    runner.step(0.1, false);
    runner.background();
    // Read behind the writer's back: the file must be there already.
    EXPECT_EQ(readBack(dir.file("background.png")), "background");
    EXPECT_NE(readBack(store).find("dated"), std::string::npos) << "the write's date is in the store's file";
    runner.foreground();
    runner.shutdown();
    EXPECT_EQ(readBack(dir.file("exit.png")), "exit");
}

}  // namespace
