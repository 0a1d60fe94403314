// Joins the circle-shooter games to the launch and the home screen.
#include "GameEntries.h"
#include "LevelDatabase.h"

namespace {

const bool kJoined = [] {
    ns_common::gameEntries().openLevelDatabases = OpenLevelDatabases;
    return true;
}();

}  // namespace
