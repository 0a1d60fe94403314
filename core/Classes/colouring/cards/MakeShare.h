#pragma once

#include "scene/ColorLayer.h"

/// The layer over a saved share card: the card is in the gallery; go on colouring or share it to a platform.
class MakeShare : public engine::ColorLayer {
public:
    enum Tag { kBack = 1, kGoOn = 3, kQQ = 4, kWeChat = 5, kMoments = 6, kQQZone = 7, kWeibo = 8 };
    static MakeShare* create(int zOrder, int type, int number) { return engine::make<MakeShare>(zOrder, type, number); }
    virtual bool init(int zOrder, int type, int number);
    void touchEventItem(int tag);
    /// The share kit's platform number of a platform button, or 0.
    static int platformOf(int tag);

    MakeShare() = default;

private:
    void initUI();

    int m_type = 0;
    int m_number = 0;
};
