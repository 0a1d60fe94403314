/*
 * Lays out one confirmation panel for the three prop dialogs, which differ only in the name and
 * PropDialogContent they pass to initProp. The code from that content is kept in _code and
 * reported when the player presses sure. setGold writes to a label that initProp creates, so it
 * may be called only after a successful init.
 */
#include "shared/CFreePropDialog.h"

#include <algorithm>

#include "scene/Label.h"
#include "scene/Sprite.h"
#include "shared/BlocksText.h"
#include "ui/Button.h"

namespace {
constexpr engine::Color3B kGrey{200, 200, 200};
// Only shown in the price line; no coins are taken in this class, which just reports the choice.
constexpr int kPrice = 100;
}  // namespace

bool CFreePropDialog::initProp(int z, const char* name, const PropDialogContent& content) {
    if (!initDialog(z, name)) return false;
    _code = content.code;
    const engine::Size size = visible();
    auto* panel = engine::Sprite::create("main/ico_dialogBg.png");
    panel->setPosition(size.width / 2, size.height / 2);
    addChild(panel, 1);
    const engine::Size box = panel->getContentSize();

    auto* picture = engine::Sprite::create(content.picture);
    const engine::Size pic = picture->getContentSize();
    // The centre lies a full picture width plus 40 from the left, so a 100 wide picture spans 90
    // to 190. Its top edge is 70 below the panel's top.
    picture->setPosition(pic.width + 40, box.height - pic.height / 2 - 70);
    panel->addChild(picture, 1);

    auto* title = engine::Label::create(*content.name, 36);
    title->setTextColor(kGrey);
    // Starts right of the picture, so that a long name never runs under it.
    title->setAnchorPoint({0, 0.5f});
    // The second value would centre the name on box.width / 3 + 60. With a 600 wide panel and a
    // picture ending at 190, an 80 wide name starts at max(206, 220) = 220, and a 200 wide one at
    // max(206, 160) = 206.
    title->setPosition(
        std::max(picture->getPosition().x + pic.width / 2 + 16, box.width / 3 + 60 - title->getContentSize().width / 2),
        picture->getPosition().y);
    panel->addChild(title, 2);

    auto* price = engine::Label::create(formatWithNumber(Ln_PopALiveInfo, kPrice), 26);
    price->setTextColor({222, 222, 0});
    price->setPosition(box.width / 3, title->getPosition().y - title->getContentSize().height / 2 - 50);
    panel->addChild(price, 2);

    auto* info = engine::Label::create(*content.info, 32);
    info->setTextColor(kGrey);
    info->setDimensions(500, 180);
    info->setAlignment(engine::TextAlign::Center, engine::TextVAlign::Center);
    info->setPosition(box.width / 2, box.height / 2);
    panel->addChild(info, 2);

    // Reads 0 until the owner calls setGold.
    _goldLabel = engine::Label::create("0", 36);
    _goldLabel->setTextColor(kGrey);
    auto* gold = engine::Sprite::create("main/ico_gold.png");
    // The player's coins share the top row with the prop's picture and name.
    const float coinsY = picture->getPosition().y;
    gold->setPosition(box.width * 3 / 4, coinsY);
    panel->addChild(gold, 2);
    // The coins read from the coin's right edge on, however many digits they have.
    _goldLabel->setAnchorPoint({0, 0.5f});
    _goldLabel->setPosition(gold->getPosition().x + gold->getContentSize().width / 2 + 12, coinsY);
    panel->addChild(_goldLabel, 2);

    // The button's height is known only once it exists, so it is made at y 0 and then raised until
    // its lower edge is 40 above the panel's.
    if (auto* cancel = addTagButton(panel, "main/ico_cancel.png", {box.width / 4, 0}, kCancel, 2)) {
        cancel->setPosition(box.width / 4, cancel->getContentSize().height / 2 + 40);
    }
    if (auto* sure = addTagButton(panel, "main/ico_sure.png", {box.width * 3 / 4, 0}, kSure, 2)) {
        sure->setPosition(box.width * 3 / 4, sure->getContentSize().height / 2 + 40);
    }
    return true;
}

void CFreePropDialog::setGold(int coins) {
    _goldLabel->setString(std::to_string(coins));
}

void CFreePropDialog::onTag(int tag) {
    // Keeps the dialog alive through report(), whose listener may let go of it before close()
    // runs.
    engine::Handle<engine::Ref> keep(this);
    if (tag == kSure) report(_code);
    if (tag == kSure || tag == kCancel) close();
}

bool CFreePropRefresh::init(int z) {
    return initProp(
        z, "CFreePropRefresh",
        {"main/ico_reset_controller.png", &Ln_RefreshBlockName, &Ln_RefreshBlockInfo, kDialogRefreshPieces});
}

bool CFreeAddCell::init(int z, int kindOfGame) {
    // The kind is only stored for others to read; picture, texts and code are the same for each
    // kind.
    kind = kindOfGame;
    return initProp(z, "CFreeAddCell", {"main/ico_add_cell.png", &Ln_AddBlockName, &Ln_AddBlockInfo, kDialogAddCell});
}

bool CFreeDelCell::init(int z, int kindOfGame) {
    kind = kindOfGame;
    return initProp(z, "CFreeDelCell",
                    {"main/ico_del_cell.png", &Ln_DeleteBlockName, &Ln_DeleteBlockInfo, kDialogDeleteCell});
}
