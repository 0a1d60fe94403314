#pragma once

// Node names by which the circle-shooter dialogs and game layers find each other in the scene, and the level sets
// the chooser picks.
extern const char* const g_pAALayerName;
extern const char* const g_pBBLayerName;
extern const char* const g_pDDLayerName;
extern const char* const g_pFFLayerName;
extern const char* const g_pOverLayerName;
extern const char* const g_pAliveTipNameAA;
extern const char* const g_pSelectMsgLayerName;
extern const char* const g_pPauseLayerAA;
extern const char* const g_pScanQRCodeLayerName;
extern const char* const g_pRewardTipLayerName;
/// The frame animations the launch caches: a won level's star burst, a ball's hit.
extern const char* const g_pSuccessAnimationName;
extern const char* const g_pHitAnimationName;
/// The level title, its digits, and the result dialogs' click.
extern const char* const g_pLevelDecsIcon;
extern const char* const g_pLevelNumbersIcon;
extern const char* const g_pSoundClick1;

/// The AA level set being played: 0 or 1.
extern int g_iPlayMode;
/// The DD level set being played: 0, 1 or 2.
extern int g_iDDPlayMode;
/// 1 once a rewarded video for a revive has finished.
extern int g_iWatchVideoFlag;

/// The circle-shooter games run at this rate.
constexpr double kShooterFrameInterval = 1.0 / 120;
