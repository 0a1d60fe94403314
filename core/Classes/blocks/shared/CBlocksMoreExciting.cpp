#include "shared/CBlocksMoreExciting.h"

bool CBlocksMoreExcitingScene::init(std::function<void()> onBack) {
    if (!CBaseScene::init()) return false;
    CBlocksMoreExcitingLayer* layer = CBlocksMoreExcitingLayer::create(std::move(onBack));
    if (!layer) return false;
    addChild(layer);
    return true;
}
