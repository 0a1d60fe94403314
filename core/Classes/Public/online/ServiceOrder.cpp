/*
 * Each call is made only for its side effect: building the singleton on first use.
 */
#include "online/ServiceOrder.h"

#include "HostSettings.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

namespace ns_common {

void keepServicesBeyondWorkers() {
    engine::KeyValueStore::instance();
    engine::Files::instance();
    host::HostSettings::instance();
}

}  // namespace ns_common
