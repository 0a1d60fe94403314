// The colouring book's share card and upload card, on the first player's picture, for the driver's `open`.
#include "cards/MakePic.h"
#include "cards/MakePic2.h"
#include "cards/MakeShare.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "screens/ScreenRegistry.h"

namespace drive {
namespace {

bool replaceWith(engine::Scene* scene) {
    if (!scene) return false;
    engine::Director::instance().replaceScene(scene);
    return true;
}

const ScreenRegistration kShareCard("MakePicturesScene", [] { return replaceWith(MakePicturesScene::create(4, 39)); });
const ScreenRegistration kUploadCard("MakePicturesScene2",
                                     [] { return replaceWith(MakePicturesScene2::create(4, 39)); });
const ScreenRegistration kShareLayer("MakeShare", [] {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    MakeShare* layer = MakeShare::create(10, 4, 39);
    if (!scene || !layer) return false;
    layer->setName("makeShare");
    scene->addChild(layer);
    return true;
});

}  // namespace
}  // namespace drive
