#pragma once

#include <vector>

#include "shared/IntBlockFile.h"

/// How often the placement game's add-a-cell and delete-a-cell props were used in the current game, in
/// "PropConfig.dat" beside 14 reserved integers that are written back as read. Engine thread.
class PropConfig {
public:
    static PropConfig& instance();
    virtual ~PropConfig() = default;

    int getAddCell() const { return _block.get(addCell); }
    void setAddCell(int uses) { _block.set(addCell, uses); }
    int getDelCell() const { return _block.get(delCell); }
    void setDelCell(int uses) { _block.set(delCell, uses); }
    void destroy() {}

private:
    /// The first two of the block's integers; the other 14 are reserved.
    enum Field { addCell, delCell };
    static constexpr size_t kIntegers = 16;
    PropConfig() : _block("PropConfig.dat", std::vector<int>(kIntegers, 0)) {}
    IntBlockFile _block;
};
