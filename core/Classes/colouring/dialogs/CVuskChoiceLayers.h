#pragma once

#include <functional>

#include "dialogs/VuskDialogLayer.h"

namespace engine {
class Sprite;
}

inline constexpr const char* VUSK_UPDATECHOICELAYER_NAME = "UpdateChoice";
inline constexpr const char* VUSK_FINISHDRAWLAYER_NAME = "FinishDrawLayer";

/// What the three choice dialogs share: the white wash, a frame in the middle of the screen holding the dialog's
/// buttons, and one name.
class VuskChoiceLayer : public VuskDialogLayer {
public:
    engine::Sprite* getSpriteBox() const { return m_box; }
    void setSpriteBox(engine::Sprite* box) { m_box = box; }

protected:
    /// The wash, then `build` puts the frame and what it holds on it; the dialog then takes the screen's touches.
    bool initChoice(const std::function<void()>& build);

    engine::Sprite* m_box = nullptr;
};

/// A yes or no about updating the picture lists: reports 0 or 1, then closes.
class CVuskUpdateChoiceLayer : public VuskChoiceLayer {
public:
    static CVuskUpdateChoiceLayer* create(std::function<void(int)> cb) {
        return engine::make<CVuskUpdateChoiceLayer>(std::move(cb));
    }
    bool init(std::function<void(int)> cb);
    void TouchEventBtn(int tag);

    CVuskUpdateChoiceLayer() = default;

private:
    /// The frame with its description, in the middle of the screen.
    void CreateFrameBox();
    /// Yes and no along the frame's foot.
    void CreateItemBtn();

    std::function<void(int)> m_callback;
};

/// A yes or no about uploading a work: yes reports 13, no reports nothing; both close it.
class CVuskUpLoadChoiceLayer : public VuskChoiceLayer {
public:
    using Callback = std::function<void(engine::Node*, int)>;
    static CVuskUpLoadChoiceLayer* create(Callback cb) { return engine::make<CVuskUpLoadChoiceLayer>(std::move(cb)); }
    bool init(Callback cb);
    void TouchEventBtn(int tag);

    CVuskUpLoadChoiceLayer() = default;

private:
    void CreateFrameBox();
    void CreateItemBtn();

    Callback m_callback;
};

/// Five buttons offered when a drawing is finished. What each should report is not settled, so a press reports
/// nothing and the dialog stays.
class CVuskFinishDrawLayer : public VuskChoiceLayer {
public:
    using Callback = std::function<void(engine::Node*, int)>;
    static CVuskFinishDrawLayer* create(Callback cb) { return engine::make<CVuskFinishDrawLayer>(std::move(cb)); }
    bool init(Callback cb);
    void TouchEventBtn(int tag);

    CVuskFinishDrawLayer() = default;

private:
    /// The frame alone, with no description.
    void CreateFrameBox();
    /// The finish dialog has no title; its five buttons stand in one column.
    void CreateTitle();
    void CreateItemBtn();

    Callback m_callback;
};
