// What the colouring canvas costs a tap: the span fill against the pixel walk, the worst tap against a frame, the
// canvas's picture encoder against the PNG library's defaults, and what a save holds the frame up.
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <random>
#include <utility>

#include "Figures.h"
#include "base/Clock.h"
#include "base/EngineThread.h"
#include "canvas/CanvasPicture.h"
#include "canvas/CanvasWork.h"
#include "canvas/DrawPicScene.h"
#include "canvas/Palette.h"
#include "canvas/PictureCodec.h"
#include "hub/CCategoryScene.h"
#include "image/Image.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scene/Director.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"

namespace {

using Steady = std::chrono::steady_clock;
// Side of the square canvas in pixels. The RGB buffers here are N * N * 3 bytes, row by row, so
// pixel (x, y) starts at (y * N + x) * 3.
constexpr int N = CanvasPicture::kSide;

// Runs f once and returns the wall time it took, so time lost to other processes counts too;
// callers repeat the work and take a median or a minimum.
template <class F>
double seconds(F&& f) {
    auto start = Steady::now();
    f();
    return std::chrono::duration<double>(Steady::now() - start).count();
}

// The slow baseline: a four-way flood fill that handles one pixel at a time from an explicit
// stack. The start must lie inside the sheet, since only neighbours are checked against the edges.
void walk(std::vector<uint8_t>& rgb, int x, int y, Rgb c) {
    auto fillable = [&](int px, int py) {
        const uint8_t* p = rgb.data() + (size_t(py) * N + px) * 3;
        // A line pixel has all three channels below 44: (43, 43, 43) stops the fill, (44, 0, 0)
        // does not. A pixel already in the target colour is refused as well, which is what brings
        // the walk to an end.
        bool line = p[0] < 44 && p[1] < 44 && p[2] < 44;
        return !line && !(p[0] == c.r && p[1] == c.g && p[2] == c.b);
    };
    std::deque<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // A pixel can be pushed by several neighbours before it is popped, so it is tested again
        // here and painted only once.
        if (fillable(px, py)) {
            uint8_t* p = rgb.data() + (size_t(py) * N + px) * 3;
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
        const std::pair<int, int> next[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (auto [nx, ny] : next) {
            if (nx >= 0 && ny >= 0 && nx < N && ny < N && fillable(nx, ny)) stack.push_back({nx, ny});
        }
    }
}

// The first player's picture when the resources are built, else a white sheet with a grid of lines.
std::vector<uint8_t> linePicture() {
    engine::Files::instance().setResourceRoot(bench::buildPaths().resources);
    for (const char* path : {"picture/4_39_0.png"}) {
        auto image = engine::loadImage(path);
        // The buffers are all sized for N by N, so a picture of another size is passed over for
        // the drawn grid.
        if (image && image->width == N && image->height == N) {
            std::vector<uint8_t> rgb(size_t(N) * N * 3);
            for (size_t i = 0; i < size_t(N) * N; ++i) std::copy_n(&image->rgba[i * 4], 3, &rgb[i * 3]);
            return rgb;
        }
    }
    std::vector<uint8_t> rgb(size_t(N) * N * 3, 255);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // Black lines at 0, 90, 180 and so on leave closed white cells 89 pixels wide, which
            // keep a fill local.
            if (x % 90 == 0 || y % 90 == 0) std::fill_n(&rgb[(size_t(y) * N + x) * 3], 3, 0);
        }
    }
    return rgb;
}

// Both fills start from the middle of a blank white sheet with no lines, so the walk has to visit
// every pixel. The figure is walk time over span time: 50 ms against 2 ms would give 25, and
// higher is better for the span fill.
bench::FigureValues fillSpeedup() {
    std::vector<double> span, pixel;
    const Rgb colours[] = {{241, 21, 3}, {10, 10, 254}};
    for (int i = 0; i < 15; ++i) {
        std::vector<uint8_t> sheet(size_t(N) * N * 3, 255);
        Rgb c = colours[i % 2];
        CanvasPicture picture(N, N, sheet);
        span.push_back(seconds([&] { picture.setPicColor(360, 360, c); }));
        pixel.push_back(seconds([&] { walk(sheet, 360, 360, c); }));
    }
    double a = bench::median(span), b = bench::median(pixel);
    return {{"fill_speedup.span_s", a}, {"fill_speedup.walk_s", b}, {"fill_speedup", b / a}};
}

// A tap ends when the texture's pixels are ready: the fill, then the picture widened to RGBA for the upload.
bench::FigureValues tapVsFrame() {
    CanvasPicture picture(N, N, linePicture());
    // A fixed seed gives the same taps and colours in each run, so results can be compared between
    // runs.
    std::mt19937 random(3);
    const auto& grid = palette::g_sColor();
    engine::Image upload;
    upload.width = upload.height = N;
    // Allocated once, outside the timed part, so the taps pay for filling the buffer but not for
    // obtaining it.
    upload.rgba.resize(size_t(N) * N * 4);
    double worst = 0;
    for (int tap = 0; tap < 300; ++tap) {
        Rgb c = grid[random() % 16][random() % 16];
        float x = float(random() % N), y = float(random() % N);
        // Each tap is timed by its quickest of three tries on the same picture, so that a busy machine's
        // preemption does not pass for a slow fill; the worst tap is still the worst fill.
        double quickest = 1e9;
        CanvasPicture after;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The copy is made before the clock starts, and each attempt needs its own: a second
            // tap on an already filled picture would find different work to do.
            CanvasPicture trial = picture;
            quickest = std::min(quickest, seconds([&] {
                                    trial.tap(x, y, c);
                                    const uint8_t* p = trial.rgb().data();
                                    for (size_t i = 0; i < size_t(N) * N; ++i) {
                                        upload.rgba[i * 4] = p[i * 3];
                                        upload.rgba[i * 4 + 1] = p[i * 3 + 1];
                                        upload.rgba[i * 4 + 2] = p[i * 3 + 2];
                                        upload.rgba[i * 4 + 3] = 255;
                                    }
                                }));
            after = std::move(trial);
        }
        // The tap is carried over, so later taps meet a sheet that is partly coloured, as a
        // player's would be.
        picture = std::move(after);
        worst = std::max(worst, quickest);
    }
    double frame = 1.0 / 60;
    // The share of a 60 Hz frame that the worst tap takes: 4 ms out of 16.7 ms gives 0.24, and
    // above 1 the tap alone overruns the frame.
    return {{"tap_vs_frame.worst_s", worst}, {"tap_vs_frame", worst / frame}};
}

// Write callback for libpng, which may call it many times for one image; the pointer it gets back
// is the vector passed to png_set_write_fn.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Encodes in memory as 8-bit RGB. No compression level or row filter is chosen, so the library's
// own defaults are what gets measured.
std::vector<uint8_t> defaultPng(const std::vector<uint8_t>& rgb) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, appendBytes, nullptr);
    png_set_IHDR(png, info, N, N, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < N; ++y) png_write_row(png, const_cast<png_bytep>(&rgb[size_t(y) * N * 3]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

bench::FigureValues saveVsDefaultPng() {
    CanvasPicture picture(N, N, linePicture());
    std::mt19937 random(5);
    const auto& grid = palette::g_sColor();
    // Both indices are tap % 16, so the colours run down the palette's diagonal: tap 17 uses row
    // 1, column 1 again.
    for (int tap = 0; tap < 60; ++tap) picture.tap(float(random() % N), float(random() % N), grid[tap % 16][tap % 16]);
    std::vector<double> ours, theirs;
    size_t ourBytes = 0, theirBytes = 0;
    for (int i = 0; i < 9; ++i) {
        // Both encoders get the same unchanged picture in alternate turns, so a change in machine
        // load touches both. The byte counts are kept from the last round.
        ours.push_back(seconds([&] { ourBytes = picture_codec::encodeRgbPng(picture.rgb().data(), N, N).size(); }));
        theirs.push_back(seconds([&] { theirBytes = defaultPng(picture.rgb()).size(); }));
    }
    double a = bench::median(ours), b = bench::median(theirs);
    // Both ratios put the canvas's encoder over the default, so below 1 means quicker or smaller:
    // 10 ms against 40 ms gives 0.25.
    return {{"save_vs_default_png.ours_s", a},
            {"save_vs_default_png.default_s", b},
            {"save_vs_default_png.ours_bytes", double(ourBytes)},
            {"save_vs_default_png.default_bytes", double(theirBytes)},
            {"save_vs_default_png", a / b},
            {"save_bytes_vs_default_png", double(ourBytes) / double(theirBytes)}};
}

// The engine thread's time for one canvas save (its copy of the picture handed to the writer), against the save made
// whole on the engine thread, as it was: encoding, writing, syncing and renaming.
bench::FigureValues saveBlocksFrame() {
    // The process id in the name keeps two runs at the same time out of each other's folder.
    std::string folder = std::filesystem::temp_directory_path() / ("pike-save-blocks-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::Files::instance().setWritableFolder(folder + "/");
    CanvasWork work;
    work.picture() = CanvasPicture(N, N, linePicture());
    std::mt19937 random(5);
    const auto& grid = palette::g_sColor();
    std::vector<double> handed, whole;
    for (int i = 0; i < 15; ++i) {
        work.picture().tap(float(random() % N), float(random() % N), grid[i % 16][i % 16]);
        work.markChanged();
        handed.push_back(seconds([&] { work.savePicture(); }));
        // Each save starts with the writer idle, as one every eleventh tap does.
        engine::FileWriter::instance().finish();
        // The waiting stays outside both timings, and comes before the whole save so that
        // background writing does not compete with it.
        engine::drainEngineThread();
        whole.push_back(seconds([&] { picture_codec::saveRgbPng(work.picture(), folder + "/whole.png"); }));
    }
    std::filesystem::remove_all(folder);
    const double a = bench::median(handed), b = bench::median(whole);
    // The headline is a time in milliseconds, not a ratio; the whole save is given beside it for
    // comparison.
    return {{"save_blocks_frame_ms", a * 1000}, {"save_blocks_frame_ms.whole_save_ms", b * 1000}};
}

// Live objects and texture bytes after 10 trips between hub and canvas, against after 100.
bench::FigureValues memoryTrips() {
    std::string folder = std::filesystem::temp_directory_path() / "pike-colouring-trips";
    std::filesystem::create_directories(folder);
    engine::Files::instance().setWritableFolder(folder + "/");
    engine::Files::instance().setResourceRoot(bench::buildPaths().resources);
    engine::Clock::setDriven(true);
    auto& director = engine::Director::instance();
    director.setDesignSize(720, 1280, engine::FitRule::Stretch);
    // The hub is on show before the first trip and again after each one, so both readings are
    // taken with the same kind of scene running.
    director.runWithScene(CCategoryScene::create(2, 1, false));
    auto trip = [&] {
        director.replaceScene(DrawPicScene::create(4, 39, 1, 1));
        director.frame(0.016f, false);
        director.replaceScene(CCategoryScene::create(2, 1, false));
        director.frame(0.016f, false);
        // Loads still under way would make the counts depend on timing, so they are finished and
        // given one more frame before the trip ends.
        engine::TextureCache::instance().finishPendingLoads();
        director.frame(0.016f, false);
    };
    // The first ten trips let caches fill, so that what they keep is part of the baseline and not
    // counted as growth.
    for (int i = 0; i < 10; ++i) trip();
    double objects = engine::Ref::liveObjects(), bytes = double(engine::Texture::liveBytes());
    for (int i = 0; i < 90; ++i) trip();
    double objectsAfter = engine::Ref::liveObjects(), bytesAfter = double(engine::Texture::liveBytes());
    director.reset();
    std::filesystem::remove_all(folder);
    return {{"memory_trips.objects_10", objects},
            {"memory_trips.objects_100", objectsAfter},
            {"memory_trips.texture_bytes_10", bytes},
            {"memory_trips.texture_bytes_100", bytesAfter},
            {"memory_trips", objectsAfter - objects}};
}

// Constructing these constants registers the functions. Each name is also the key of the headline
// value its function returns, so the two must change together.
const bench::FigureRegistration kTrips("memory_trips", memoryTrips);
const bench::FigureRegistration kFill("fill_speedup", fillSpeedup);
const bench::FigureRegistration kTap("tap_vs_frame", tapVsFrame);
const bench::FigureRegistration kSave("save_vs_default_png", saveVsDefaultPng);
const bench::FigureRegistration kSaveBlocks("save_blocks_frame_ms", saveBlocksFrame);

}  // namespace
