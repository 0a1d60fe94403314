/*
 * Turns UTF-8 text into a white image whose alpha is the glyphs' coverage, and measures text by
 * the same layout. `layOut` picks a face for each character from a chain of fonts, gathers cached
 * glyphs into paragraphs and has `breakParagraph` cut them into lines; `rasterizeText` then aligns
 * the lines and copies the glyphs in. Faces and glyphs live in one `Fonts` object that stays for
 * the whole process. Its methods take no lock themselves, so both public functions hold
 * `Fonts::lock` throughout.
 */
#include "text/TextRasterizer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "base/Log.h"
#include "storage/Files.h"
#include "text/Language.h"
#include "text/Utf8.h"

namespace engine {
namespace {

// One drawn character at one pixel size. `coverage` holds `width` × `height` bytes, row by row
// from the top with no padding, and is empty when there is nothing to draw.
struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top edge
    float advance = 0;
    std::vector<uint8_t> coverage;
};

// A face and the glyphs drawn from it, by size and code point.
struct Face {
    FT_Face face = nullptr;
    std::vector<uint8_t> bytes;  // a face loaded from memory needs its bytes for as long as it lives
    // Layouts keep pointers to these glyphs; a map does not move its elements when others are
    // added.
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
};

// Decides where a line may break without a space: `breakParagraph` allows it on either side of
// such a character, unless `closesText` forbids it.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// What a line should not begin with: closing marks, and the small kana and the long-vowel mark, which Japanese never
// sets at the start of a line.
bool closesText(char32_t c) {
    static const std::u32string marks =
        U"，。、！？；：）」』】〉》％,.!?;:)]}ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー々…";
    return marks.find(c) != std::u32string::npos;
}

// Finds faces and caches them by file, by name and by character. The caller must hold `lock` for
// as long as it uses a face or glyph, since a FreeType face carries its current size and last
// loaded glyph as shared state.
class Fonts {
public:
    static Fonts& instance() {
        static auto* fonts = new Fonts;
        return *fonts;
    }

    std::mutex lock;

    // The faces to try, in order, for text in `font`: a packaged file, a family of the system ("Arial"), or empty
    // for the system's sans-serif.
    std::vector<Face*> chain(const std::string& font) {
        std::vector<Face*> faces;
        if (!font.empty()) {
            // The asked-for font comes first and the system's faces follow, so characters that it
            // lacks are still drawn. A font that cannot be had is just left out.
            if (Face* own = isFontFile(font) ? packaged(font) : family(font)) faces.push_back(own);
        }
        for (Face* face : system()) faces.push_back(face);
        return faces;
    }

    // A face of the system that has `c`, when none of the chain has it.
    Face* covering(char32_t c) {
        auto found = coverage_.find(c);
        // A null answer is cached too, so a character that no font has is searched for only once.
        if (found != coverage_.end()) return found->second;
        Face* face = nullptr;
        if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"))) {
            FcCharSet* set = FcCharSetCreate();
            FcCharSetAddChar(set, c);
            FcPatternAddCharSet(pattern, FC_CHARSET, set);
            face = matched(pattern);
            FcCharSetDestroy(set);
            FcPatternDestroy(pattern);
        }
        // Fontconfig returns the closest match, which may still lack the character.
        if (face && FT_Get_Char_Index(face->face, c) == 0) face = nullptr;
        coverage_[c] = face;
        return face;
    }

private:
    Fonts() {
        if (FT_Init_FreeType(&library_) != 0) {
            // With a null library no face is opened, the chain stays empty and every text has an
            // empty layout.
            library_ = nullptr;
            ENGINE_ERROR("cannot start FreeType");
        }
        if (!FcInit()) {
            ENGINE_ERROR("cannot start fontconfig");
        } else {
            // Its caches go with the process, as the leak check of the sanitized build asks.
            std::atexit([] { FcFini(); });
        }
    }

    Face* open(const std::string& path, int index, std::vector<uint8_t> bytes = {}) {
        auto key = path + "#" + std::to_string(index);
        auto found = faces_.find(key);
        if (found != faces_.end()) return found->second.get();
        auto face = std::make_unique<Face>();
        face->bytes = std::move(bytes);
        // FreeType does not copy the bytes of a memory face, so they already sit in the `Face`
        // that will own them. Without bytes, the file is opened by its path.
        FT_Error error = face->bytes.empty()
                             ? FT_New_Face(library_, path.c_str(), index, &face->face)
                             : FT_New_Memory_Face(library_, face->bytes.data(),
                                                  static_cast<FT_Long>(face->bytes.size()), index, &face->face);
        Face* result = nullptr;
        // Fonts with only fixed bitmaps are refused, because glyphs are asked for at any pixel
        // size.
        if (error == 0 && FT_IS_SCALABLE(face->face)) {
            result = face.get();
        } else {
            // Closed before `reset`, which frees the bytes that it may still read from.
            if (error == 0) FT_Done_Face(face->face);
            face.reset();
        }
        // A failed face is stored as null, so it is not tried again at each lookup.
        faces_[key] = std::move(face);
        return result;
    }

    // Known by the file the name finds now, so that search paths set anew (another resource root, a downloaded
    // font) are looked through again rather than answered from what an earlier set held.
    Face* packaged(const std::string& font) {
        std::string key = Files::instance().fullPath(font);
        if (key.empty()) {
            key = "missing:" + font + "|" + Files::instance().resourceRoot();
            for (const std::string& path : Files::instance().searchPaths()) key += "|" + path;
        }
        auto known = packaged_.find(key);
        if (known != packaged_.end()) return known->second;
        Face* face = nullptr;
        if (library_) {
            if (auto bytes = Files::instance().read(font)) face = open(font, 0, std::move(*bytes));
        }
        if (!face) {
            ENGINE_WARN("cannot use the font %s; the system's sans-serif stands in", font.c_str());
            noteMissingAsset(font);
        }
        packaged_[key] = face;
        return face;
    }

    // Tells a packaged file from a family name by its extension, in any case: "Main.TTF" is a
    // file, "Arial" a family.
    static bool isFontFile(const std::string& font) {
        auto dot = font.rfind('.');
        if (dot == std::string::npos) return false;
        std::string extension = font.substr(dot + 1);
        for (char& c : extension) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        return extension == "ttf" || extension == "otf" || extension == "ttc";
    }

    // A family the system may not have is no missing asset: the closest face stands in without a word. The name
    // may carry a style after a colon, as "Noto Sans CJK JP:bold".
    Face* family(const std::string& name) {
        auto known = families_.find(name);
        if (known != families_.end()) return known->second;
        Face* face = byName(name);
        families_[name] = face;
        return face;
    }

    // The caller keeps ownership of `pattern`. Null when the library did not start, nothing
    // matches or the matched file cannot be used.
    Face* matched(FcPattern* pattern) {
        if (!library_) return nullptr;
        // Fontconfig wants both substitutions made before a match; they add the configured aliases
        // and fill in defaults.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        if (!match) return nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        Face* face = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // `file` belongs to `match`, so the face is opened before that is destroyed.
            face = open(reinterpret_cast<const char*>(file), index);
        }
        FcPatternDestroy(match);
        return face;
    }

    Face* byName(const std::string& name) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
        if (!pattern) return nullptr;
        Face* face = matched(pattern);
        FcPatternDestroy(pattern);
        return face;
    }

    // Latin first, then the CJK face of the player's language before the others, so that shared characters take
    // the forms that the player reads.
    const std::vector<Face*>& system() {
        if (systemLoaded_) return system_;
        // Set before the search, so an empty result is not looked for or logged again. The
        // language is read only at this first call; a later change of locale leaves the order as
        // it is.
        systemLoaded_ = true;
        std::vector<std::string> names = {"sans-serif"};
        // Simplified Chinese needs no case, as its face comes next anyway. For Japanese the list
        // is sans-serif, ja, zh-cn, ja, and the second ja is dropped below.
        switch (languageCode()) {
            case LanguageCode::Japanese:
                names.push_back("sans-serif:lang=ja");
                break;
            case LanguageCode::TraditionalChinese:
                names.push_back("sans-serif:lang=zh-tw");
                break;
            default:
                break;
        }
        names.push_back("sans-serif:lang=zh-cn");
        names.push_back("sans-serif:lang=ja");
        for (const auto& name : names) {
            Face* face = byName(name);
            // Comparing pointers is enough, since `open` returns the same `Face` for the same file
            // and index.
            if (face && std::find(system_.begin(), system_.end(), face) == system_.end()) system_.push_back(face);
        }
        if (system_.empty()) ENGINE_ERROR("no sans-serif font found; text stays empty");
        return system_;
    }

    FT_Library library_ = nullptr;
    // Owns the faces and never drops one; the other maps and `system_` hold plain pointers into
    // it.
    std::map<std::string, std::unique_ptr<Face>> faces_;
    std::map<std::string, Face*> packaged_;
    std::map<std::string, Face*> families_;
    std::map<char32_t, Face*> coverage_;
    std::vector<Face*> system_;
    bool systemLoaded_ = false;
};

const Glyph* glyphFor(Face& face, int pixels, char32_t c) {
    auto key = std::make_pair(pixels, c);
    auto found = face.glyphs.find(key);
    if (found != face.glyphs.end()) return &found->second;
    // The entry exists before anything is loaded, so a glyph that fails stays blank with no
    // advance and is not tried again.
    Glyph& glyph = face.glyphs[key];
    // Set for each new glyph, because the face is shared by all sizes and may have been left at
    // another.
    FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixels));
    FT_UInt index = FT_Get_Char_Index(face.face, c);
    if (FT_Load_Glyph(face.face, index, FT_LOAD_DEFAULT) != 0 ||
        FT_Render_Glyph(face.face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return &glyph;
    }
    const FT_GlyphSlot slot = face.face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // FreeType gives advances in 64ths of a pixel: 640 is 10 pixels.
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    // Only 8-bit coverage is copied. A glyph in another pixel format shows nothing but keeps its
    // advance.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y) {
            // `pitch` is the step between rows and can be larger than the width, so each row is
            // copied on its own.
            const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
            std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<ptrdiff_t>(y) * glyph.width);
        }
    }
    return &glyph;
}

// A glyph and its pen position, measured from the start of its line. The glyph belongs to the
// face's cache.
struct Placed {
    const Glyph* glyph;
    float x;
};

struct Line {
    std::vector<Placed> glyphs;
    float width = 0;
};

// The lines and their measures in whole pixels. `width` and `height` are those of the style's box
// where it sets them, else those of the text.
struct Layout {
    std::vector<Line> lines;
    int lineHeight = 0;
    int ascent = 0;
    int width = 0;
    int height = 0;
};

struct Shaped {
    char32_t c;
    const Glyph* glyph;
};

// Cuts one paragraph into lines no wider than `wrap` (0: no limit), at spaces and beside CJK characters, and
// anywhere inside a word that is wider than a line on its own.
void breakParagraph(const std::vector<Shaped>& text, float wrap, std::vector<Line>& lines) {
    size_t start = 0;
    // `<=` lets an empty paragraph through once, so a blank line in the text still takes a line.
    while (start <= text.size()) {
        Line line;
        float pen = 0;
        size_t end = start;
        size_t lastBreak = std::string::npos;  // a line may end before this index
        for (; end < text.size(); ++end) {
            const Shaped& s = text[end];
            // A break after a space, or beside a CJK character, is noted as the scan goes on, so
            // the latest one is at hand when the line overflows.
            bool canBreakBefore =
                end > start && !closesText(s.c) && (text[end - 1].c == U' ' || isCjk(s.c) || isCjk(text[end - 1].c));
            if (canBreakBefore) lastBreak = end;
            float next = pen + s.glyph->advance;
            // A space never overflows; it hangs past the edge. `end > start` keeps at least one
            // character on each line, however narrow `wrap` is, so the loop always moves on.
            if (wrap > 0 && next > wrap && end > start && s.c != U' ') {
                // With `wrap` 50 and advances of 10, "hello world" overflows at 'w', where the
                // break after the space was just noted, and gives "hello" and "world". "abcdefg"
                // has no such place and is cut before 'f'.
                if (lastBreak == std::string::npos) lastBreak = end;
                break;
            }
            pen = next;
        }
        size_t stop = end < text.size() ? lastBreak : text.size();
        // Positions are counted again from the start, because the scan may have run past `stop`.
        pen = 0;
        for (size_t i = start; i < stop; ++i) {
            line.glyphs.push_back({text[i].glyph, pen});
            pen += text[i].glyph->advance;
        }
        // Spaces where the line breaks take no room.
        size_t visible = stop;
        while (visible > start && text[visible - 1].c == U' ') --visible;
        // The last visible glyph's position plus its advance: "hello " at 10 each gives 40 + 10 =
        // 50, not 60.
        line.width = visible > start ? line.glyphs[visible - start - 1].x + text[visible - 1].glyph->advance : 0;
        lines.push_back(std::move(line));
        if (stop >= text.size()) break;
        start = stop;
        while (start < text.size() && text[start].c == U' ') ++start;
        if (start >= text.size()) break;
    }
}

// Needs `Fonts::lock` held, as it fills the caches and returns pointers into them. Without any
// face the layout is empty and its sizes are 0.
Layout layOut(const std::string& text, const TextStyle& style) {
    Layout layout;
    Fonts& fonts = Fonts::instance();
    auto chain = fonts.chain(style.font);
    if (chain.empty()) return layout;
    // Rounded to whole pixels and at least 1, so 17.5 becomes 18 and 0.2 becomes 1.
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size)));
    // The first face sets the line height and baseline for all lines, even where a fallback face
    // draws some characters. Its size is set again here, as earlier glyphs may have left another.
    FT_Face primary = chain.front()->face;
    FT_Set_Pixel_Sizes(primary, 0, static_cast<FT_UInt>(pixels));
    layout.ascent = static_cast<int>(std::ceil(primary->size->metrics.ascender / 64.0));
    // The descender is negative below the baseline, in 64ths of a pixel. At 16 pixels, an ascender
    // of 1000 and a descender of -250 give 16 and 4, so a line height of 20.
    int descent = static_cast<int>(std::ceil(-primary->size->metrics.descender / 64.0));
    layout.lineHeight = std::max(pixels, layout.ascent + descent);

    std::vector<Shaped> paragraph;
    // Runs at each newline and once after the loop, so "a\n" makes two lines, the second empty.
    auto flush = [&] {
        breakParagraph(paragraph, static_cast<float>(style.wrapWidth), layout.lines);
        paragraph.clear();
    };
    for (char32_t c : utf8ToCodePoints(text)) {
        // Dropped so that "\r\n" counts as one line end.
        if (c == U'\r') continue;
        if (c == U'\n') {
            flush();
            continue;
        }
        if (c == U'\t') c = U' ';
        Face* face = nullptr;
        // The order of the chain decides: the first face that has the character draws it, whatever
        // the later ones offer.
        for (Face* candidate : chain) {
            if (FT_Get_Char_Index(candidate->face, c) != 0) {
                face = candidate;
                break;
            }
        }
        if (!face) face = fonts.covering(c);
        if (!face) face = chain.front();  // draws the font's own missing-glyph box
        paragraph.push_back({c, glyphFor(*face, pixels, c)});
    }
    flush();

    float widest = 0;
    for (const auto& line : layout.lines) widest = std::max(widest, line.width);
    // A box sets the size without regard to the text; what sticks out is cut off when drawing.
    layout.width = style.boxWidth > 0 ? style.boxWidth : static_cast<int>(std::ceil(widest));
    layout.height = style.boxHeight > 0 ? style.boxHeight : layout.lineHeight * static_cast<int>(layout.lines.size());
    return layout;
}

}  // namespace

Image rasterizeText(const std::string& text, const TextStyle& style) {
    Image image;
    if (text.empty()) return image;
    // Held to the end, since the layout points into the glyph caches while the pixels are copied.
    std::lock_guard guard(Fonts::instance().lock);
    Layout layout = layOut(text, style);
    // Text of spaces or newlines alone has no width, so without a box width it gives an empty
    // image.
    if (layout.width <= 0 || layout.height <= 0) return image;
    image.width = layout.width;
    image.height = layout.height;
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    // Colour is white everywhere, even where nothing is drawn; the loops below change only alpha.
    for (size_t i = 0; i < image.rgba.size(); i += 4) image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;

    const int textHeight = layout.lineHeight * static_cast<int>(layout.lines.size());
    // Negative when the text is taller than its box: 60 pixels of text centred in 20 start at -20,
    // and the rows outside are skipped below.
    int top = 0;
    if (style.verticalAlign == TextVAlign::Center) top = (layout.height - textHeight) / 2;
    if (style.verticalAlign == TextVAlign::Bottom) top = layout.height - textHeight;
    for (size_t n = 0; n < layout.lines.size(); ++n) {
        const Line& line = layout.lines[n];
        float left = 0;
        // The width leaves out trailing spaces, so a wrapped line is centred by what can be seen.
        if (style.align == TextAlign::Center) left = (layout.width - line.width) / 2;
        if (style.align == TextAlign::Right) left = layout.width - line.width;
        const int baseline = top + static_cast<int>(n) * layout.lineHeight + layout.ascent;
        for (const Placed& placed : line.glyphs) {
            const Glyph& g = *placed.glyph;
            // Rounded only here, from the exact pen position, so the error does not add up along
            // the line.
            const int x0 = static_cast<int>(std::lround(left + placed.x)) + g.left;
            // `top` counts upwards while rows count downwards: with the baseline at 16 and a `top`
            // of 12, the glyph starts at row 4.
            const int y0 = baseline - g.top;
            for (int y = 0; y < g.height; ++y) {
                const int py = y0 + y;
                if (py < 0 || py >= image.height) continue;
                for (int x = 0; x < g.width; ++x) {
                    const int px = x0 + x;
                    if (px < 0 || px >= image.width) continue;
                    uint8_t& alpha = image.pixel(px, py)[3];
                    // Where glyphs overlap, the stronger coverage stays: 90 over 200 leaves 200.
                    alpha = std::max(alpha, g.coverage[static_cast<size_t>(y) * g.width + x]);
                }
            }
        }
    }
    return image;
}

void measureText(const std::string& text, const TextStyle& style, int& width, int& height) {
    width = height = 0;
    if (text.empty()) return;
    std::lock_guard guard(Fonts::instance().lock);
    // The same layout as for drawing, so the size agrees with the image, and the glyphs are
    // already cached when the text is drawn. For "\n" alone without a box, the width is 0 but the
    // height is two lines.
    Layout layout = layOut(text, style);
    width = layout.width;
    height = layout.height;
}

}  // namespace engine
