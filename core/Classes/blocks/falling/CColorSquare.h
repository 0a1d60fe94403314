#pragma once

#include "scene/Sprite.h"

/// The size every block of the colour-blocks game is drawn at; cells stand 2 apart.
inline const engine::Size g_SizeColorSquare{74, 74};

/// A block of the colour-blocks game as drawn: its colour (0 to 5, pictures "cell/1.png" to "cell/6.png"), its
/// property (what it clears when removed), the cell it was last put in and its removal mark. It is always shown
/// 74 design units wide.
class CColorSquare : public engine::Sprite {
public:
    static CColorSquare* create(int colour, int property) { return engine::make<CColorSquare>(colour, property); }
    /// A random colour 0 to 5 and a random property from {0, 1, 2, 3}.
    static CColorSquare* create();
    CColorSquare* clone() const { return create(_colour, _property); }

    using engine::Sprite::init;
    virtual bool init(int colour, int property);
    virtual void SetColorAndPropertyByRand();
    virtual void SetColorAndProperty(int colour, int property);
    /// Shows the colour's picture, scaled so that the block is 74 wide.
    void SetIconByColorAndProperty(int colour, int property);
    void SetProperty(int property);

    int colour() const { return _colour; }
    int property() const { return _property; }
    int row() const { return _row; }
    int col() const { return _col; }
    void setCell(int row, int col) {
        _row = row;
        _col = col;
    }
    int removalMark() const { return _mark; }
    void setRemovalMark(int mark) { _mark = mark; }

private:
    int _colour = 0;
    int _property = 0;
    int _row = -1;
    int _col = -1;
    int _mark = 0;
};
