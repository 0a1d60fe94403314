#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One id of a category as the catalogue lists it.
struct IMAGE_IDS {
    int id = 0;
    int value = 0;
    int unused = 0;
};

/// One catalogue picture.
struct IMAGES_INFO {
    int catalogueId = 0;
    int pictureId = 0;
    int type = 0;
    int order = 0;
    int price = 0;
    std::string thumbBase;
    std::string pictureBase;
};

/// Orders two records by their order key, ascending.
inline bool vusk_imginfo_cmp(const IMAGES_INFO& a, const IMAGES_INFO& b) {
    return a.order < b.order;
}

/// The catalogue's wire and cache records: little-endian, fixed fields, text zero-padded.
namespace catalogue {

constexpr uint16_t kIdsCommand = 1;
constexpr uint16_t kInfoCommand = 2;
constexpr size_t kIdsSize = 12;
constexpr size_t kInfoSize = 180;
constexpr size_t kUrlSize = 80;
constexpr size_t kIdsPerCategory = 128;
constexpr size_t kIdsRecordSize = 4 + kIdsPerCategory * 8;

std::vector<uint8_t> request(uint16_t command, const std::vector<int32_t>& payload);
/// The records after a reply's head when the head is 0x00 0x01 and the echoed command matches; false otherwise.
bool replyBody(const uint8_t* data, size_t size, uint16_t command, const uint8_t** body, size_t* bodySize);

std::vector<IMAGE_IDS> decodeIds(const uint8_t* data, size_t size);
std::vector<IMAGES_INFO> decodeInfos(const uint8_t* data, size_t size);
void encodeInfo(const IMAGES_INFO& info, std::vector<uint8_t>& out);
std::vector<uint8_t> encodeInfos(const std::vector<IMAGES_INFO>& infos);

/// The ids cache: one 1028-byte record per category, at most 128 ids each.
struct CategoryIds {
    int category = 0;
    std::vector<IMAGE_IDS> ids;
};
std::vector<uint8_t> encodeIdsCache(const std::vector<CategoryIds>& categories);
/// Slots with an id below 1 are skipped.
std::vector<CategoryIds> decodeIdsCache(const uint8_t* data, size_t size);

}  // namespace catalogue
