#pragma once

#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogueRecords.h"

class KRUClient;

/// One connection to the picture catalogue server: ids of a category, records of up to 1000 ids.
class AccessImagesServer {
public:
    static constexpr unsigned short VUSK_SERV_PORT = 6089;
    static constexpr size_t kMaxIds = 1000;

    AccessImagesServer();
    ~AccessImagesServer();

    bool Connect(const std::string& host, const unsigned short& port);
    bool GetImageIDs(const int& category, std::vector<IMAGE_IDS>& ids);
    /// 1 on success, 0 on failure, 1000 (sending nothing) for more than 1000 ids.
    int GetImagesInfor(const std::vector<int>& ids, std::vector<IMAGES_INFO>& infos);

private:
    bool SnRData(uint16_t command, const std::vector<int32_t>& payload, std::vector<uint8_t>& reply);

    std::unique_ptr<KRUClient> m_client;
};
