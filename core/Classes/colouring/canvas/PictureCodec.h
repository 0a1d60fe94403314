#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "canvas/CanvasPicture.h"

/// Picture files of the canvas: PNG without alpha.
namespace picture_codec {

/// A PNG of RGB rows. Each row is Sub-filtered and the whole deflated in one pass: coloured regions are long runs of
/// one colour, which this packs about as tight as libpng's defaults in a fraction of their time. Safe from any thread.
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
/// The same off the engine thread: takes a copy of the pixels and hands it to the file writer, which encodes and
/// writes it after every save asked before. `done`, when given, hears the result on the engine thread. False when
/// the picture is empty (nothing is queued).
bool saveRgbPngLater(const CanvasPicture& picture, const std::string& path,
                     std::function<void(bool written)> done = {});

}  // namespace picture_codec
