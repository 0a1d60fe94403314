#include "storage/FileWriter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "app/AppRunner.h"
#include "app/Application.h"
#include "base/EngineThread.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/Files.h"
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
        FileWriter::instance().replace(savingFolder + "background.png", slowly("background", 200));
    }
};

TEST(FileWriter, GoingToTheBackgroundAndExitingWaitForTheWriter) {
    support::TempDir dir;
    savingFolder = dir.path().string() + "/";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Application::setFactory([] { return std::make_unique<Saving>(); });
    auto& runner = engine::AppRunner::instance();
    ASSERT_TRUE(runner.start({.width = 720, .height = 1280, .driven = true, .window = false}));
    runner.step(0.1, false);
    runner.background();
    // Read behind the writer's back: the file must be there already.
    EXPECT_EQ(readBack(dir.file("background.png")), "background");
    runner.foreground();
    runner.shutdown();
    EXPECT_EQ(readBack(dir.file("exit.png")), "exit");
}

}  // namespace
