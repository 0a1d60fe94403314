#pragma once

#include <optional>
#include <string>
#include <vector>

#include "canvas/CanvasPicture.h"

// Operations kept with the canvas that none of its screens calls today: a repaint of painted pixels only, the test
// of a palette colour, and colour lists read from JSON.

/// False for white; true for shades 0 to 14 of pens 0 to 8.
bool checkColor(Rgb c);
/// Repaints with `c` the 4-connected area around (x, y) of pixels that `checkColor` accepts and that are not `c`.
int undoColor(CanvasPicture& picture, int x, int y, Rgb c);

void FreeJson(std::vector<Rgb*>& colours);
/// Each text split at ":"; pieces 1, 2 and 3 are red, green and blue. Texts with fewer pieces are skipped.
void AnalyseJson(const std::vector<std::string>& texts, std::vector<Rgb*>& colours);
/// The text elements of every inner array of a top-level JSON array. False when the file is missing, does not parse
/// or is no array.
bool LoadJson(const std::string& path, std::vector<std::string>& out);
/// The host's picture folder, or nothing when the host has no such method.
std::optional<std::string> getSystemPicturePath();
