#include "ShooterNames.h"

const char* const g_pAALayerName = "AALayerName";
const char* const g_pBBLayerName = "BBLayerName";
const char* const g_pDDLayerName = "DDLayerName";
const char* const g_pFFLayerName = "FFLayerName";
const char* const g_pOverLayerName = "OverLayerName";
const char* const g_pAliveTipNameAA = "AliveTipLayerName";
const char* const g_pSelectMsgLayerName = "SelectMsgLayerName";

int g_iPlayMode = 0;
int g_iDDPlayMode = 0;
int g_iWatchVideoFlag = 0;
