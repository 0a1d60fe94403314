#pragma once

/// The picture open on the canvas, for the screens around it. Engine thread only.
extern int g_iType;
/// The number its reference picture goes by: the id above 9999, else the id modulo 1000.
extern int g_iNumber;

/// The picture last saved into the works or left.
struct SaveNoteRecord {
    unsigned char flag = 0;
    int type = 0;
    int number = 0;
};
extern SaveNoteRecord saveNote;

inline int ReferenceNumber(int id) {
    return id > 9999 ? id : id % 1000;
}
