#pragma once

namespace ns_common {

/// Makes the engine's settings store, file utilities and the host's settings before a worker's owner, so that they are
/// destroyed after it: a worker stopped at exit can still finish its last write. Call it in the owner's constructor or
/// start.
void keepServicesBeyondWorkers();

}  // namespace ns_common
