#pragma once

#include <string>

// What the star game shares with the block games' saved records: its globals, level targets, the gold of a final
// score, the scramble that keeps scores unreadable in memory, the game state and time texts.

/// The star game's state: what a tap, a pause or an item may do now.
enum GameStates {
    kStateSetUp = 0,
    kStateBusy = 1,
    kStateWaiting = 2,
    kStatePaused = 3,
    kStateSettling = 4,
    kStateOver = 5,
};

extern int Cur_Level;
extern int Cur_LevelScore;
extern bool Is_Continue;
extern bool Is_Record;
extern bool Is_OpenSound;
extern int TotalStarColor;
extern std::string g_recordFileName;
extern int g_overGold;
extern int g_gameCount;
extern int MatrixMoveDir;
/// The board's left margin in design units.
extern float MAP_MARIN_LEFT;

extern const char* SOUND_TIP;
extern const char* SOUND_DESTROY;
extern const char* SOUND_WIN;
extern const char* SOUND_SUCCESS;
extern const char* SOUND_FAIL;
extern const char* SOUND_BROKEN;
extern const char* SOUND_MUSIC;
extern const char* SOUND_CLICK;

void setGameState(GameStates state);
GameStates getGameState();

/// The total score a game must have reached by the end of `level`: 1000, 2500, then runs of growing steps.
int getLevelScore(int level);
/// The highest level whose target a total has reached; a random level from 71 to 100 past level 70's target or for a
/// total that no game can score.
int getLevelId(int score);
int calRewardGold(int score);
int getReadProgressCostGlod(int, int score, int count, int& cost);

void encrytion(int& value);
void decryption(int& value);

/// Local date and time as year sep month sep day hour:minute, without leading zeros.
std::string getCurrentTime(const char* sep);
/// The time left until `hour` comes round again, as h:m:s from the local time of `time`.
std::string getSuplerTime(int hour, long time);
/// A once-a-day gate over a stored time.
bool Stat_ByDay(const char* key, bool flag);

/// Moves a best score from the engine's old local storage into the settings, once.
void initBestScore();
