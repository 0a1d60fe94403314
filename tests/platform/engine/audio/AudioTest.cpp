/*
 * Drives the engine's one Audio instance through its public calls and checks only the answers they
 * return and the count of missing assets, since nothing here can listen to the sound. Two tests
 * cover preloads asked for early, which wait until the mixer is wanted or enough frames have
 * passed. The other two run the shared playsTheSame sequence under different SDL audio drivers.
 * The driver is picked through an environment variable, so it is set before the first Audio call
 * of each test. Sounds are read from a temporary folder set as the resource root, and counts are
 * compared with a value taken at the start.
 */
#include "audio/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "base/EngineThread.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "storage/Files.h"
#include "support/TempDir.h"

namespace {

using engine::Audio;

// A short mono 16-bit WAV of silence.
void writeWav(const std::string& path, int samples) {
    std::ofstream out(path, std::ios::binary);
    // Writes the low byte first, as WAV requires: 22050 is 0x5622, so four bytes come out as 22 56
    // 00 00.
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
    };
    out << "RIFF";
    // The RIFF size leaves out its own eight bytes: 36 for the rest of the header plus two for
    // each sample.
    put(36 + samples * 2, 4);
    out << "WAVEfmt ";
    // In order: 16 bytes of format data, PCM, one channel, 22050 samples a second, 44100 bytes a
    // second, 2 bytes a sample frame, 16 bits a sample. Changing the rate or width means changing
    // the byte rate and frame size with it.
    put(16, 4), put(1, 2), put(1, 2), put(22050, 4), put(44100, 4), put(2, 2), put(16, 2);
    out << "data";
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i) put(0, 2);
}

// The same calls give the same answers whether or not a device plays them.
void playsTheSame() {
    support::TempDir dir;
    std::filesystem::create_directories(dir.file("sound"));
    // At 22050 samples a second the effect lasts one second and the music two, long enough not to
    // run out between the calls below.
    writeWav(dir.file("sound/s_move.wav"), 22050);
    writeWav(dir.file("sound/m_game_bg.wav"), 44100);
    engine::Files::instance().setResourceRoot(dir.path().string());
    auto& audio = Audio::instance();
    const int missingBefore = engine::missingAssetCount();

    unsigned first = audio.playEffect("sound/s_move.wav");
    unsigned second = audio.playEffect("sound/s_move.wav", true, 1, -1, 0.5f);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    audio.stopEffect(second);
    // The full path lies in this run's own folder, so no earlier test can have asked for it and
    // used up its one count.
    const std::string absent = dir.file("sound/absent.wav");
    EXPECT_EQ(audio.playEffect(absent), 0u);
    audio.preloadEffect(absent);
    EXPECT_EQ(engine::missingAssetCount(), missingBefore + 1) << "one missing sound, counted once";

    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("sound/absent.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("sound/m_game_bg.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying());
    // A pause makes isMusicPlaying false without ending the music, so resumeAll brings it back
    // with no new playMusic.
    audio.pauseAll();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeAll();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("sound/m_game_bg.wav", true);
    EXPECT_TRUE(audio.isMusicPlaying()) << "stopped music plays again from its kept data";
    audio.preloadMusic("sound/absent.mp3");
    EXPECT_TRUE(audio.isMusicPlaying()) << "a preload never cuts the music that plays";
    audio.stopMusic(true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.preloadMusic("sound/m_game_bg.wav");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("sound/m_game_bg.wav", false);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic(true);

    // Volumes above 1 are held at 1. Both expected values are exact in binary, so plain equality
    // is enough.
    audio.setEffectsVolume(1.5f);
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    audio.setEffectsVolume(0.25f);
    EXPECT_EQ(audio.effectsVolume(), 0.25f);
}

// Effects asked for before the mixer has loaded, as the app's start asks for them, are loaded once it has. First in
// the file, since the mixer loads once a process and earlier calls would have loaded it.
TEST(Audio, EffectsPreloadedDuringTheStartAreLoadedLater) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::TempDir dir;
    engine::Files::instance().setResourceRoot(dir.path().string());
    const int missingBefore = engine::missingAssetCount();
    auto& audio = Audio::instance();
    audio.preloadEffect("sound/absent.wav");
    audio.preloadMusic("sound/absent.mp3");
    EXPECT_EQ(engine::missingAssetCount(), missingBefore) << "not yet looked for";
    // Any call that needs the mixer would do; this one plays nothing, so the two new misses come
    // from the waiting effect and the waiting music.
    audio.setEffectsVolume(0.5f);
    EXPECT_EQ(engine::missingAssetCount(), missingBefore + 2) << "looked for once the mixer is wanted";
    EXPECT_FALSE(audio.isMusicPlaying()) << "preloaded music waits for its play";
}

// A run that draws no frame, as the driver's between its shots, still loads them after a while of frames. The
// driver's commands run the engine thread's tasks between frames too; those passes are no frames.
TEST(Audio, EffectsPreloadedInARunThatDrawsNothingAreLoadedAfterSomeFrames) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    support::TempDir dir;
    engine::Files::instance().setResourceRoot(dir.path().string());
    const int missingBefore = engine::missingAssetCount();
    Audio::instance().preloadEffect("sound/absent.wav");
    auto& director = engine::Director::instance();
    // Were these passes counted as frames, 200 of them would use up the wait and the check after
    // the second frame would fail.
    for (int i = 0; i < 200; ++i) engine::drainEngineThread();
    director.frame(1 / 60.f, false);
    // Time passing is not enough by itself: 50 milliseconds with only two frames must not start
    // the load.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    director.frame(1 / 60.f, false);
    EXPECT_EQ(engine::missingAssetCount(), missingBefore) << "two frames are not a while";
    // The number of frames needed is not fixed here, so the loop runs until the count changes; the
    // ten seconds only keep a failure from hanging the run.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (engine::missingAssetCount() == missingBefore && std::chrono::steady_clock::now() < deadline) {
        director.frame(1 / 60.f, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(engine::missingAssetCount(), missingBefore + 1);
    // Compared with zero and not with an earlier value, so no test before this one in the same
    // process may draw a frame.
    EXPECT_EQ(director.drawnFrameCount(), 0u);
}

TEST(Audio, PlaysOnADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    playsTheSame();

    support::TempDir dir;
    // RIFF and WAVE stand at their proper offsets, so the file passes for a WAV by its tags and
    // fails only on what follows. The temporary stream closes at the end of the statement, before
    // the file is played.
    std::ofstream(dir.file("broken.wav")) << "RIFF....WAVEnot really";
    EXPECT_EQ(Audio::instance().playEffect(dir.file("broken.wav")), 0u) << "a damaged sound does not play";
}

TEST(Audio, PlaysTheSameWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    playsTheSame();
}

}  // namespace
