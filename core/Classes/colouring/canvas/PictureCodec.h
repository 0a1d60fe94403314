#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas/CanvasPicture.h"

/// Picture files of the canvas: PNG without alpha.
namespace picture_codec {

/// A PNG of RGB rows. Each row is Sub-filtered and the stream run-length coded: coloured regions are long runs of
/// one colour, which this packs nearly as tight as the default at a fraction of its time.
std::vector<uint8_t> encodeRgbPng(const uint8_t* rgb, int width, int height);

/// Reads a picture file. A file with an alpha channel comes back with its colours and `hadAlpha` set, so that the
/// canvas shows it without editing it. Nothing when the file is missing or no image.
struct Decoded {
    CanvasPicture picture;
    bool hadAlpha = false;
};
std::optional<Decoded> decodeFile(const std::string& path);

/// Writes the picture whole beside its file and renames it over; false, with the old file kept, on any failure.
bool saveRgbPng(const CanvasPicture& picture, const std::string& path);

}  // namespace picture_codec
