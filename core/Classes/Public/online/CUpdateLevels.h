#pragma once

#include <functional>
#include <string>

#include "scene/ColorLayer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace ns_common {

/// The dialog that offers a level pack now or later, turns a spinner while it downloads and shows how it went. It
/// reports once, when it closes: `kUpdated` after a pack was unpacked, `kLater` when the player declined.
class CUpdateLevels : public engine::ColorLayer {
public:
    static constexpr int kUpdated = 0x1001;
    static constexpr int kLater = 0x1002;
    enum Tag { kNow = 1, kLaterButton = 2 };

    /// The target's member function hears (null, &code).
    template <class Target>
    static CUpdateLevels* create(int zOrder, engine::Node* parent, std::string game, Target* target,
                                 void (Target::*callback)(engine::Node*, int*)) {
        return create(zOrder, parent, std::move(game),
                      [target, callback](engine::Node* node, int* code) { (target->*callback)(node, code); });
    }
    static CUpdateLevels* create(int zOrder, engine::Node* parent, std::string game,
                                 std::function<void(engine::Node*, int*)> callback);
    bool init(std::string game, std::function<void(engine::Node*, int*)> callback);

    void touchEventItem(int tag);
    void update(float dt) override;
    /// The dialog takes every touch; one that ends closes it once the download has ended.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    CUpdateLevels() = default;

private:
    void initUI();
    void finish(int code);
    void settle();

    std::string m_strGameName;
    std::function<void(engine::Node*, int*)> m_pfnCallback;
    engine::Sprite* m_pBg = nullptr;
    engine::Sprite* m_pSpinner = nullptr;
    engine::Sprite* m_pResult = nullptr;
    // What the dialog offers, in the middle of the card until the spinner takes its place.
    engine::Sprite* _news = nullptr;
};

}  // namespace ns_common
