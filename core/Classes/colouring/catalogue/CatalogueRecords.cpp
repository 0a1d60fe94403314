/*
 * Turns picture-catalogue records into bytes and back, for the server's requests and replies and
 * for the cache files. A reply first goes through replyBody, which checks its head, and the bytes
 * after the head then go to decodeIds or decodeInfos. Each encoder writes its fields in the order
 * its decoder reads them, so the two must change together. The functions share no state.
 */
#include "catalogue/CatalogueRecords.h"

#include "ByteReader.h"

namespace catalogue {

using tovalin::sdk::ByteReader;
using tovalin::sdk::ByteWriter;

// Four head bytes, then four per payload value: request(1, {3}) gives 00 01 01 00 03 00 00 00.
std::vector<uint8_t> request(uint16_t command, const std::vector<int32_t>& payload) {
    ByteWriter writer;
    writer.u8(0x00);
    writer.u8(0x01);
    writer.u16(command);
    for (int32_t v : payload) writer.i32(v);
    return std::move(writer.data());
}

// On success body points into the caller's buffer, which must outlive it; on failure both outputs
// stay untouched. The reader's ok() also turns away replies under four bytes, for which size - 4
// would wrap round.
bool replyBody(const uint8_t* data, size_t size, uint16_t command, const uint8_t** body, size_t* bodySize) {
    ByteReader reader(data, size);
    uint8_t first = reader.u8(), second = reader.u8();
    uint16_t echoed = reader.u16();
    if (!reader.ok() || first != 0x00 || second != 0x01 || echoed != command) return false;
    *body = data + 4;
    *bodySize = size - 4;
    return true;
}

std::vector<IMAGE_IDS> decodeIds(const uint8_t* data, size_t size) {
    std::vector<IMAGE_IDS> ids;
    ByteReader reader(data, size);
    // Whole records only: 30 bytes give two ids and the last six bytes are ignored.
    for (size_t n = size / kIdsSize; n > 0; --n) {
        IMAGE_IDS entry;
        entry.id = reader.i32();
        entry.value = reader.i32();
        entry.unused = reader.i32();
        ids.push_back(entry);
    }
    return ids;
}

std::vector<IMAGES_INFO> decodeInfos(const uint8_t* data, size_t size) {
    std::vector<IMAGES_INFO> infos;
    ByteReader reader(data, size);
    for (size_t n = size / kInfoSize; n > 0; --n) {
        IMAGES_INFO info;
        info.catalogueId = reader.i32();
        info.pictureId = reader.i32();
        info.type = reader.i32();
        info.order = reader.i32();
        info.price = reader.i32();
        info.thumbBase = reader.fixedText(kUrlSize);
        info.pictureBase = reader.fixedText(kUrlSize);
        // Stops at the first record that could not be read whole, so no half-filled one gets into
        // the list.
        if (!reader.ok()) break;
        infos.push_back(std::move(info));
    }
    return infos;
}

void encodeInfo(const IMAGES_INFO& info, std::vector<uint8_t>& out) {
    ByteWriter writer;
    for (int v : {info.catalogueId, info.pictureId, info.type, info.order, info.price}) writer.i32(v);
    writer.fixedText(info.thumbBase.c_str(), kUrlSize);
    writer.fixedText(info.pictureBase.c_str(), kUrlSize);
    out.insert(out.end(), writer.data().begin(), writer.data().end());
}

std::vector<uint8_t> encodeInfos(const std::vector<IMAGES_INFO>& infos) {
    std::vector<uint8_t> out;
    for (const auto& info : infos) encodeInfo(info, out);
    return out;
}

std::vector<uint8_t> encodeIdsCache(const std::vector<CategoryIds>& categories) {
    ByteWriter writer;
    for (const auto& category : categories) {
        writer.i32(category.category);
        // All 128 ids come first, then all 128 values. Unused slots get id 0, which decodeIdsCache
        // skips, and ids past the 128th are dropped.
        for (size_t i = 0; i < kIdsPerCategory; ++i) writer.i32(i < category.ids.size() ? category.ids[i].id : 0);
        for (size_t i = 0; i < kIdsPerCategory; ++i) writer.i32(i < category.ids.size() ? category.ids[i].value : 0);
    }
    return std::move(writer.data());
}

std::vector<CategoryIds> decodeIdsCache(const uint8_t* data, size_t size) {
    std::vector<CategoryIds> out;
    for (size_t r = 0; r < size / kIdsRecordSize; ++r) {
        // A reader for each record keeps every category at its own multiple of 1028 bytes.
        ByteReader reader(data + r * kIdsRecordSize, kIdsRecordSize);
        CategoryIds category;
        category.category = reader.i32();
        int32_t ids[kIdsPerCategory], values[kIdsPerCategory];
        for (auto& v : ids) v = reader.i32();
        for (auto& v : values) v = reader.i32();
        for (size_t i = 0; i < kIdsPerCategory; ++i) {
            if (ids[i] >= 1) category.ids.push_back({ids[i], values[i], 0});
        }
        out.push_back(std::move(category));
    }
    return out;
}

}  // namespace catalogue
