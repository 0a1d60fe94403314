// The star game's saved game, its revive, the end of a game and playing again.
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "BaseHelper.h"
#include "CFileRD.h"
#include "UserHelper.h"
#include "actions/Actions.h"
#include "glue/Stat.h"
#include "player/MyUserHelper.h"
#include "shared/BlockDialog.h"
#include "shared/BlocksText.h"
#include "shared/CFreeOver.h"
#include "shared/GameSetMode.h"
#include "shared/ScoreReport.h"
#include "star/CPopAlive.h"
#include "star/JsonMembers.h"
#include "star/PlayScene.h"
#include "star/StarSprite.h"
#include "storage/KeyValueStore.h"
#include "ui/Layout.h"

namespace {

constexpr int kRevivePrice = 100;

// An empty text passes as well as a readable one, since only Damaged is refused. The probe has the
// default size of 10 by 10, so a text that is not empty needs exactly 100 elements.
bool validBoard(const std::string& text) {
    StarBoard probe;
    return probe.parse(text, TotalStarColor) != StarBoard::Parse::Damaged;
}

}  // namespace

// The members go out under the same standardKey names that decodeStarSave looks up, so a key
// changed here has to change there too.
std::string encodeStarSave(const StarSave& save) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> out(text);
    out.StartObject();
    out.Key(standardKey(kSavePositionPre));
    out.String(save.positionPre.c_str());
    out.Key(standardKey(kSavePosition));
    out.String(save.position.c_str());
    out.Key(standardKey(kSaveScore));
    out.Int(save.score);
    out.Key(standardKey(kSaveScorePre));
    out.Int(save.scorePre);
    out.Key(standardKey(kSaveHP));
    out.Int(save.hp);
    out.Key(standardKey(kSaveHPPre));
    out.Int(save.hpPre);
    out.EndObject();
    return text.GetString();
}

bool decodeStarSave(const std::string& payload, StarSave& save) {
    // The defaults go in before anything can fail, so after a false return the caller still holds
    // a usable save with the initial hp. readGameData relies on this and ignores the result.
    save = StarSave{};
    save.hp = save.hpPre = GAME_SET_MODE_STANDARD.initialHp;
    if (payload.empty()) return false;
    rapidjson::Document doc;
    if (!parseSavedObject(payload, doc)) return false;
    // Members are gathered apart and copied over only once both boards pass, so a damaged text
    // cannot leave saved scores beside default boards.
    StarSave read;
    read.score = intMember(doc, standardKey(kSaveScore), 0);
    read.scorePre = intMember(doc, standardKey(kSaveScorePre), 0);
    read.position = textMember(doc, standardKey(kSavePosition));
    read.positionPre = textMember(doc, standardKey(kSavePositionPre));
    read.hp = intMember(doc, standardKey(kSaveHP), GAME_SET_MODE_STANDARD.initialHp);
    read.hpPre = intMember(doc, standardKey(kSaveHPPre), GAME_SET_MODE_STANDARD.initialHp);
    // A board of the wrong size or with colours that do not exist is a damaged save, and all of it is dropped.
    if (!validBoard(read.position) || !validBoard(read.positionPre)) return false;
    save = read;
    return true;
}

void PlayScene::saveGame() {
    moves.recordGameArray();
    writeGameData();
}

void PlayScene::writeGameData() {
    // Board, score and hp are each saved with their value from before the move, so that
    // readGameData can hand both states back to round.
    StarSave save;
    save.positionPre = round.prevBoardText();
    save.position = round.boardText();
    save.score = round.total();
    save.scorePre = round.scoreBeforeMove();
    save.hp = round.hp();
    save.hpPre = round.hpBeforeMove();
    const std::string text = encodeStarSave(save);
    saveFile->Write_v2(text.data(), static_cast<int>(text.size()), false);
}

void PlayScene::readGameData() {
    StarSave save;
    // A record that cannot be read becomes an empty text, which decodeStarSave refuses after
    // filling in the defaults; restore then gets those defaults.
    decodeStarSave(readRecordText(*saveFile).value_or(std::string()), save);
    round.restore(save.position, save.positionPre, save.score, save.scorePre, save.hp, save.hpPre);
}

void PlayScene::storeItemCounters() const {
    // Slot i must mean the same item in both counter arrays and both key arrays, here and in
    // loadItemCounters.
    for (int i = 0; i < 6; ++i) {
        store->setInt(standardKey(kItemGameKeys[i]), items.gameItemUses[i]);
        store->setInt(standardKey(kItemLevelKeys[i]), items.levelItemUses[i]);
    }
}

void PlayScene::loadItemCounters() {
    for (int i = 0; i < 6; ++i) {
        items.gameItemUses[i] = store->getInt(standardKey(kItemGameKeys[i]), 0);
        items.levelItemUses[i] = store->getInt(standardKey(kItemLevelKeys[i]), 0);
    }
}

// The offer is returned without being added to the scene; the caller has to do that and cope with
// nullptr. The price shown follows levelItemUses, not gameItemUses.
engine::Node* PlayScene::makeReviveOffer() {
    CPopAlive* offer = CPopAlive::create(getLocalZOrder() + 1, items.gameItemUses[kRetry]);
    if (!offer) return nullptr;
    offer->setCallbackFunc(this, static_cast<BlockDialogHandler>(&PlayScene::playGameCallBack));
    offer->setGold(GetItemPrice(GAME_ITEM_RETRY, items.levelItemUses[kRetry]));
    return offer;
}

void PlayScene::playGameCallBack(engine::Node*, void* data) {
    // One handler answers both the revive offer and the dialog that gameOver opens. The data
    // points to an int code, and null is read as -1 instead of being dereferenced.
    const int code = data ? *static_cast<int*>(data) : -1;
    switch (code) {
        case kDialogContinue:
            setGameState(kStateWaiting);
            break;
        case kDialogReplay:
            setGameState(kStateWaiting);
            resetGame();
            break;
        case CPopAlive::kPaidRevive:
            doRetryLevel();
            Stat_GameItemUseTimes("PopLiveAgain");
            break;
        case CPopAlive::kDeclineRevive:
            gameOver();
            break;
        case CPopAlive::kFreeRevive:
            FreeRetry();
            break;
        default:
            break;
    }
}

void PlayScene::doRetryLevel() {
    // The check comes before gold or counters change, so a refused purchase leaves them as they
    // were. Exactly 100 gold is enough and leaves 0.
    if (ns_common::MyUserHelper::getInstance()->getTotalUserGold() < kRevivePrice) {
        tovalin::common::showToast(Ln_NoGold);
        UserHelper::showGoldGet();
        return;
    }
    ns_common::MyUserHelper::getInstance()->changeUserGold(-kRevivePrice);
    items.levelItemUses[kRetry] += 1;
    items.gameItemUses[kRetry] += 1;
    store->setInt(standardKey(kBuyItemRetryLevel), items.levelItemUses[kRetry]);
    store->setInt(standardKey(kBuyItemRetry), items.gameItemUses[kRetry]);
    tovalin::common::onEvent("buy_gameitem", GAME_ITEM_RETRY.key);
    passByRevive();
}

void PlayScene::FreeRetry() {
    tovalin::common::onEvent("buy_gameitem", "free_alive");
    // A free revive counts double here, so 1 becomes 3, while levelItemUses keeps its value and
    // with it the price that makeReviveOffer works out.
    items.gameItemUses[kRetry] += 2;
    store->setInt(standardKey(kBuyItemRetry), items.gameItemUses[kRetry]);
    passByRevive();
}

// Reviving marks the level's target as reached instead of taking a move back. The flag has to be
// set before checkWinStar runs.
void PlayScene::passByRevive() {
    moves.clearStars();
    round.setTargetReached(true);
    levels.checkWinStar();
}

void PlayScene::gameOver() {
    playEffect(SOUND_FAIL);
    const int total = moves.getTotalScore();
    submitBlockScore(moves.getBestScore(), total);
    const int gold = calRewardGold(total);
    if (gold > 0) ns_common::MyUserHelper::getInstance()->changeUserGold(gold);
    // A total equal to the best counts too. Cur_Level has to be read here and again for overLevel,
    // because it is set to 0 further down.
    if (total >= moves.getBestScore()) store->setInt(standardKey(kSaveBestLevel), Cur_Level);
    g_overGold = gold;
    setGameState(kStateOver);
    overLevel = Cur_Level;
    overLevelScore = Cur_LevelScore;
    Cur_Level = 0;
    Cur_LevelScore = 0;
    saveGame();
    store->setInt(standardKey(kSaveLevel), 0);
    store->setInt(standardKey(kSaveLevelScore), 0);
    ++g_gameCount;
    CFreeOver* over = CFreeOver::create(getLocalZOrder() + 1);
    over->setCallbackFunc(this, static_cast<BlockDialogHandler>(&PlayScene::playGameCallBack));
    over->setScore(total);
    over->setGold(gold);
    addChild(over, 100);
}

void PlayScene::resetGame() {
    // Timers and actions stop first, so that none left from the old game fires into the new one.
    // initGame comes last, once level, score and flags are back at their starting values.
    unschedule("win-star");
    unschedule("continue-ready");
    stopAllActions();
    mainLayout->stopAllActions();
    if (levelBanner) levelBanner->stopAllActions();
    items.endStarWait();
    moves.clearStars();
    setGameState(kStateOver);
    Cur_Level = 0;
    Cur_LevelScore = 0;
    saveGame();
    store->setInt(standardKey(kSaveLevel), 0);
    store->setInt(standardKey(kSaveLevelScore), 0);
    Is_Continue = false;
    Is_Record = false;
    refreshGold();
    levels.initGame();
}
