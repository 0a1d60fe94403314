// The colouring book's share card, upload card and themed chooser with its dialogs, for the driver's `open`.
#include "cards/MakePic.h"
#include "cards/MakePic2.h"
#include "cards/MakeShare.h"
#include "chooser/ChoosePic.h"
#include "chooser/ChooserDialogs.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "screens/ScreenRegistry.h"

namespace drive {
namespace {

const ScreenRegistration kShareCard("MakePicturesScene", [] { return showScene(MakePicturesScene::create(4, 39)); });
const ScreenRegistration kUploadCard("MakePicturesScene2", [] { return showScene(MakePicturesScene2::create(4, 39)); });
const ScreenRegistration kShareLayer("MakeShare", [] {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    MakeShare* layer = MakeShare::create(10, 4, 39);
    if (!scene || !layer) return false;
    layer->setName("makeShare");
    scene->addChild(layer);
    return true;
});

// The chooser's dialogs stand over the chooser they open from: the running one, or a fresh one when another screen
// runs. Returns the chooser's layer, or null.
ChoosePic* overChooser(engine::Node* dialog, int z) {
    if (!dialog) return nullptr;
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || !scene->getChildByName("choosePic")) {
        scene = ChooseScene::create(false);
        if (!showScene(scene)) return nullptr;
    }
    scene->addChild(dialog, z);
    return dynamic_cast<ChoosePic*>(scene->getChildByName("choosePic"));
}

const ScreenRegistration kChooser("ChooseScene", [] { return showScene(ChooseScene::create(false)); });
const ScreenRegistration kRemove("RemoveLayer", [] {
    // Confirming asks the chooser to delete the first work of picture 39.
    RemoveLayer* confirm = RemoveLayer::create(10, 2039);
    ChoosePic* chooser = overChooser(confirm, 10);
    if (!chooser) return false;
    confirm->setCallbackFunc([chooser](engine::Node* sender, int value) { chooser->layerCallBack(sender, value); });
    return true;
});
const ScreenRegistration kExplain("ExplainLayer", [] { return overChooser(ExplainLayer::create(10), 10) != nullptr; });

}  // namespace
}  // namespace drive
