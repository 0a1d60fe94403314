// Replies of a name server and address records as the record store serves them.
#include <cstdint>
#include <string>

#include "KRUClientLib/SWL_Gethostbyname.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    unsigned addresses[8];
    int count = 0;
    const unsigned short id = size >= 2 ? static_cast<unsigned short>(data[0] | data[1] << 8) : 0;
    if (swl::parseDnsReply(data, static_cast<int>(size), id, addresses, 8, &count) && (count < 0 || count > 8)) {
        __builtin_trap();
    }
    swl::unscrambleAddressRecord(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
