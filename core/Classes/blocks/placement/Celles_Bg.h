#pragma once

#include "base/Ref.h"

namespace engine {
class Sprite;
}

/// A cell of the placement board on screen: its picture (a child of the board picture), the row and column it stands
/// at (row 0 at the bottom) and the colour its picture shows, 0 for empty and 1 to 5 for the colours of the pieces.
/// The board's own colours are the rules'; while a line is swept the picture may still show the colour it had.
class Celles_Bg : public engine::Ref {
public:
    static Celles_Bg* create(engine::Sprite* sprite, int row, int col, int colour) {
        return engine::make<Celles_Bg>(sprite, row, col, colour);
    }
    bool init(engine::Sprite* picture, int r, int c, int shown);
    ~Celles_Bg() override;

    /// Shows `shown` on the picture.
    void show(int shown);

    engine::Sprite* sprite = nullptr;
    int row = 0;
    int col = 0;
    int colour = 0;
};
