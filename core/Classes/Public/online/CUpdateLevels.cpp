/*
 * Shows a dimmed card with two buttons and follows a level download by polling
 * s_LevelDownloadState, which lives outside the dialog. "Now" starts the download and the spinner;
 * update watches the state each frame and, at the end, swaps the spinner for a result picture and
 * stops watching. The state stays at done or failed until the next tap, when settle sets it back
 * to idle and either closes the dialog or offers the choice again. Both ways of closing go through
 * finish.
 */
#include "online/CUpdateLevels.h"

#include "actions/Actions.h"
#include "dialogs/DialogKit.h"
#include "dialogs/TouchHandlers.h"
#include "online/CCheckUpdateLevels.h"
#include "scene/Director.h"
#include "scene/Sprite.h"

namespace ns_common {

namespace {
// The field between the title's band and the buttons runs from 188 to 410 on the card.
constexpr float kNewsY = 300;
}  // namespace

CUpdateLevels* CUpdateLevels::create(int zOrder, engine::Node* parent, std::string game,
                                     std::function<void(engine::Node*, int*)> callback) {
    CUpdateLevels* dialog = engine::make<CUpdateLevels>(std::move(game), std::move(callback));
    if (!dialog) return nullptr;
    dialog->setLocalZOrder(zOrder);
    if (parent) parent->addChild(dialog, zOrder);
    return dialog;
}

bool CUpdateLevels::init(std::string game, std::function<void(engine::Node*, int*)> callback) {
    // Black at alpha 192 of 255 dims the scene behind to about a quarter of its brightness.
    if (!engine::ColorLayer::init(engine::Color4B{0, 0, 0, 192})) return false;
    setFullScreenDrawing(true);
    setName("CUpdateLevels");
    m_strGameName = std::move(game);
    m_pfnCallback = std::move(callback);
    listenTouches(this);
    initUI();
    scheduleUpdate();
    return true;
}

bool CUpdateLevels::onTouchBegan(engine::Touch*) {
    return true;
}

void CUpdateLevels::onTouchMoved(engine::Touch*) {}

void CUpdateLevels::onTouchEnded(engine::Touch*) {
    settle();
}

void CUpdateLevels::initUI() {
    engine::Size visible = engine::Director::instance().getVisibleSize();
    m_pBg = engine::Sprite::create("update_levels/bg.png");
    if (!m_pBg) return;
    m_pBg->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_pBg);
    engine::Size size = m_pBg->getContentSize();
    if (engine::Sprite* title = engine::Sprite::create("update_levels/title.png")) {
        title->setPosition(size.width / 2, size.height - 140);
        m_pBg->addChild(title);
    }
    _news = engine::Sprite::create("update_levels/news.png");
    if (_news) {
        _news->setPosition(size.width / 2, kNewsY);
        m_pBg->addChild(_news, 1);
    }
    auto handler = [this](int tag) { touchEventItem(tag); };
    // The two buttons mirror each other: on a card 600 wide they sit at 170 and 430, each 170 from
    // its edge.
    addButton(m_pBg, "update_levels/now.png", {size.width / 4 + 20, 140}, kNow, 1, handler);
    addButton(m_pBg, "update_levels/later.png", {3 * size.width / 4 - 20, 140}, kLaterButton, 1, handler);
}

void CUpdateLevels::finish(int code) {
    // The callback may remove the dialog, and removeFromParent may drop the last reference; the
    // handle keeps the object alive until this method returns.
    engine::Handle<CUpdateLevels> keep(this);
    // The callback gets the address of a local, so it must read the code before it returns.
    if (m_pfnCallback) m_pfnCallback(nullptr, &code);
    removeFromParent();
}

// What a tap does once the download has come to an end: close after success, offer "now" again after a failure.
void CUpdateLevels::settle() {
    // The state goes back to idle before finish runs, so a callback that opens another such dialog
    // does not find the old result.
    if (s_LevelDownloadState == kLevelsDone) {
        s_LevelDownloadState = kLevelsIdle;
        finish(kUpdated);
    } else if (s_LevelDownloadState == kLevelsFailed) {
        s_LevelDownloadState = kLevelsIdle;
        // A tap can come before update has swapped the pictures, so either of them may still be
        // there. Clearing m_pSpinner also lets the next "now" make a new one.
        if (m_pResult) m_pResult->removeFromParent();
        if (m_pSpinner) m_pSpinner->removeFromParent();
        m_pResult = nullptr;
        m_pSpinner = nullptr;
        if (_news) _news->setVisible(true);
        // update unscheduled itself when it showed the failure; without this the end of a second
        // download would go unnoticed.
        scheduleUpdate();
    }
}

void CUpdateLevels::touchEventItem(int tag) {
    // Outside idle, both buttons act like a tap anywhere else, so a second press during a download
    // does not start another.
    if (s_LevelDownloadState != kLevelsIdle) {
        settle();
        return;
    }
    if (tag == kLaterButton) {
        finish(kLater);
        return;
    }
    if (tag != kNow) return;
    // With nothing to fetch (no version file was ever stored) no answer will come: rather than a spinner that turns
    // until the player gives up, the dialog shows the failure at once, and "now" can be pressed again.
    if (CCheckUpdateLevels::Instance()->DownloadLevels(m_strGameName) < 0) s_LevelDownloadState = kLevelsFailed;
    if (_news) _news->setVisible(false);
    // The spinner is made even after an immediate failure; the next update replaces it with the
    // failure picture.
    if (m_pBg && !m_pSpinner) {
        m_pSpinner = engine::Sprite::create("update_levels/process.png");
        if (m_pSpinner) {
            engine::Size size = m_pBg->getContentSize();
            m_pSpinner->setPosition(size.width / 2, size.height / 2);
            m_pBg->addChild(m_pSpinner, 2);
            m_pSpinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.5f, -360)));
        }
    }
}

void CUpdateLevels::update(float) {
    // Read once, so that the test and the choice of picture below use the same value.
    int state = s_LevelDownloadState;
    if (state != kLevelsDone && state != kLevelsFailed) return;
    if (m_pSpinner) m_pSpinner->removeFromParent();
    m_pSpinner = nullptr;
    if (m_pBg) {
        m_pResult =
            engine::Sprite::create(state == kLevelsDone ? "update_levels/success.png" : "update_levels/fail.png");
        if (m_pResult) {
            engine::Size size = m_pBg->getContentSize();
            m_pResult->setPosition(size.width / 2, size.height / 2);
            m_pBg->addChild(m_pResult, 2);
        }
    }
    // Stops the polling so the picture is added only once; the state itself is left for settle.
    unscheduleUpdate();
}

}  // namespace ns_common
