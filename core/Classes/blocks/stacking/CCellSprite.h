#pragma once

#include <string>

#include "scene/Sprite.h"

/// A place in a piece's 4 by 4 grid: column x, row y from the lower-left corner.
struct POINT {
    int x = 0;
    int y = 0;
};

/// One cell of the stacking game drawn on screen (of the falling or next piece, the landing preview or the board),
/// knowing its place in its piece's grid.
class CCellSprite : public engine::Sprite {
public:
    /// Null when the picture cannot be loaded.
    static CCellSprite* create(const std::string& file) { return engine::make<CCellSprite>(file); }
    const POINT& getPos() const { return _pos; }
    void setPos(const POINT& pos) { _pos = pos; }

private:
    POINT _pos;
};
