/*
 * Copies the buffer that a read hands back into a vector and releases it, keeping a successful
 * empty read distinct from a failure.
 */
#include "shared/SavedRecord.h"

#include "CFileRD.h"

std::optional<std::vector<uint8_t>> readSavedRecord(CFileRD& file) {
    void* buffer = nullptr;
    int n = 0;
    const bool read = file.Read(&buffer, &n);
    std::optional<std::vector<uint8_t>> bytes;
    if (read) bytes.emplace();
    if (read && buffer && n > 0) bytes->assign(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + n);
    if (buffer) CFileRD::ReleaseBuff(static_cast<char*>(buffer));
    return bytes;
}
