#pragma once

#include <string>

#include "scene/Sprite.h"

namespace ns_common {

/// A coin picture of the coin games: its place in the game (cell or kind), its value and its reel.
class CoinSprite : public engine::Sprite {
public:
    /// Null when the picture cannot be loaded.
    static CoinSprite* create(const std::string& picture) { return engine::make<CoinSprite>(picture); }
    bool init(const std::string& picture) override { return engine::Sprite::init(picture) && hasTexture(); }

    int getIndex() const { return m_nIndex; }
    void setIndex(int index) { m_nIndex = index; }
    int getCoin() const { return m_nCoin; }
    void setCoin(int coin) { m_nCoin = coin; }
    int getGroup() const { return m_nGroup; }
    void setGroup(int group) { m_nGroup = group; }

    CoinSprite() = default;

private:
    int m_nIndex = 0;
    int m_nCoin = 0;
    int m_nGroup = 0;
};

}  // namespace ns_common
