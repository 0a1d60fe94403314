#pragma once

#include <functional>

#include "BaseScene.h"
#include "promotion/CMoreExcitingScene.h"

/// The block games' recommended apps: the shell's page with the rows laid out round the middle of the screen.
class CBlocksMoreExcitingLayer : public CMoreExcitingLayer {
public:
    static CBlocksMoreExcitingLayer* create(std::function<void()> onBack = nullptr) {
        return engine::make<CBlocksMoreExcitingLayer>(0, std::move(onBack), MoreExcitingStyle::Blocks);
    }
    CBlocksMoreExcitingLayer() = default;
};

class CBlocksMoreExcitingScene : public CBaseScene {
public:
    static CBlocksMoreExcitingScene* create(std::function<void()> onBack = nullptr) {
        return engine::make<CBlocksMoreExcitingScene>(std::move(onBack));
    }
    bool init() override { return init(nullptr); }
    virtual bool init(std::function<void()> onBack);
    void EnterBackGround() override {}
    void EnterForeGround() override {}
    void onKeyReleased(int, engine::KeyListener*) override {}

    CBlocksMoreExcitingScene() = default;
};
