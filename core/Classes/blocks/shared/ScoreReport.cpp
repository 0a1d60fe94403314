/*
 * Sends the best score first and then the rank query for this round's score, both with level 0 and
 * the "rank" tab.
 */
#include "shared/ScoreReport.h"

#include <cstdio>

#include "online/CGameBaseInfo.h"
#include "shared/GameSetMode.h"

void submitBlockScore(int best, int score) {
    _best_value entry{};
    entry.mode = CurGameSet.gameType;
    entry.level = 0;
    entry.value = best;
    std::snprintf(entry.tab, sizeof entry.tab, "%s", "rank");
    entry.prop = '1';
    CGameBaseInfo::SendCmdForSetBestValue(&entry, 1);
    CGameBaseInfo::SendCmdForGetScoreRank(CurGameSet.gameType, 0, score, '1', "rank");
}
