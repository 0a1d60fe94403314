#include "storage/FileWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <new>
#include <optional>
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

// Holds the writes it makes bytes for until it is opened, as a picture being encoded on a slow phone holds the
// writer. Waits are bounded only so that a faulty writer fails the checks rather than hanging the run.
class Gate {
public:
    FileWriter::Produce bytes(std::string text) {
        return [this, text] {
            std::unique_lock lock(_mutex);
            _changed.wait_for(lock, std::chrono::seconds(10), [this] { return _open; });
            return std::vector<uint8_t>(text.begin(), text.end());
        };
    }
    void open() {
        std::lock_guard guard(_mutex);
        _open = true;
        _changed.notify_all();
    }
    bool isOpen() {
        std::lock_guard guard(_mutex);
        return _open;
    }
    // Opens once some thread waits in the writer's `finish`, or once `open` was called elsewhere.
    void openWhenWaitedFor() {
        while (FileWriter::instance().waiting() == 0 && !isOpen()) std::this_thread::yield();
        open();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _open = false;
};

// Reads `name` on another thread while `gate` holds its write: the read must wait for the write, and then see it.
std::optional<std::string> readWhileHeld(Gate& gate, const std::string& name) {
    std::optional<std::string> text;
    std::atomic<bool> returned{false};
    std::thread reader([&] {
        text = Files::instance().readText(name);
        returned = true;
    });
    while (FileWriter::instance().waiting() == 0 && !returned) std::this_thread::yield();
    EXPECT_FALSE(returned) << name << " was read without waiting for its write";
    gate.open();
    reader.join();
    return text;
}

TEST(FileWriter, WritesInTheOrderAskedAndReadersSeeTheLastWrite) {
    support::TempDir dir;
    const std::string picture = dir.file("picture.png"), other = dir.file("other.png");
    std::vector<std::string> heard;
    Gate gate, open;
    open.open();
    for (int i = 0; i < 12; ++i) {
        // The earlier writes are the held ones: were they done side by side, a later one would land first.
        const std::string path = i % 3 == 2 ? other : picture;
        Gate& held = i < 4 ? gate : open;
        FileWriter::instance().replace(path, held.bytes(std::to_string(i)), [&heard, i](bool written) {
            heard.push_back(std::to_string(i) + (written ? "" : " failed"));
        });
    }
    // A read waits for the writes of its own file.
    EXPECT_EQ(readWhileHeld(gate, picture), "10");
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
    Gate open;
    open.open();
    FileWriter::instance().replace(dir.file("no/such/folder/x.png"), open.bytes("x"), note("no folder"));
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
    Gate open;
    open.open();
    FileWriter::instance().replace(
        dir.file("thrown.png"), []() -> std::vector<uint8_t> { throw std::bad_alloc(); },
        [&heard](bool written) { heard.push_back(written ? "thrown written" : "thrown failed"); });
    FileWriter::instance().replace(
        dir.file("odd.png"), []() -> std::vector<uint8_t> { throw 7; },
        [&heard](bool written) { heard.push_back(written ? "odd written" : "odd failed"); });
    FileWriter::instance().replace(dir.file("next.png"), open.bytes("next"), [&heard](bool written) {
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
    Gate gate;
    FileWriter::instance().replace(path, gate.bytes("new"));
    EXPECT_TRUE(Files::isFile(path));
    EXPECT_TRUE(Files::instance().exists(path));
    EXPECT_FALSE(Files::isFile(dir.file("other.png")));
    EXPECT_EQ(FileWriter::instance().pending(), 1u) << "asking whether it is there waited for the write";
    EXPECT_EQ(readWhileHeld(gate, path), "new");
    FileWriter::instance().finish();
    EXPECT_TRUE(Files::isFile(path));
    // A removal waits for the write before it, so the file ends removed.
    Gate again;
    FileWriter::instance().replace(path, again.bytes("again"));
    std::thread opener([&again] { again.openWhenWaitedFor(); });
    EXPECT_TRUE(Files::removeFile(path));
    EXPECT_FALSE(Files::isFile(path));
    again.open();
    opener.join();
    FileWriter::instance().finish();
    EXPECT_FALSE(Files::isFile(path));
    engine::drainEngineThread();
}

TEST(FileWriter, AReadWaitsForAWriteOfItsFileHoweverTheNameIsSpelt) {
    support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "works" / "deep");
    std::filesystem::create_directory_symlink(dir.path() / "works", dir.path() / "linked");
    std::filesystem::create_directory_symlink(dir.path() / "works" / "deep", dir.path() / "jump");
    const std::string root = dir.path().string();
    auto& files = Files::instance();
    files.reset();
    files.setSearchPaths({root});
    struct Case {
        std::string written, read;
    };
    // Each file is new: its first write is queued, and nothing is on disk yet.
    const Case cases[] = {
        {root + "/works/1.png", "works/1.png"},     // relative to a search path
        {root + "//works/./2.png", "works/2.png"},  // the writer's name spelt oddly
        {root + "/works/3.png", "./works//3.png"},  // the reader's
        {root + "/works/4.png", root + "/works/../works/4.png"},
        {root + "/linked/5.png", "works/5.png"},  // through a linked folder
        {root + "/works/6.png", "linked/6.png"},
        {root + "/jump/../7.png", "works/7.png"},  // ".." after a link leads from the link's target
    };
    for (const Case& c : cases) {
        Gate gate;
        FileWriter::instance().replace(c.written, gate.bytes(c.written));
        EXPECT_TRUE(files.exists(c.read)) << c.read;
        EXPECT_EQ(readWhileHeld(gate, c.read), c.written) << c.read;
    }
    // A name that only looks like a queued one is another file: it is not there, and nothing waits for it.
    {
        Gate gate;
        FileWriter::instance().replace(root + "/jump/../8.png", gate.bytes("8"));
        EXPECT_TRUE(files.exists("works/8.png"));
        EXPECT_FALSE(files.exists("8.png"));
        EXPECT_FALSE(FileWriter::instance().willWrite(root + "/8.png"));
        gate.open();
        FileWriter::instance().finish();
    }
    FileWriter::instance().finish();
    files.reset();
}

std::string savingFolder;

// The saves below are held until the engine thread waits for them.
Gate* savingGate = nullptr;

// Saves its work as it ends, as the canvas does.
class SavingScene : public engine::Scene {
public:
    void onExit() override {
        FileWriter::instance().replace(savingFolder + "exit.png", savingGate->bytes("exit"));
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
        FileWriter::instance().replace(savingFolder + "background.png", savingGate->bytes("background"),
                                       [](bool written) {
                                           if (written)
                                               engine::KeyValueStore::instance().setString("background_saved", "dated");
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
    for (const char* moment : {"background", "exit"}) {
        // The save is held until the engine thread waits for the writer; an engine thread that goes on without
        // waiting finds its file missing below.
        Gate gate;
        savingGate = &gate;
        std::thread opener([&gate] { gate.openWhenWaitedFor(); });
        if (std::string(moment) == "background") {
            runner.background();
        } else {
            runner.foreground();
            runner.shutdown();
        }
        // Read behind the writer's back: the file must be there already.
        EXPECT_EQ(readBack(dir.file(std::string(moment) + ".png")), moment);
        if (std::string(moment) == "background") {
            EXPECT_NE(readBack(store).find("dated"), std::string::npos) << "the write's date is in the store's file";
        }
        gate.open();
        opener.join();
        FileWriter::instance().finish();
        savingGate = nullptr;
    }
}

}  // namespace
