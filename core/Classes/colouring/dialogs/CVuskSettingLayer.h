#pragma once

#include <functional>

#include "dialogs/VuskDialogLayer.h"

namespace engine::ui {
class ImageView;
}

/// The colouring book's settings: the click-sound switch, help (the hub with its guide) and home.
class CVuskSettingLayer : public VuskDialogLayer {
public:
    static constexpr int kHelp = 0;
    static constexpr int kHome = 1;

    static CVuskSettingLayer* create(std::function<void(int)> cb) {
        return engine::make<CVuskSettingLayer>(std::move(cb));
    }
    bool init(std::function<void(int)> cb);
    engine::ui::ImageView* getImgBg() const { return m_imgBg; }
    void setImgBg(engine::ui::ImageView* bg) { m_imgBg = bg; }

    CVuskSettingLayer() = default;

private:
    /// The card, its title, help and home along its foot, and the sound icon with its switch.
    void CreateBgSprite();
    void CreateTitle();
    void CreateItemBtn();
    void CreateAudio();
    void TouchEventItem(int tag);
    void TouchEventAudio(engine::ui::ImageView* sender);

    engine::ui::ImageView* m_imgBg = nullptr;
    std::function<void(int)> m_callback;
};
