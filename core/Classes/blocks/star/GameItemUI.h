#pragma once

#include <functional>
#include <string>

#include "scene/ColorLayer.h"

struct GAME_ITEM;
namespace engine::ui {
class Button;
class ImageView;
class Text;
class Widget;
}  // namespace engine::ui

extern const char* gp_item_shiyong;
extern const char* gp_item_quxiao;

/// The modal offer of one star-game item: its name, description, footnote, picture and price beside the player's
/// gold. Confirming runs the game's callback, which checks and takes the gold; the dialog charges nothing itself.
class GameItemUI : public engine::ColorLayer {
public:
    static GameItemUI* create() { return engine::make<GameItemUI>(); }
    /// A new dialog, hidden, added to `parent` at z-order 100.
    static GameItemUI* getInstance(engine::Node* parent);
    bool init() override;

    void showGameItem(const GAME_ITEM& item, const char* price, std::function<void()> onConfirm);
    void showGameItem2(const char* name, const char* info, const char* memo, const char* icon, const char* price,
                       std::function<void()> onConfirm);
    void hiddenUI() { setVisible(false); }

    void okCallBack();
    void cancelCallback();
    void goldCallback();

private:
    void initUI();

    engine::ui::Widget* layout = nullptr;
    engine::ui::Text* titleText = nullptr;
    engine::ui::Text* infoText = nullptr;
    engine::ui::Text* memoText = nullptr;
    engine::ui::Text* goldText = nullptr;
    engine::ui::Text* priceText = nullptr;
    engine::ui::ImageView* itemImage = nullptr;
    engine::ui::Button* okButton = nullptr;
    engine::ui::Button* cancelButton = nullptr;
    std::function<void()> onConfirm;
};
