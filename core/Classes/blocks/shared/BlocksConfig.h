#pragma once

#include "shared/IntBlockFile.h"

/// The block games' settings in "BlocksConfig.dat": the falling games' control layout, the shared sound switch, the
/// stacking game's landing preview and its best score. Engine thread.
class BlocksConfig {
public:
    static BlocksConfig& instance();
    virtual ~BlocksConfig() = default;

    /// Control buttons of the falling games: 0 left, 1 right, 2 split.
    int getPlayMode() const { return _block.get(kPlayMode); }
    void setPlayMode(int mode) { _block.set(kPlayMode, mode); }
    /// 1 on, 0 off.
    int getSoundState() const { return _block.get(kSoundState); }
    void setSoundState(int state) { _block.set(kSoundState, state); }
    int getForecast() const { return _block.get(kForecast); }
    void setForecast(int on) { _block.set(kForecast, on); }
    int getBestScore() const { return _block.get(kBestScore); }
    void setBestScore(int score) { _block.set(kBestScore, score); }
    void destroy() {}

private:
    enum Field { kPlayMode, kSoundState, kForecast, kBestScore };
    BlocksConfig() : _block("BlocksConfig.dat", {2, 1, 1, 0}) {}
    IntBlockFile _block;
};
