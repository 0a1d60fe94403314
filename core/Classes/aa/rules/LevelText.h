#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "LevelRecords.h"

// Readers of the text columns of a level table. Each appends what it reads to its output and returns 0. An item with
// fewer fields than its format has, or a rotation step whose time is not above 0, is skipped; nothing is ever read past
// the text.

/// Splits at `separator`. Text after the last separator, even empty, is a piece; an empty text is one empty piece.
std::vector<std::string> SplitLevelText(std::string_view text, char separator);

/// Leading decimal digits (after blanks and a sign) as an integer; anything else gives 0. Out-of-range values clamp.
int LevelInt(std::string_view text);
/// The leading decimal number; anything else, and anything that is not finite, gives 0.
float LevelFloat(std::string_view text);

/// Needle angles "0;90;180", handed on as strings. Empty pieces hold no angle and are skipped.
int AnalyseDegree(std::string_view text, std::vector<std::string>& angles);
/// Rotation program "dir,time,angle;..."; the first empty item ends it, so a trailing ";" is allowed.
int AnalyseAction(std::string_view text, std::vector<MyAction>& steps);
/// As AnalyseAction, but an empty text or exactly "0,0,0" means no program.
int BBAnalyseAction(std::string_view text, std::vector<MyAction>& steps);
/// Shadows "start,sweep;..."; the first empty item ends the list.
int AnalyseShadow(std::string_view text, std::vector<MyShadow>& shadows);
/// Arcs "first,span,number;..."; an empty text or exactly "0,0,0" is an empty ring.
int BBAnalyseArc(std::string_view text, std::vector<MyArc>& arcs);
/// Ball colours "3,1,2"; every piece gives one entry, an empty piece gives 0.
int BBAnalyseBallOrder(std::string_view text, std::vector<int>& order);
/// Ball speed "a,b". Returns -1 and leaves `speed` alone when the text has fewer than two pieces.
int BBAnalyseBallSpeed(std::string_view text, MyBallSpeed& speed);
/// DD ball groups "dir,count;..."; empty items are skipped.
int AnalyseMyBall(std::string_view text, std::vector<DDBallInfo>& groups);
