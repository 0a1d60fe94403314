// The star game's named records: the read dialog offered at start, and the save dialog with its share strip.
#include <memory>

#include "BaseHelper.h"
#include "ConvertToString.h"
#include "PubText.h"
#include "PubTime.h"
#include "actions/Actions.h"
#include "base/Log.h"
#include "glue/PubGlue.h"
#include "online/CGameBaseInfo.h"
#include "shared/BlocksText.h"
#include "shared/GameSetMode.h"
#include "star/GameRecord.h"
#include "star/PlayScene.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace {

// Compared with the integer value of the share kit's response state in sharePlatForm, so the
// numbers have to stay equal to those of that enum.
enum ShareResult { kShareOk = 1, kShareFailed = 2, kShareCancel = 3 };

// Maps a button index of the share strip to the share kit's platform number. Other indexes give
// -1, on which sharePlatForm returns without sharing.
int platformFor(int n) {
    switch (n) {
        case 0:
            return 22;
        case 1:
            return 23;
        case 2:
            return 1;
        case 3:
            return 24;
        case 4:
            return 6;
        default:
            return -1;
    }
}

}  // namespace

void StarRecords::showReadRecordDialog() {
    if (!scene.readRecordDialog) return;
    scene.readRecordDialog->setVisible(true);
    // The board takes no taps while the dialog is open; hiddenReadRecordDialog gives them back.
    scene.canTouch = false;
}

void StarRecords::hiddenReadRecordDialog() {
    if (!scene.readRecordDialog) return;
    const bool wasShown = scene.readRecordDialog->isVisible();
    scene.readRecordDialog->setVisible(false);
    // Hiding a dialog that was not open must not unlock the board, since a move may be running
    // with the touches closed. During set-up the board is unlocked in any case.
    if (wasShown || getGameState() == kStateSetUp) scene.canTouch = true;
}

void StarRecords::showSaveRecordDialog() {
    if (!scene.saveRecordDialog) return;
    scene.saveRecordDialog->setVisible(true);
    scene.canTouch = false;
}

void StarRecords::setEnabledReadRecord(bool enabled) {
    // Without the button there is nothing to switch; otherwise its look and its reaction to
    // touches change together.
    if (!scene.readRecordButton) return;
    scene.readRecordButton->setBright(enabled);
    scene.readRecordButton->setEnabled(enabled);
}

void StarRecords::hiddenSaveRecordDialog() {
    if (!scene.saveRecordDialog) return;
    // Read before the dialog is hidden, as afterwards it could no longer be told whether this call
    // closed it.
    const bool wasShown = scene.saveRecordDialog->isVisible();
    scene.saveRecordDialog->setVisible(false);
    if (wasShown || getGameState() == kStateSetUp) scene.canTouch = true;
}

void StarRecords::showShareList() {
    if (!scene.shareListPanel || !PUB_IsShowShare()) return;
    if (scene.shareButton) scene.shareButton->setPositionY(450);
    const float width = scene.shareListPanel->getContentSize().width;
    // A hide that is still sliding ends by making the panel invisible, so it has to be stopped
    // before the panel is shown again.
    scene.shareListPanel->stopAllActions();
    scene.shareListPanel->setVisible(true);
    // The strip starts just left of its parent's edge and slides in by its own width: a width of
    // 600 goes from -600 to 0.
    scene.shareListPanel->setPositionX(-width);
    scene.shareListPanel->runAction(engine::MoveBy::create(0.5f, {width, 0}));
}

void StarRecords::hiddenShareList() {
    if (!scene.shareListPanel || !scene.shareListPanel->isVisible()) return;
    if (scene.shareButton) scene.shareButton->setPositionY(410);
    const float width = scene.shareListPanel->getContentSize().width;
    // The panel turns invisible only after it has slid out, so isVisible stays true for that half
    // second.
    scene.shareListPanel->runAction(
        engine::Sequence::create(engine::MoveBy::create(0.5f, {-width, 0}), engine::Show::create(false)));
}

// Builds the text, opens the share and returns; the result arrives later in the callback. Only a
// successful share writes a record, and a cancelled one is just logged.
void StarRecords::sharePlatForm(int n) {
    const int platform = platformFor(n);
    if (platform < 0) return;
    const bool chinese = tovalin::common::getSystemLanguage() == 1;
    const char* online = tovalin::common::getOnlineConfigParams(chinese ? "ZhShare1" : "EnShare1");
    // The online text wins when it exists and is not empty; otherwise a built-in one in the
    // system's language is used.
    std::string text = online && *online ? online : (chinese ? "一起来挑战消灭方块吧" : "come to challenge the stars!");
    // A flag of 0 adds no ID line.
    if (const int id = CGameBaseInfo::GetGameFlag(); id != 0) {
        text += chinese ? "\r\n我的ID是:" : "\r\nMy ID is :";
        text += ns_common::ConvertToString(id);
    }
    tovalin::common::shareAppByPlat(text.c_str(), text.c_str(), platform,
                                    [](int, sharekit::ResponseState state, int, const sharekit::Dictionary*) {
                                        // The scene is looked up afresh instead of being captured,
                                        // because the answer may come after the player has left
                                        // it. With no scene, a successful share saves nothing and
                                        // shows no message.
                                        PlayScene* game = PlayScene::getInstance();
                                        switch (static_cast<int>(state)) {
                                            case kShareOk:
                                                ENGINE_LOG("Share Ok");
                                                // The share is the price of the record: when the disk refuses
                                                // it, the player hears so.
                                                if (game && game->saveRecord()) {
                                                    game->gotoRecordList();
                                                } else if (game) {
                                                    tovalin::common::showToast(Ln_WriteRecordFild);
                                                }
                                                break;
                                            case kShareFailed:
                                                ENGINE_LOG("Share Failed");
                                                tovalin::common::showToast(Ln_WriteRecordFild);
                                                break;
                                            case kShareCancel:
                                                ENGINE_LOG("Share Cancel");
                                                break;
                                            default:
                                                break;
                                        }
                                    });
}

// Collects the round's board text, total and hp with the level and item counts, and writes them
// under a new file name. On failure it returns before `recordFileName` changes, so that name still
// belongs to the last record written.
bool StarRecords::saveRecord() {
    // The tick count in the name keeps records of the same mode apart when they are saved at
    // different ticks.
    const std::string name = PUB_strformat("%s_%ld.data", GAME_SET_MODE_STANDARD.modeName,
                                           static_cast<long>(static_cast<unsigned>(PUB_GetTickCount())));
    std::unique_ptr<GameRecord> record(GameRecord::createRecord(name.c_str(), kProgressStarLevel));
    _save_data_ data;
    data.position = scene.round.prevBoardText();
    data.score = scene.round.total();
    data.hp = scene.round.hp();
    data.level = Cur_Level;
    for (int i = 0; i < 6; ++i) {
        data.itemUses[i] = scene.items.gameItemUses[i];
        data.itemUsesLevel[i] = scene.items.levelItemUses[i];
    }
    data.readCount = 0;
    data.readCostGold = 10;
    data.timeText = getCurrentTime("/");
    // Only a result of 1 counts as written; any other value is a failure.
    if (record->writeRecord(data, false) != 1) return false;
    tovalin::common::onEvent("Record", "write");
    recordFileName = name;
    return true;
}

void StarRecords::gotoRecordList() {
    // Polls every 0.1 s under a named key, by which gotoRecordListAction can end the timer.
    scene.schedule([this](float dt) { gotoRecordListAction(dt); }, 0.1f, "record-list");
}

void StarRecords::loadRecord() {
    scene.moves.clearStars();
    // Set after the old stars are gone and before initGame, so the level is set up with the flag
    // already in place.
    Is_Record = true;
    scene.levels.initGame();
}

void StarRecords::readRecordInto() {
    // Reads the file named by the global `g_recordFileName`, not the member `recordFileName`,
    // which names the record saved last.
    std::unique_ptr<GameRecord> record(GameRecord::createRecord(g_recordFileName.c_str(), kProgressStarLevel));
    _save_data_ data;
    record->readRecord(data);
    scene.round.newGame(data.hp, data.score);
    // The round may still hold board texts of the game played before; forgetting them keeps an
    // undo from leading back into it.
    scene.round.forgetTexts();
    // Levels count from 1, so a record with 0 or a negative level starts at 1.
    Cur_Level = data.level < 1 ? 1 : data.level;
    // The level begins with the record's total, so only what is scored from here on counts towards passing it.
    Cur_LevelScore = data.score;
    for (int i = 0; i < 6; ++i) {
        scene.items.gameItemUses[i] = data.itemUses[i];
        scene.items.levelItemUses[i] = data.itemUsesLevel[i];
    }
    // Called after the loop, so that it works with the counts just loaded.
    scene.storeItemCounters();
}

void StarRecords::gotoRecordListAction(float) {
    // Runs again every 0.1 s until the record last saved is reported as in use, then stops its own
    // timer.
    if (GameRecord::isInUse(recordFileName.c_str())) scene.unschedule("record-list");
}

// Touch callbacks come for several stages of a touch; acting only on Ended makes one press count
// once. The dialog is closed before the game is reset.
void StarRecords::r_newGameCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    hiddenReadRecordDialog();
    scene.resetGame();
}

void StarRecords::r_continueCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    // Continuing needs nothing but closing the dialog: the game behind it is left as it is and
    // takes taps again.
    if (type == engine::ui::TouchEventType::Ended) hiddenReadRecordDialog();
}

void StarRecords::r_readRecordCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) hiddenReadRecordDialog();
}

void StarRecords::toShareCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (type == engine::ui::TouchEventType::Ended) showShareList();
}

void StarRecords::closeDialogCallBack(engine::Ref*, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    // The strip starts to slide out first, which also moves the share button back to its place,
    // and then the dialog is hidden.
    hiddenShareList();
    hiddenSaveRecordDialog();
}

void StarRecords::shareActionCallBack(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    // The platform by the button: the space, the moments, the microblog.
    const auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that is not a node gives an empty name, which matches no button, so nothing is
    // shared.
    const std::string name = button ? button->getName() : "";
    if (name == "btn_share_qzone") {
        // The number is an index into platformFor, not a platform itself: 4 becomes platform 6
        // there, 1 becomes 23 and 2 becomes 1.
        sharePlatForm(4);
    } else if (name == "btn_share_wechatMoments") {
        sharePlatForm(1);
    } else if (name == "btn_share_sina") {
        sharePlatForm(2);
    }
}
