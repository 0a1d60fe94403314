#include "star/WordRow.h"

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>

#include "glue/PubGlue.h"
#include "image/Image.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace {

constexpr float kRowY = 25;
// Latin words stand a space apart; Chinese and Japanese run on with a hair of room.
constexpr float kLatinGap = 10;
constexpr float kCjkGap = 4;
constexpr int kChineseCode = 1;
constexpr int kTraditionalCode = 2;
constexpr int kJapaneseCode = 3;
// Alpha at or below this is the soft edge of an outline, not ink.
constexpr uint8_t kInkAlpha = 40;

float wordGap() {
    const int code = ns_common::languageCode();
    return code == kChineseCode || code == kTraditionalCode || code == kJapaneseCode ? kCjkGap : kLatinGap;
}

InkSpan readInkSpan(const std::string& path);

}  // namespace

InkSpan inkSpanOf(const engine::Node* part) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(part);
    if (!sprite) return {};
    std::optional<std::string> path = sprite->describedImage();
    if (!path) return {};
    // A picture's ink does not change while the app runs, and lines are laid again at every scoring tap.
    static std::unordered_map<std::string, InkSpan> known;
    if (auto found = known.find(*path); found != known.end()) return found->second;
    const InkSpan span = readInkSpan(*path);
    known.emplace(*path, span);
    return span;
}

namespace {

InkSpan readInkSpan(const std::string& path) {
    std::optional<engine::Image> image = engine::loadImage(path);
    if (!image || image->width <= 0) return {};
    int first = image->width, last = -1;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if (image->pixel(x, y)[3] <= kInkAlpha) continue;
            first = std::min(first, x);
            last = std::max(last, x);
        }
    }
    // A picture without words (an empty second half of a line) takes no room.
    if (last < 0) return {0, 0};
    const auto width = static_cast<float>(image->width);
    return {static_cast<float>(first) / width, static_cast<float>(last + 1) / width};
}

}  // namespace

float layWordRow(engine::Node* line, const std::vector<engine::Node*>& parts, float x) {
    line->removeAllChildren();
    const float gap = wordGap();
    bool first = true;
    for (engine::Node* part : parts) {
        if (!part) continue;
        const InkSpan ink = inkSpanOf(part);
        const float width = part->getContentSize().width * part->getScaleX();
        part->setAnchorPoint({0, 0.5f});
        line->addChild(part);
        if (ink.right <= ink.left) {
            part->setPosition(x, kRowY);
            continue;
        }
        if (!first) x += gap;
        first = false;
        part->setPosition(x - ink.left * width, kRowY);
        x += (ink.right - ink.left) * width;
    }
    return x;
}

void layWordRowCentred(engine::Node* line, const std::vector<engine::Node*>& parts, float x, float middle) {
    const float end = layWordRow(line, parts, x);
    const engine::Vec2 shift{middle - (x + end) / 2, 0};
    for (engine::Node* part : line->getChildren()) part->setPosition(part->getPosition() + shift);
}
