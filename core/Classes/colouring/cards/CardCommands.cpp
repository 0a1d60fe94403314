/*
 * Runs the canvas's two card commands. The upload command changes the scene at once. The author
 * command first lays an input box over the canvas; its answer returns through the canvas, which
 * stores the name and then opens the share card.
 */
#include "cards/CardCommands.h"

#include "ColouringSupport.h"
#include "canvas/DrawPic.h"
#include "cards/MakePic.h"
#include "cards/MakePic2.h"
#include "dialogs/CInputBoxLayerColor.h"
#include "dialogs/CTextFieldNewTTF.h"
#include "glue/PubGlue.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "storage/KeyValueStore.h"
#include "ui/Layout.h"

// The canvas's answer to the author-name box lives with the card it opens.
void DrawPic::MakeShareNameCb(const std::string& text, const std::string&) {
    // Stored before the scene is created, because the card reads the author's name from this store
    // while it builds itself.
    engine::KeyValueStore::instance().setString(TAG_AUTHOR_NAME, text);
    engine::Director::instance().replaceScene(MakePicturesScene::create(m_work.type(), m_work.id()));
}

void runCardCommand(DrawPic* canvas, int code) {
    if (!canvas) return;
    int type = canvas->work().type(), id = canvas->work().id();
    if (code == DrawPic::UploadCard) {
        engine::Director::instance().replaceScene(MakePicturesScene2::create(type, id));
        return;
    }
    if (code != DrawPic::AuthorAndShareCard || !canvas->getParent()) return;
    std::string name = engine::KeyValueStore::instance().getString(TAG_AUTHOR_NAME);
    ns_common::CInputBoxResource resource{"Tip/bg.png", "Tip/Input/title.png", "Tip/Input/kuang.png",
                                          "Tip/Input/ok.png", "Tip/Input/cancel.png"};
    // The box calls back later with a plain canvas pointer, so the callback is tied to the
    // canvas's lifetime.
    auto* box = ns_common::CInputBoxLayerColor::create(
        resource, "input", 2, engine::whileAlive(canvas, [canvas](const std::string& text, const std::string& name) {
            canvas->MakeShareNameCb(text, name);
        }));
    if (!box) return;
    if (engine::Sprite* title = box->getSpriteTitle()) title->setPositionY(title->getPosition().y + 30);
    if (engine::ui::Layout* input = box->getLayoutInput()) input->setPositionY(input->getPosition().y + 40);
    if (ns_common::CTextFieldNewTTF* field = box->getTextFieldTTF()) {
        int language = ns_common::languageCode();
        // Languages 1 and 3 get a limit of 18, as on the card's own author field, and the others
        // 10.
        field->setMaxStringLength(language == 1 || language == 3 ? 18 : 10);
        field->setString(name);
    }
    canvas->getParent()->addChild(box, 2);
}
