#pragma once

/// Progress through the level set being played, by variant (0 AA, 1 BB, 2 DD, 3 FF) and, for AA and DD, the set the
/// chooser picked (`g_iPlayMode`, `g_iDDPlayMode`). The keys are `CUserDefaultCfg`'s; this is the one place that knows
/// which of them belong to which set.
class ShooterProgress {
public:
    /// The set's current level; 0 for a variant outside 0 to 3.
    static int CurrentLevel(int mode);
    static void SetCurrentLevel(int mode, int level);
    /// The number of levels in the set's database.
    static int LevelCount(int mode);
    /// A passed level: its pass flag (where the set keeps one), the highest level passed, and the next level as
    /// current.
    static void RecordPassed(int mode, int level);
    /// The daily play counter that a passed level of the set adds to; null for BB, whose passes count toward none.
    static const char* DailyCounter(int mode);
};
