#pragma once

#include <string>

#include "image/Image.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

struct TextStyle {
    /// A font file (.ttf, .otf, .ttc) found along the search paths, a family of the system such as "Arial" (with a
    /// style after a colon, such as "Arial:bold"), or empty for the system's sans-serif (which covers CJK).
    std::string font;
    float size = 24;
    /// Lines wrap at this width in pixels; 0 keeps every line whole.
    int wrapWidth = 0;
    /// A fixed box; 0 takes the size of the text.
    int boxWidth = 0;
    int boxHeight = 0;
    TextAlign align = TextAlign::Left;
    TextVAlign verticalAlign = TextVAlign::Top;
};

/// Draws UTF-8 text in white on transparent pixels. Breaks at spaces, and anywhere in Chinese and Japanese.
/// Engine thread only. An empty text gives an empty image.
Image rasterizeText(const std::string& text, const TextStyle& style);

/// The width and height that `rasterizeText` would give.
void measureText(const std::string& text, const TextStyle& style, int& width, int& height);

}  // namespace engine
