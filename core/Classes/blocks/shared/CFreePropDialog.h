#pragma once

#include "shared/BlockDialog.h"

namespace engine {
class Label;
}

/// What one prop confirmation shows and reports.
struct PropDialogContent {
    const char* picture;
    const char* const* name;
    const char* const* info;
    int code;
};

/// A prop confirmation: the prop's picture, name, price and description, the player's coins, cancel and sure.
class CFreePropDialog : public BlockDialog {
public:
    void setGold(int coins);
    enum Tag { kSure = 1, kCancel = 2 };

protected:
    bool initProp(int z, const char* name, const PropDialogContent& content);

private:
    void onTag(int tag) override;
    engine::Label* _goldLabel = nullptr;
    int _code = 0;
};

/// New pieces for 100 coins; reports 2.
class CFreePropRefresh : public CFreePropDialog {
public:
    static CFreePropRefresh* create(int z) { return engine::make<CFreePropRefresh>(z); }
    bool init(int z);
};

/// One more filled cell; reports 3. `kind` is 0 for the placement game and 1 for the hexagon game.
class CFreeAddCell : public CFreePropDialog {
public:
    static CFreeAddCell* create(int z, int kind) { return engine::make<CFreeAddCell>(z, kind); }
    bool init(int z, int kind);
    int kind = 0;
};

/// One filled cell emptied; reports 4.
class CFreeDelCell : public CFreePropDialog {
public:
    static CFreeDelCell* create(int z, int kind) { return engine::make<CFreeDelCell>(z, kind); }
    bool init(int z, int kind);
    int kind = 0;
};
