#pragma once

namespace support {

/// The process-wide state that the app keeps in singletons and globals, put back before each case to what a new
/// process starts with, so that a whole test program passes in any order and not only one case a process.
class FreshState {
public:
    /// Restores it before every case from now on.
    static void install();
    /// Restores it now.
    static void restore();
};

}  // namespace support
