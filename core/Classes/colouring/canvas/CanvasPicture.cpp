#include "canvas/CanvasPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

CanvasPicture::CanvasPicture(int width, int height, std::vector<uint8_t> rgb)
    : _width(width), _height(height), _rgb(std::move(rgb)) {}

Rgb CanvasPicture::pixel(int x, int y) const {
    const uint8_t* p = _rgb.data() + (size_t(y) * _width + x) * 3;
    return {p[0], p[1], p[2]};
}

void CanvasPicture::setPixel(int x, int y, Rgb c) {
    uint8_t* p = _rgb.data() + (size_t(y) * _width + x) * 3;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
}

// A span fill. Every pixel it paints is fillable before the fill begins and nothing becomes fillable during it, so
// it paints exactly the connected fillable area that a pixel-by-pixel walk from the seed would. A seed is a run of
// fillable pixels found while scanning a neighbour row, with the span it was found from: its own pixels are not
// tested again, and the row behind it is scanned only where it reaches past that span. A run is painted whole or
// not at all, so one pixel tells whether another span took it meanwhile.
int CanvasPicture::setPicColor(int x, int y, Rgb colour) {
    if (!editable() || x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    uint8_t* base = _rgb.data();
    const int w = _width, h = _height;
    const uint8_t cr = colour.r, cg = colour.g, cb = colour.b;
    // Channels in 10-bit lanes: adding 256 - 44 to a lane carries into its bit 8 exactly when the channel is 44 or
    // more, and no lane can carry into the next.
    constexpr uint32_t kRaise = (256 - kLineLimit) * (1u | 1u << 10 | 1u << 20);
    constexpr uint32_t kCarries = 1u << 8 | 1u << 18 | 1u << 28;
    auto lanes = [](const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 10 | uint32_t(p[2]) << 20; };
    const uint32_t target = uint32_t(cr) | uint32_t(cg) << 10 | uint32_t(cb) << 20;
    auto fillable = [=](const uint8_t* p) {
        uint32_t v = lanes(p);
        return ((v + kRaise) & kCarries) != 0 && v != target;
    };
    _pattern.resize(size_t(w) * 3);
    for (int i = 0; i < w; ++i) {
        _pattern[i * 3] = cr;
        _pattern[i * 3 + 1] = cg;
        _pattern[i * 3 + 2] = cb;
    }
    auto rowOf = [&](int py) { return base + size_t(py) * w * 3; };
    if (!fillable(rowOf(y) + x * 3)) return 0;
    int painted = 0;
    constexpr int kBlock = 16;
    uint8_t block[kBlock * 3];
    uint32_t blockColour = ~0u;
    _stack.clear();
    _stack.insert(_stack.end(), {x, x, y, 0, -1, 0});
    while (!_stack.empty()) {
        size_t top = _stack.size() - 6;
        int a = _stack[top], b = _stack[top + 1], sy = _stack[top + 2];
        int pl = _stack[top + 3], pr = _stack[top + 4], dir = _stack[top + 5];
        _stack.resize(top);
        uint8_t* row = rowOf(sy);
        if (!fillable(row + a * 3)) continue;
        int left = a, right = b;
        while (left > 0 && fillable(row + (left - 1) * 3)) --left;
        while (right < w - 1 && fillable(row + (right + 1) * 3)) ++right;
        std::memcpy(row + left * 3, _pattern.data(), size_t(right - left + 1) * 3);
        painted += right - left + 1;
        for (int step : {-1, 1}) {
            int ny = sy + step;
            if (ny < 0 || ny >= h) continue;
            const uint8_t* next = rowOf(ny);
            // Over the parent's span the row behind is painted already.
            bool back = dir != 0 && step == -dir;
            auto scan = [&](int from, int to) {
                const uint8_t* p = next + from * 3;
                for (int i = from; i <= to;) {
                    if (!fillable(p)) {
                        ++i;
                        p += 3;
                        continue;
                    }
                    int runStart = i;
                    // Regions are mostly one colour: skip whole blocks that repeat the run's first pixel.
                    if (lanes(p) != blockColour) {
                        blockColour = lanes(p);
                        for (int k = 0; k < kBlock; ++k) std::memcpy(block + k * 3, p, 3);
                    }
                    do {
                        ++i;
                        p += 3;
                        while (i + kBlock <= to + 1 && std::memcmp(p, block, sizeof block) == 0) {
                            i += kBlock;
                            p += sizeof block;
                        }
                    } while (i <= to && fillable(p));
                    _stack.insert(_stack.end(), {runStart, i - 1, ny, left, right, step});
                }
            };
            if (back) {
                scan(left, std::min(right, pl - 1));
                scan(std::max(left, pr + 1), right);
            } else {
                scan(left, right);
            }
        }
    }
    return painted;
}

bool CanvasPicture::tap(float qx, float qy, Rgb colour) {
    if (!editable()) return false;
    int x = static_cast<int>(qx), y = static_cast<int>(qy);
    if (x < 0 || y < 0 || x >= _width || y >= _height) return false;
    Rgb old = pixel(x, y);
    if (old == colour || isLine(old)) return false;
    m_undoPoints.push_back({qx, qy});
    m_undoColors.push_back(old);
    setPicColor(x, y, colour);
    return true;
}

bool CanvasPicture::undo() {
    if (!editable() || m_undoPoints.empty()) return false;
    Point point = m_undoPoints.back();
    Rgb colour = m_undoColors.back();
    m_undoPoints.pop_back();
    m_undoColors.pop_back();
    setPicColor(static_cast<int>(point.x), static_cast<int>(point.y), colour);
    return true;
}

void CanvasPicture::replacePixels(CanvasPicture fresh) {
    fresh.m_undoPoints = std::move(m_undoPoints);
    fresh.m_undoColors = std::move(m_undoColors);
    *this = std::move(fresh);
}

void CanvasPicture::clearUndo() {
    m_undoPoints.clear();
    m_undoColors.clear();
}
