// Joins the circle-shooter games to the launch and the home screen.
#include "CSelectHurdleScene.h"
#include "CSelectMsgLayer.h"
#include "GameEntries.h"
#include "LevelDatabase.h"
#include "ShooterNames.h"

namespace {

void cacheAnimations() {
    LoadAnimation("Animation", "Star", 4, g_pSuccessAnimationName, 0.1f);
    LoadAnimation("AnimationHit", "Hit", 4, g_pHitAnimationName, 0.1f);
}

// The constant exists so that its initializer runs during static initialization, filling the table
// without anyone calling into this file.
const bool kJoined = [] {
    auto& entries = ns_common::gameEntries();
    entries.openLevelDatabases = OpenLevelDatabases;
    entries.cacheAnimations = cacheAnimations;
    entries.createVariantChooser = []() -> engine::Node* { return CSelectMsgLayer::create(); };
    return true;
}();

}  // namespace

// Does the same two steps directly, without going through the entries table.
void AA_Init() {
    OpenLevelDatabases();
    cacheAnimations();
}
