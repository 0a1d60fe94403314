#pragma once

#include <string>

namespace cards {

/// Hands a card file that was just written to the host's gallery. A card that could not be written is not handed
/// over, since the gallery would take an older card of the same name, and the player is told.
void keepInGallery(bool saved, const std::string& path);

}  // namespace cards
