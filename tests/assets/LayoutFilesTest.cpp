/*
 * Gathers the layout files under the resource folder, parses each one and walks its widget tree
 * once per language. Picture names are resolved through an ordered folder list in which the first
 * hit wins. Digit strips alone are measured, from the PNG header, so no picture is decoded. A
 * missing picture is recorded and the walk goes on, while a layout that does not parse ends the
 * test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ui/LayoutDescription.h"

// Every packaged layout file is accepted by the engine's reader, and every picture it names is found along the app's
// search paths in each language, at a size that suits the widget: a digit strip holds whole cells.
namespace {

namespace fs = std::filesystem;
using engine::ui::WidgetDescription;
using engine::ui::WidgetKind;

const fs::path kRes = PIKE_RES_DIR;

// The order is the precedence, since find() stops at the first hit. The zh folders further down
// are the fallback for other languages: for "ja", a picture absent from PublicRes/ja is taken from
// PublicRes/zh. The empty last entry is kRes itself.
std::vector<std::string> searchPaths(const std::string& word) {
    const std::string colouring = "vorn_family_coloring/";
    return {colouring + "pub",
            colouring + word,
            colouring + "zh",
            "multiColorAA/aa/pub",
            "multiColorAA/aa/" + word,
            "res-blocks/pub",
            "res-blocks/" + word,
            "PublicRes/pub",
            "PublicRes/" + word,
            "PublicRes/zh",
            "res-blocks/zh",
            "multiColorAA/aa/zh",
            ""};
}

std::optional<fs::path> find(const std::string& name, const std::string& word) {
    for (const auto& folder : searchPaths(word)) {
        fs::path candidate = kRes / folder / name;
        if (fs::is_regular_file(candidate)) return candidate;
    }
    return std::nullopt;
}

struct PictureSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// A PNG opens with an 8-byte signature, then 8 bytes of length and type for its first chunk, so
// the width lies at byte 16 and the height at byte 20, high byte first. A file shorter than 24
// bytes gives nothing.
std::optional<PictureSize> pngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    // Each shifted byte is widened first: left as a promoted int, a top byte of 0x80 or more would
    // run into the sign bit.
    auto be32 = [&](size_t at) {
        return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3];
    };
    if (head[1] != 'P' || head[2] != 'N' || head[3] != 'G') return std::nullopt;
    return PictureSize{be32(16), be32(20)};
}

void checkWidget(const WidgetDescription& widget, const std::string& where, const std::string& word) {
    for (const std::string* picture : {&widget.image, &widget.pressedImage, &widget.disabledImage, &widget.markImage,
                                       &widget.backgroundImage, &widget.atlas}) {
        if (picture->empty()) continue;
        auto path = find(*picture, word);
        EXPECT_TRUE(path) << where << " names " << *picture << ", which no search path holds for " << word;
        // Comparing addresses tells which field is at hand, even if two fields hold the same name.
        // With cells 20 wide, a strip of 200 passes and one of 205 leaves 5 over and fails.
        if (path && picture == &widget.atlas) {
            auto size = pngSize(*path);
            // A failed ASSERT leaves just this call: the widget's children go unchecked, but its
            // siblings are still visited by the caller's loop.
            ASSERT_TRUE(size) << *path;
            EXPECT_EQ(size->width % widget.cellWidth, 0u) << where << ": " << *picture << " is not whole cells";
            EXPECT_GE(size->height, uint32_t(widget.cellHeight)) << where << ": " << *picture << " is too low";
        }
    }
    for (size_t i = 0; i < widget.children.size(); ++i) {
        const auto& child = widget.children[i];
        checkWidget(child, where + "/" + (child.name.empty() ? std::to_string(i) : child.name), word);
    }
}

TEST(LayoutFiles, LoadAndFindTheirPicturesInEveryLanguage) {
    std::vector<fs::path> layouts;
    for (const auto& entry : fs::recursive_directory_iterator(kRes)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json" &&
            entry.path().filename().string().find("Layer") != std::string::npos) {
            layouts.push_back(entry.path());
        }
    }
    // Without this, a wrong folder would leave the loops nothing to do and the test would pass.
    ASSERT_FALSE(layouts.empty()) << "no layout files under " << kRes;
    for (const auto& path : layouts) {
        std::ifstream in(path);
        // The extra parentheses around the first iterator keep the line from being read as a
        // function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto parsed = engine::ui::parseLayout(text);
        ASSERT_TRUE(parsed.document) << path << ": " << parsed.error;
        for (const char* word : {"en", "zh", "ja"}) {
            checkWidget(parsed.document->root, path.filename().string(), word);
        }
    }
}

}  // namespace
