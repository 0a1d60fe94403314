// The colouring book's scenes and dialogs, with sample arguments, for the driver's `open`.
#include <string>
#include <utility>
#include <vector>

#include "canvas/DrawPicScene.h"
#include "dialogs/CTipMsgboxLayer.h"
#include "dialogs/CVuskChoiceLayers.h"
#include "dialogs/CVuskSettingLayer.h"
#include "dialogs/CleanLayer.h"
#include "dialogs/ExampleLayer.h"
#include "dialogs/PellisReputationLayer.h"
#include "dialogs/SaveNote.h"
#include "dialogs/SaveShare.h"
#include "hub/CCategoryScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "screens/ScreenRegistry.h"
#include "storage/Files.h"

namespace drive {
namespace {

// A dialog of the canvas goes above a canvas on the first player's picture.
// The dialog over the screen that is running (the home screen, when opened from it).
bool overRunningScene(engine::Node* dialog, int z = 10) {
    if (!dialog) return false;
    auto& director = engine::Director::instance();
    engine::Scene* scene = director.getRunningScene();
    if (!scene) return false;
    scene->addChild(dialog, z);
    return true;
}

// The dialog over the canvas it opens from in play, the sample picture in colour: the canvas is made first, then
// the dialog, whatever screen ran before.
template <typename Make>
bool overCanvas(Make make, int z = 10) {
    engine::Scene* canvas = DrawPicScene::create(4, 39, 1, 1);
    if (!canvas) return false;
    engine::Node* dialog = make();
    if (!dialog) return false;
    showScene(canvas);
    canvas->addChild(dialog, z);
    return true;
}

const ScreenRegistration kHub("CCategoryScene", [] { return showScene(CCategoryScene::create(0, 1, false)); });
const ScreenRegistration kHubGuide("CCateGuideLayer", [] { return showScene(CCategoryScene::create(0, 0, false)); });
const ScreenRegistration kCanvas("DrawPicScene", [] { return showScene(DrawPicScene::create(4, 39, 1, 1)); });
const ScreenRegistration kTutorial("CDrawGuideLayer", [] { return showScene(DrawPicScene::create(4, 39, 0, 0)); });
const ScreenRegistration kSaveShare("SaveShare", [] { return overCanvas([] { return SaveShare::create(2); }); });
// Takes away, with the staged slot chooser, the sample works written for it, so that `--data` may name a real profile.
class SampleWorksKeeper : public engine::Node {
public:
    bool init(std::vector<std::string> written) {
        if (!engine::Node::init()) return false;
        m_written = std::move(written);
        return true;
    }
    ~SampleWorksKeeper() override {
        for (const std::string& path : m_written) engine::Files::removeFile(path);
    }

private:
    std::vector<std::string> m_written;
};

// The slot chooser opens only when both works slots of the picture are full: a slot still empty gets a sample work
// (the coloured example, the line art) for as long as the chooser stands, so that the page shows what a player who
// saved twice sees.
const ScreenRegistration kSaveNote("SaveNote", [] {
    std::string name = "4_39";
    const std::string folder = engine::Files::instance().writableFolder();
    const std::pair<const char*, const char*> samples[] = {{"_2.png", "eg_picture/4_39_11.png"},
                                                           {"_3.png", "picture/4_39_0.png"}};
    std::vector<std::string> written;
    for (const auto& [slot, sample] : samples) {
        const std::string target = folder + name + slot;
        if (engine::Files::isFile(target)) continue;
        auto bytes = engine::Files::instance().read(sample);
        if (bytes && engine::Files::replaceFile(target, bytes->data(), bytes->size())) written.push_back(target);
    }
    auto* keeper = engine::make<SampleWorksKeeper>(std::move(written));
    return overCanvas([&]() -> engine::Node* {
        SaveNote* note = SaveNote::create(12, name, 4, 1);
        if (note) note->addChild(keeper);  // else the keeper, never added, takes the samples away at once
        return note;
    });
});
const ScreenRegistration kExample("ExampleLayer",
                                  [] { return overCanvas([] { return ExampleLayer::create(2, 4, 39); }, 9999); });
const ScreenRegistration kTip("CTipMsgboxLayer", [] {
    return overCanvas([] {
        return CTipMsgboxLayer::create("Tip/bg.png", "Tip/title.png", "Tip/clean_color/content.png",
                                       "Tip/clean_color/ok.png", "Tip/clean_color/cancel.png", nullptr);
    });
});
const ScreenRegistration kSettings("CVuskSettingLayer",
                                   [] { return overRunningScene(CVuskSettingLayer::create([](int) {})); });
const ScreenRegistration kRating("PellisReputationLayer",
                                 [] { return overRunningScene(PellisReputationLayer::create()); });

const ScreenRegistration kUpdateChoice("CVuskUpdateChoiceLayer",
                                       [] { return overRunningScene(CVuskUpdateChoiceLayer::create([](int) {})); });
const ScreenRegistration kUploadChoice("CVuskUpLoadChoiceLayer", [] {
    return overRunningScene(CVuskUpLoadChoiceLayer::create([](engine::Node*, int) {}));
});
const ScreenRegistration kFinishDraw("CVuskFinishDrawLayer", [] {
    return overRunningScene(CVuskFinishDrawLayer::create([](engine::Node*, int) {}));
});
const ScreenRegistration kClean("CleanLayer", [] { return overCanvas([] { return CleanLayer::create(2); }); });

}  // namespace
}  // namespace drive
