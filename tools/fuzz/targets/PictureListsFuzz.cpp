// The colouring book's picture lists, picture states and catalogue records and caches. The first byte picks one.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/CatalogueRecords.h"
#include "pictures/PictureFiles.h"

// The first byte modulo 5 picks the reader, which gets only the bytes after it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t* bytes = data + 1;
    const size_t n = size - 1;
    switch (data[0] % 5) {
        case 0: {
            std::vector<_vusk_pic_info*> list;
            ParseVuskCateJson(std::string(reinterpret_cast<const char*>(bytes), n), list);
            FreeVuskCateJson(list);
            break;
        }
        case 1:
            DecodePicAttach(bytes, n);
            break;
        case 2: {
            const uint8_t* body = nullptr;
            size_t bodySize = 0;
            // The selector's high four bits double as the third argument: 0x02 and 0x11 both land
            // here, passing 0 and 1. The decoders see a body only if replyBody accepts the
            // envelope.
            if (catalogue::replyBody(bytes, n, data[0] >> 4, &body, &bodySize)) {
                catalogue::decodeIds(body, bodySize);
                catalogue::decodeInfos(body, bodySize);
            }
            break;
        }
        case 3:
            // The same decoder as above, here fed directly with no envelope to pass first.
            catalogue::decodeInfos(bytes, n);
            break;
        default:
            catalogue::decodeIdsCache(bytes, n);
            break;
    }
    return 0;
}
