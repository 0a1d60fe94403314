/*
 * Routes progress reads and writes to the settings keys or database of the level set in play.
 * `mode` picks the variant, and for AA and DD the globals `g_iPlayMode` and `g_iDDPlayMode` pick
 * the set within it, so they must be set before a call. Nothing is cached here. A new set has to
 * be added to each of the five switches.
 */
#include "ShooterProgress.h"

#include "CUserDefaultCfg.h"
#include "LevelDatabase.h"
#include "ShooterNames.h"

int ShooterProgress::CurrentLevel(int mode) {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    switch (mode) {
        case 0:
            // Anything but 0 selects the second AA set.
            return g_iPlayMode == 0 ? cfg->GetCurHurdle() : cfg->GetCurHurdle22();
        case 1:
            return cfg->GetCurHurdelBB();
        case 2:
            if (g_iDDPlayMode == 1) return cfg->GetCurHurdleDD1();
            if (g_iDDPlayMode == 2) return cfg->GetCurHurdleDD2();
            // DD falls back to its first set for any value other than 1 or 2; the other methods do
            // the same.
            return cfg->GetCurHurdleDD();
        case 3:
            return cfg->GetCurHurdleFF();
        default:
            return 0;
    }
}

// A mode outside 0 to 3 is ignored without a sign to the caller.
void ShooterProgress::SetCurrentLevel(int mode, int level) {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    switch (mode) {
        case 0:
            if (g_iPlayMode == 0) {
                cfg->SetCurHurdle(level);
            } else {
                cfg->SetCurHurdle22(level);
            }
            break;
        case 1:
            cfg->SetCurHurdelBB(level);
            break;
        case 2:
            if (g_iDDPlayMode == 1) {
                cfg->SetCurHurdleDD1(level);
            } else if (g_iDDPlayMode == 2) {
                cfg->SetCurHurdleDD2(level);
            } else {
                cfg->SetCurHurdleDD(level);
            }
            break;
        case 3:
            cfg->SetCurHurdleFF(level);
            break;
        default:
            break;
    }
}

// Counts the records in memory, so it is 0 until the set's database has been loaded.
int ShooterProgress::LevelCount(int mode) {
    switch (mode) {
        case 0:
            return g_iPlayMode == 0 ? CAAHurdle::GetInstance()->count() : CAAHurdle2::GetInstance()->count();
        case 1:
            return CBBHurdle::GetInstance()->count();
        case 2:
            if (g_iDDPlayMode == 1) return CDDHurdle1::GetInstance()->count();
            if (g_iDDPlayMode == 2) return CDDHurdle2::GetInstance()->count();
            return CDDHurdle::GetInstance()->count();
        case 3:
            return CFFHurdle::GetInstance()->count();
        default:
            return 0;
    }
}

// Passes are kept in the settings, not in the level database: the `SetHurdlePass` called here
// belongs to `CUserDefaultCfg`, not to `CAAHurdleBase`.
void ShooterProgress::RecordPassed(int mode, int level) {
    CUserDefaultCfg* cfg = CUserDefaultCfg::GetInstance();
    // The two-number pass keys carry the variant as stored, as the games always wrote them.
    const int stored = cfg->GetMode();
    switch (mode) {
        case 0:
            if (g_iPlayMode == 0) {
                cfg->SetHurdlePass(level, 1);
                cfg->SetFinishedCount(level);
            } else {
                cfg->SetFinishedCount22(level);  // set 1 keeps no pass flags
            }
            break;
        case 1:
            // The flag's first number is the stored mode, while the branch was chosen by the
            // `mode` argument; the two agree only when the caller passes the stored mode.
            cfg->SetBBHurdlePass(stored, level, 1);
            cfg->SetBBFinishCount(level);
            break;
        case 2:
            if (g_iDDPlayMode == 1) {
                cfg->SetDD1HurdlePass(stored, level, 1);
                cfg->SetDD1FinishCount(level);
            } else if (g_iDDPlayMode == 2) {
                cfg->SetDD2HurdlePass(stored, level, 1);
                cfg->SetDD2FinishCount(level);
            } else {
                cfg->SetDDHurdlePass(stored, level, 1);
                cfg->SetDDFinishCount(level);
            }
            break;
        case 3:
            cfg->SetFFHurdlePass(stored, level, 1);
            cfg->SetFFFinishCount(level);
            break;
        default:
            // Returns instead of breaking, so an unknown mode skips the step to the next level
            // too.
            return;
    }
    // Passing level 7 makes 8 current. The number is not held to `LevelCount`, so passing the last
    // of 100 levels hands on 101, and replaying an early level moves the current one back.
    SetCurrentLevel(mode, level + 1);
}

// The names are string literals, so callers may keep the pointer and must not free it.
const char* ShooterProgress::DailyCounter(int mode) {
    switch (mode) {
        case 0:
            return g_iPlayMode == 0 ? "aaPlayed" : "aa1Played";
        case 2:
            if (g_iDDPlayMode == 1) return "dd1Played";
            if (g_iDDPlayMode == 2) return "dd2Played";
            return "ddPlayed";
        case 3:
            return "ffPlayed";
        default:
            return nullptr;
    }
}
