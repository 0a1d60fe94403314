#pragma once

#include <string>

#include "scene/ColorLayer.h"

namespace engine {
class Sprite;
}

/// Both works slots are taken: the player picks the one to overwrite, then confirms.
class SaveNote : public engine::ColorLayer {
public:
    static SaveNote* create(int zOrder, const std::string& name, int type, int variant) {
        return engine::make<SaveNote>(zOrder, name, type, variant);
    }
    bool init(int zOrder, const std::string& name, int type, int variant);
    /// Copies the picture as last saved into the chosen slot and dates it. False when nothing was written.
    bool coverPicture();
    /// A slot's picture was tapped: that slot is the one to overwrite, once confirmed.
    void selectedEvent(int slot);
    /// The success picture has faded in: the dialog closes.
    void actionCallBack();

    SaveNote() = default;

private:
    void initUI();
    void initFrame();
    void touchEventItem(int tag);

    engine::Sprite* m_bg = nullptr;
    std::string m_name;
    std::string m_target;
    int m_type = 0;
    int m_variant = 0;
    /// The overwrite is done and the success picture fades in: the slots take no more taps.
    bool m_closing = false;
};
