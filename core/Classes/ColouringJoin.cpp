// The colouring book joins the launch and the home screen when the library loads.
#include "ColouringJoin.h"

#include "CStartScene.h"
#include "GameEntries.h"

namespace {

const bool kJoined = [] {
    colouring::setHomeScene([]() -> engine::Scene* { return CStartScene::create(); });
    colouring::joinEntries(ns_common::gameEntries());
    return true;
}();

}  // namespace
