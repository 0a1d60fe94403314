#pragma once

#include "catalogue/CatalogueRecords.h"
#include "pictures/PictureFiles.h"
#include "ui/Layout.h"

/// A cell of a hub list: a layout that carries its picture (and, for a work, its slot).
class CLayoutWithData : public engine::ui::Layout {
public:
    static CLayoutWithData* create() { return engine::make<CLayoutWithData>(); }
    _vusk_pic_info info;
    int slot = 0;
    IMAGES_INFO remote;

    CLayoutWithData() = default;
};
