/*
 * Defines the node names, picture and sound paths, and the mode variables shared by the
 * circle-shooter screens. All are set from constants, so they are ready before any initializer
 * that runs code at startup.
 */
#include "ShooterNames.h"

const char* const g_pAALayerName = "AALayerName";
const char* const g_pBBLayerName = "BBLayerName";
const char* const g_pDDLayerName = "DDLayerName";
const char* const g_pFFLayerName = "FFLayerName";
const char* const g_pOverLayerName = "OverLayerName";
const char* const g_pAliveTipNameAA = "AliveTipLayerName";
const char* const g_pSelectMsgLayerName = "SelectMsgLayerName";
const char* const g_pPauseLayerAA = "PauseLayerName";
const char* const g_pScanQRCodeLayerName = "ScanQRCodeLayerName";
const char* const g_pRewardTipLayerName = "RewardTipLayer";
const char* const g_pSuccessAnimationName = "SuccessAnimationName";
const char* const g_pHitAnimationName = "HitAnimationName";
const char* const g_pLevelDecsIcon = "All/Level.png";
const char* const g_pLevelNumbersIcon = "All/LevelNumbers.png";
const char* const g_pSoundClick1 = "Audio/click.mp3";

// Both modes start on set 0; `ShooterProgress` reads them on each call, so a new choice takes
// effect at once.
int g_iPlayMode = 0;
int g_iDDPlayMode = 0;
int g_iWatchVideoFlag = 0;
