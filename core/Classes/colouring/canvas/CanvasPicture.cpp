#include "canvas/CanvasPicture.h"

#include <cmath>

CanvasPicture::CanvasPicture(int width, int height, std::vector<uint8_t> rgb)
    : _width(width), _height(height), _rgb(std::move(rgb)) {}

Rgb CanvasPicture::pixel(int x, int y) const {
    const uint8_t* p = _rgb.data() + (size_t(y) * _width + x) * 3;
    return {p[0], p[1], p[2]};
}

// A span fill. Every pixel it paints is fillable before the fill begins and nothing becomes fillable during it, so
// it paints exactly the connected fillable area that a pixel-by-pixel walk from the seed would.
int CanvasPicture::setPicColor(int x, int y, Rgb colour) {
    if (!editable() || x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    uint8_t* base = _rgb.data();
    const int w = _width, h = _height;
    auto fillable = [&](int px, int py) {
        const uint8_t* p = base + (size_t(py) * w + px) * 3;
        bool line = p[0] < kLineLimit && p[1] < kLineLimit && p[2] < kLineLimit;
        bool same = p[0] == colour.r && p[1] == colour.g && p[2] == colour.b;
        return !line && !same;
    };
    if (!fillable(x, y)) return 0;
    int painted = 0;
    _stack.clear();
    _stack.push_back(y * w + x);
    while (!_stack.empty()) {
        int at = _stack.back();
        _stack.pop_back();
        int sy = at / w, sx = at % w;
        if (!fillable(sx, sy)) continue;
        int left = sx, right = sx;
        while (left > 0 && fillable(left - 1, sy)) --left;
        while (right < w - 1 && fillable(right + 1, sy)) ++right;
        uint8_t* p = base + (size_t(sy) * w + left) * 3;
        for (int i = left; i <= right; ++i, p += 3) {
            p[0] = colour.r;
            p[1] = colour.g;
            p[2] = colour.b;
        }
        painted += right - left + 1;
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                bool f = fillable(i, ny);
                if (f && !inRun) _stack.push_back(ny * w + i);
                inRun = f;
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
    _undoPoints.push_back({qx, qy});
    _undoColors.push_back(old);
    setPicColor(x, y, colour);
    return true;
}

bool CanvasPicture::undo() {
    if (!editable() || _undoPoints.empty()) return false;
    Point point = _undoPoints.back();
    Rgb colour = _undoColors.back();
    _undoPoints.pop_back();
    _undoColors.pop_back();
    setPicColor(static_cast<int>(point.x), static_cast<int>(point.y), colour);
    return true;
}

void CanvasPicture::clearUndo() {
    _undoPoints.clear();
    _undoColors.clear();
}
