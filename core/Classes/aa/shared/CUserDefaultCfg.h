#pragma once

// Every switch and progress value of the circle-shooter games, kept in the settings store under fixed keys. Nothing is
// cached: each getter reads the store and each setter writes it at once. The sound switch shares its key with the
// player data store, so both read and write one setting.
class CUserDefaultCfg {
public:
    static CUserDefaultCfg* GetInstance();

    int GetAllReward();
    void SetAllReward(int value);
    /// The revive props as shown: capped at 999.
    int GetShowReward();
    int GetAudio();
    void SetAudio(int value);
    int GetSound();
    void SetSound(int value);
    int GetMode();
    void SetMode(int value);

    int GetCurHurdle();
    void SetCurHurdle(int value);
    int GetCurHurdle22();
    void SetCurHurdle22(int value);
    int GetCurHurdelBB();
    void SetCurHurdelBB(int value);
    int GetCurHurdleDD();
    void SetCurHurdleDD(int value);
    int GetCurHurdleDD1();
    void SetCurHurdleDD1(int value);
    int GetCurHurdleDD2();
    void SetCurHurdleDD2(int value);
    int GetCurHurdleFF();
    void SetCurHurdleFF(int value);

    // The highest level passed in each set; the setters only ever raise it.
    int GetFinishedCount();
    void SetFinishedCount(int value);
    int GetFinishedCount22();
    void SetFinishedCount22(int value);
    int GetBBFinishCount();
    void SetBBFinishCount(int value);
    int GetDDFinishCount();
    void SetDDFinishCount(int value);
    int GetDD1FinishCount();
    void SetDD1FinishCount(int value);
    int GetDD2FinishCount();
    void SetDD2FinishCount(int value);
    int GetFFFinishCount();
    void SetFFFinishCount(int value);

    /// AA set-0 progress handed over by an older version of the app; setting it also makes it the current level.
    int GetOldFinishedCount();
    void SetOldFinishedCount(int value);

    int GetGuide();
    void SetGuide(int value);
    int GetGuideBB();
    void SetGuideBB(int value);
    int GetGuideDD();
    void SetGuideDD(int value);
    int GetGuideFF();
    void SetGuideFF(int value);

    int GetHurdlePass(int level);
    void SetHurdlePass(int level, int value);
    int GetBBHurdlePass(int mode, int level);
    void SetBBHurdlePass(int mode, int level, int value);
    int GetFFHurdlePass(int mode, int level);
    void SetFFHurdlePass(int mode, int level, int value);
    int GetDDHurdlePass(int mode, int level);
    void SetDDHurdlePass(int mode, int level, int value);
    int GetDD1HurdlePass(int mode, int level);
    void SetDD1HurdlePass(int mode, int level, int value);
    int GetDD2HurdlePass(int mode, int level);
    void SetDD2HurdlePass(int mode, int level, int value);

private:
    CUserDefaultCfg() = default;
};

void SetOldFinishedCount(int n);

// The daily play reward: passed levels of AA, DD and FF are counted per set, and the count turns into revive props in
// tiers. The counters are never reset, so the grants go on along the tier table.
void SaveLastPlayTm();
void Alive_AddFinish(const char* key, int k);
int Alive_DayFinish();
int Alive_DayRewarded();
/// The tier of the current count; stored as the tier granted when there is one.
int Alive_DayRewardBy();
int AliveCalcReward(int n, int rewarded);
void Alive_AddRewardToAll();
/// How many more passed levels bring the next grant, and its size.
void Alive_DayNeedPlay(int& need, int& gain);
/// The day rollover of the counters: 0 when it reset them, 1 when the last play was today.
int AliveInit();
