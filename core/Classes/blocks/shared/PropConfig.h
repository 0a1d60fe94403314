#pragma once

#include <vector>

#include "shared/IntBlockFile.h"

/// How often the placement game's add-a-cell and delete-a-cell props were used in the current game, in
/// "PropConfig.dat" beside 14 reserved integers that are written back as read. Engine thread.
class PropConfig {
public:
    static PropConfig& instance();
    virtual ~PropConfig() = default;

    int getAddCell() const { return _block.get(kAddCell); }
    void setAddCell(int uses) { _block.set(kAddCell, uses); }
    int getDelCell() const { return _block.get(kDelCell); }
    void setDelCell(int uses) { _block.set(kDelCell, uses); }
    void destroy() {}

private:
    enum Field { kAddCell, kDelCell };
    static constexpr size_t kIntegers = 16;
    PropConfig() : _block("PropConfig.dat", std::vector<int>(kIntegers, 0)) {}
    IntBlockFile _block;
};
