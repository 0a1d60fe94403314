/*
 * Holds the one shared entry table, built on first use.
 */
#include "GameEntries.h"

namespace ns_common {

GameEntries& gameEntries() {
    static GameEntries entries;
    return entries;
}

}  // namespace ns_common
