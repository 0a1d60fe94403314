#pragma once

namespace support {

/// For a case that needs a process of its own, such as one that checks what happens at the exit. In a test program
/// run whole, it runs the current case again alone in a new process of the same program, checks that it passed there,
/// and returns false: the caller returns. In that new process it returns true and the case goes on.
bool inOwnProcess();

}  // namespace support
