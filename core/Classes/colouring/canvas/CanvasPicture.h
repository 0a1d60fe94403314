#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/Palette.h"

/// The picture that the player colours: RGB bytes, rows from the top, and the undo records of its fills. Only a
/// 720 by 720 picture is editable; any other is kept for showing but taps and undo leave it alone.
class CanvasPicture {
public:
    static constexpr int kSide = 720;
    /// A pixel with all three channels below this is a line: never painted, never crossed.
    static constexpr int kLineLimit = 44;

    struct Point {
        float x = 0, y = 0;
    };

    CanvasPicture() = default;
    CanvasPicture(int width, int height, std::vector<uint8_t> rgb);

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return _rgb.empty(); }
    bool editable() const {
        return !_locked && _width == kSide && _height == kSide && _rgb.size() == size_t(kSide) * kSide * 3;
    }
    /// Keeps the picture for showing only (a file that carried alpha).
    void lock() { _locked = true; }
    const std::vector<uint8_t>& rgb() const { return _rgb; }
    Rgb pixel(int x, int y) const;
    void setPixel(int x, int y, Rgb c);

    static bool isLine(Rgb c) { return c.r < kLineLimit && c.g < kLineLimit && c.b < kLineLimit; }

    /// Paints every non-line pixel 4-connected to (x, y) that does not already have `colour`, through such pixels
    /// only. Returns the number of pixels painted; 0 outside the picture or on a line or same-coloured seed.
    int setPicColor(int x, int y, Rgb colour);

    /// A tap at picture coordinates (rows downwards). Records an undo point and fills when the pixel is neither a
    /// line nor already `colour`. True when it filled.
    bool tap(float qx, float qy, Rgb colour);
    /// Fills the newest undo point with the colour it had before. False when there is nothing to undo.
    bool undo();
    size_t undoDepth() const { return m_undoPoints.size(); }
    void clearUndo();
    /// Takes `fresh`'s pixels, size and lock and keeps this picture's undo records.
    void replacePixels(CanvasPicture fresh);

private:
    int _width = 0;
    int _height = 0;
    bool _locked = false;
    std::vector<uint8_t> _rgb;
    std::vector<Point> m_undoPoints;
    std::vector<Rgb> m_undoColors;
    std::vector<int32_t> _stack;
    std::vector<uint8_t> _pattern;
};
