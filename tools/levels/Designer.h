#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "LevelFile.h"
#include "Proof.h"

namespace levels {

/// One of the seven level sets: the database it becomes and its game.
struct LevelSet {
    std::string_view file;  // the database's file name
    Game game;
    int levels;
};

/// The seven sets, in the order the level-select screen's packs list them.
const std::vector<LevelSet>& LevelSets();
const LevelSet* LevelSetNamed(std::string_view file);

/// Designs a set afresh: each level is drawn at its place on the set's curve of difficulty and kept only once the
/// solver has proved it; a level that does not come out is drawn again, gentler. Same seed, same set.
std::optional<LevelFile> DesignSet(const LevelSet& set, unsigned seed, std::string& error);

}  // namespace levels
