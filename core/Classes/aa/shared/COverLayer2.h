#pragma once

#include <functional>

#include "scene/ColorLayer.h"

/// The dialog at the end of a level: the level number and a bar of home, level select and next or replay, over a
/// white shade. It finds the game layer it serves by name in its own parent.
class COverLayer2 : public engine::ColorLayer {
public:
    static COverLayer2* create(int success) { return engine::make<COverLayer2>(success); }
    virtual bool init(int success);

    void HandleItem(int tag);

    void onEnter() override;
    void onExit() override;

protected:
    virtual void CreateLevel();
    virtual void CreateItemSuccessBtn();
    virtual void CreateItemFailedBtn();
    virtual void CreateResultSprite(const char* name);
    /// A picture that explains the level's end; no dialog shows one.
    virtual void CreateReadMeSprite(const char* name);
    /// The share button, when sharing is shown; no dialog makes it.
    virtual void CreateShareBtn();
    void CreateBar(const int* tags, int count, float y);
    void AddSprite(const char* name, float y);
    void AddShareBtn(float y);
    void TouchEventItemBtn(int tag);
    void TouchEventShareBtn();
    /// Opens the host's rating page; no button uses it.
    void TouchEventRepBtn();

    int m_success = 0;
    int m_mode = 0;
};

/// After a passed level: the card of the daily revive reward.
class CSuccessLayer : public COverLayer2 {
public:
    static CSuccessLayer* create(int success) { return engine::make<CSuccessLayer>(success); }
    bool init(int success) override;

private:
    void CreateDecs();
};

/// After a lost level: the revive button, which spends one revive prop.
class CFailLayer : public COverLayer2 {
public:
    static CFailLayer* create(int success) { return engine::make<CFailLayer>(success); }
    bool init(int success) override;
    void update(float dt) override;

private:
    void CreateAliveBtn();
    /// The revive tip above the button; nothing shows it.
    void CreateDecs();
    void touchEventAlive();
    void Revive();
};

/// BB's result dialog, for both ends of a level: no revive and no reward card.
class CBBOverLayer : public COverLayer2 {
public:
    static CBBOverLayer* create(int success) { return engine::make<CBBOverLayer>(success); }
    bool init(int success) override;

protected:
    void CreateItemSuccessBtn() override;
    void CreateItemFailedBtn() override;
    void CreateResultSprite(const char* name) override;
    void CreateReadMeSprite(const char* name) override;
    void CreateShareBtn() override;
};

/// Told when the player has no revive prop left.
class CPropMsgBox : public engine::ColorLayer {
public:
    static CPropMsgBox* create() { return engine::make<CPropMsgBox>(); }
    bool init() override;

private:
    void touchEventClose();
};

/// How many revive props the player holds; runs its callback when closed.
class CAliveTipLayer : public engine::ColorLayer {
public:
    static CAliveTipLayer* create(std::function<void()> onClose) { return engine::make<CAliveTipLayer>(onClose); }
    virtual bool init(std::function<void()> onClose);

private:
    void touchEventClose();

    std::function<void()> m_onClose;
};

/// Every level of a set passed: Replay (0) or Cancel (1), reported to the callback.
class CCleanAllLayer : public engine::ColorLayer {
public:
    static CCleanAllLayer* create(std::function<void(int)> callback) { return engine::make<CCleanAllLayer>(callback); }
    virtual bool init(std::function<void(int)> callback);

private:
    void CreateWonderfulSprite();
    void CreateItemArrBtn();
    void TouchEventBtn(int tag);

    std::function<void(int)> m_callback;
};

/// A rewarded video's result; 1 lets the open failure dialog revive without a prop.
void aliveVideoCallback(int result);
