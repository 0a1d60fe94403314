#pragma once

#include "shared/IntBlockFile.h"

/// The block games' settings in "BlocksConfig.dat": the falling games' control layout, the shared sound switch, the
/// stacking game's landing preview and its best score. Engine thread.
class BlocksConfig {
public:
    static BlocksConfig& instance();
    virtual ~BlocksConfig() = default;

    /// Control buttons of the falling games: 0 left, 1 right, 2 split.
    int getPlayMode() const { return _block.get(playMode); }
    void setPlayMode(int mode) { _block.set(playMode, mode); }
    /// 1 on, 0 off.
    int getSoundState() const { return _block.get(soundState); }
    void setSoundState(int state) { _block.set(soundState, state); }
    int getForecast() const { return _block.get(forecast); }
    void setForecast(int on) { _block.set(forecast, on); }
    int getBestScore() const { return _block.get(bestScore); }
    void setBestScore(int score) { _block.set(bestScore, score); }
    void destroy() {}

private:
    /// The block's integers, in file order.
    enum Field { playMode, soundState, forecast, bestScore };
    BlocksConfig() : _block("BlocksConfig.dat", {2, 1, 1, 0}) {}
    IntBlockFile _block;
};
