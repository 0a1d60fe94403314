// Downloaded pictures: thumbnails, reference pictures and ad pictures, PNG or JPEG.
#include <cstdint>

#include "image/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto image = engine::decodeImage(data, size)) {
        if (image->width <= 0 || image->height <= 0) __builtin_trap();
    }
    return 0;
}
