#pragma once

#include "scene/Sprite.h"

/// One cell of the pill game as drawn: a virus (kind 0), a pill half (kind 1) or a single pill cell (kind 2), in red
/// (0), green (1) or blue (2); part 1 is a left half, 2 a right half, 0 a cell on its own. It knows its board cell and
/// whether a line search marked it for removal.
class CPillRes : public engine::Sprite {
public:
    static CPillRes* create(int kind, int colour, int part) { return engine::make<CPillRes>(kind, colour, part); }
    /// The same kind, colour and part at the same board cell.
    CPillRes* clone() const;

    using engine::Sprite::init;
    virtual bool init(int kind, int colour, int part);
    /// Recolours a virus.
    void SetColor(int colour);
    /// A pill half whose partner went shows the single picture of its colour.
    void ModifyToSingleIcon();
    /// Runs the virus's two-frame wriggle of this colour, 0.3 s a frame, for ever; the animation is cached as
    /// "VirusAni_<colour>".
    void PlayAni(int colour);

    static const char* pictureOf(int kind, int colour, int part);

    int kind() const { return _kind; }
    int colour() const { return _colour; }
    int part() const { return _part; }
    int row() const { return _row; }
    int col() const { return _col; }
    void setCell(int row, int col) {
        _row = row;
        _col = col;
    }
    int removeMark() const { return _remove; }
    void setRemoveMark(int mark) { _remove = mark; }

private:
    int _kind = 0;
    int _colour = 0;
    int _row = 0;
    int _col = 0;
    int _remove = 0;
    int _part = 0;
};
