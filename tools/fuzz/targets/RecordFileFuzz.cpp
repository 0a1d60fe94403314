// The record file as a damaged disk or an old version may have left it.
#include <cstdint>

#include "CFileRD.h"
#include "FuzzFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::place("fuzz.data", data, size);
    CFileRD file("fuzz.data");
    void* buffer = nullptr;
    int n = 0;
    if (file.Read(&buffer, &n)) {
        // The record ends in the promised zero byte.
        if (n < 0 || static_cast<char*>(buffer)[n] != 0) __builtin_trap();
        CFileRD::ReleaseBuff(static_cast<char*>(buffer));
    }
    file.getConfigLength(n);
    return 0;
}
