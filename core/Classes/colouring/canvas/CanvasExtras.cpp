/*
 * Repaints painted areas of a picture, tests colours against the palette, and turns JSON text into
 * colour lists. The repaint relies on the palette test to find its borders. For the lists,
 * LoadJson gathers strings, AnalyseJson turns them into heap colours, and the caller hands those
 * to FreeJson when done.
 */
#include "canvas/CanvasExtras.h"

#include <rapidjson/document.h>

#include "PubText.h"
#include "glue/HostCalls.h"
#include "storage/Files.h"

bool checkColor(Rgb c) {
    // Ruled out before the grid is searched, so blank paper never counts as painted even if a grid
    // cell is white.
    if (c == Rgb{255, 255, 255}) return false;
    const auto& grid = palette::g_sColor();
    for (int pen = 0; pen < 9; ++pen) {
        for (int shade = 0; shade < 15; ++shade) {
            if (grid[pen][shade] == c) return true;
        }
    }
    return false;
}

// Adjoining areas in different palette colours are joined into one, since white, lines and other
// colours outside the palette are what stop the walk. Returns the number of pixels repainted and
// adds no undo record to the picture.
int undoColor(CanvasPicture& picture, int x, int y, Rgb c) {
    if (!picture.editable() || x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) return 0;
    const int w = picture.width(), h = picture.height();
    auto fillable = [&](int px, int py) {
        Rgb p = picture.pixel(px, py);
        return !(p == c) && checkColor(p);
    };
    if (!fillable(x, y)) return 0;
    int painted = 0;
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
        auto [px, py] = stack.back();
        stack.pop_back();
        // Several neighbours may push the same pixel before it is painted; the second visit finds
        // it already `c` and skips it, which also keeps the count right.
        if (!fillable(px, py)) continue;
        picture.setPixel(px, py, c);
        ++painted;
        const std::pair<int, int> next[] = {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}};
        for (auto [nx, ny] : next) {
            if (nx >= 0 && ny >= 0 && nx < w && ny < h && fillable(nx, ny)) stack.push_back({nx, ny});
        }
    }
    return painted;
}

// Deletes the colours AnalyseJson allocated; clearing the list leaves no dangling pointers behind.
void FreeJson(std::vector<Rgb*>& colours) {
    for (Rgb* c : colours) delete c;
    colours.clear();
}

void AnalyseJson(const std::vector<std::string>& texts, std::vector<Rgb*>& colours) {
    for (const std::string& text : texts) {
        std::vector<std::string> pieces;
        PUB_Split(text.c_str(), ":", pieces);
        // "7:255:128:0" splits into four pieces and gives red 255, green 128, blue 0; piece 0 is
        // not used.
        if (pieces.size() < 4) continue;
        int channel[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) PUB_atoi(pieces[i + 1].c_str(), &channel[i]);
        colours.push_back(new Rgb{uint8_t(channel[0]), uint8_t(channel[1]), uint8_t(channel[2])});
    }
}

// Appends to `out` without clearing it. [["a","b"],3,["c"]] adds a, b and c, as elements of the
// wrong kind are passed over.
bool LoadJson(const std::string& path, std::vector<std::string>& out) {
    auto text = engine::Files::instance().readText(path);
    if (!text) return false;
    rapidjson::Document doc;
    doc.Parse(text->c_str(), text->size());
    if (doc.HasParseError() || !doc.IsArray()) return false;
    for (const auto& inner : doc.GetArray()) {
        if (!inner.IsArray()) continue;
        for (const auto& item : inner.GetArray()) {
            if (item.IsString()) out.emplace_back(item.GetString(), item.GetStringLength());
        }
    }
    return true;
}

std::optional<std::string> getSystemPicturePath() {
    return ns_common::host::callString("com/tovalin/vusk/GameAct", "getSystemPicturePath");
}
