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

bool overRunning(engine::Node* dialog, int z) {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || !dialog) return false;
    scene->addChild(dialog, z);
    return true;
}

const ScreenRegistration kChooser("ChooseScene", [] { return showScene(ChooseScene::create(false)); });
const ScreenRegistration kRemove("RemoveLayer", [] {
    // Confirming asks the chooser, when it is running, to delete the first work of picture 39.
    RemoveLayer* confirm = RemoveLayer::create(10, 2039);
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (confirm && scene) {
        if (auto* chooser = dynamic_cast<ChoosePic*>(scene->getChildByName("choosePic")))
            confirm->setCallbackFunc(
                [chooser](engine::Node* sender, int value) { chooser->layerCallBack(sender, value); });
    }
    return overRunning(confirm, 10);
});
const ScreenRegistration kExplain("ExplainLayer", [] { return overRunning(ExplainLayer::create(10), 10); });

}  // namespace
}  // namespace drive
