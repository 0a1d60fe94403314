#pragma once

#include <string>

#include "cards/CardLayer.h"

namespace engine {
class Label;
class RenderTexture;
class Sprite;
namespace ui {
class Button;
class Layout;
}  // namespace ui
}  // namespace engine
class MyTextFieldTTFWithCursor;

/// The upload's progress: 0 idle, 1 running, 2 finished. Engine thread only.
extern int g_uploadState;

/// The upload card: the picture with a title and a name box. Yes writes the picture with the name on it as
/// upload_<type>_<number>.jpg and the bare picture into the first free works slot. Nothing is sent anywhere.
class MakePic2 : public CardLayer {
public:
    enum Tag { kNo = 1, kYes = 2 };
    static MakePic2* create(int type, int number) { return engine::make<MakePic2>(type, number); }
    virtual bool init(int type, int number);
    ~MakePic2() override;

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onKeyReleased(int key) override;
    void touchEventItem(int tag);
    void AddTextAndSave(const std::string& text, const std::string& file);
    void SaveCallBack(const std::string& path);
    static void UploadThrd(std::string path);
    /// Draws the card into make_<type>_<number>.jpg in the writable folder and copies it into the gallery.
    void ScreenShotSave();
    void savePictureDone(bool saved, const std::string& path);
    engine::Sprite* getProcessSprite() const { return m_spinner; }
    void setProcessSprite(engine::Sprite* sprite) { m_spinner = sprite; }

    // Read by tests and the driver.
    MyTextFieldTTFWithCursor* nameField() const { return m_nameField; }
    engine::Label* titleLabel() const { return m_title; }
    engine::ui::Layout* nameBox() const { return m_nameBox; }
    bool savedToWorks() const { return m_saved; }

    MakePic2() : CardLayer({"ServPicSaveDir/", 718}) {}

private:
    void initUI() override;

    engine::ui::Layout* m_nameBox = nullptr;
    MyTextFieldTTFWithCursor* m_nameField = nullptr;
    bool m_nameHit = false;
    engine::Sprite* m_spinner = nullptr;
    bool m_started = false;
    bool m_saved = false;
    bool m_failed = false;
    engine::Label* m_title = nullptr;
    engine::ui::Button* m_yes = nullptr;
};

/// The upload card's scene.
class MakePicturesScene2 : public CardScene<MakePicturesScene2, MakePic2> {};
