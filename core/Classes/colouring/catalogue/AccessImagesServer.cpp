/*
 * Sends catalogue commands over one kept connection and decodes the answers. Connect must succeed
 * first; both queries then get the raw reply from SnRData and pass it through catalogue::replyBody
 * before decoding it.
 */
#include "catalogue/AccessImagesServer.h"

#include "KRUClient.h"
#include "KRUClientLib/SWL_Public.h"

AccessImagesServer::AccessImagesServer() {
    SWL_Init();
}

AccessImagesServer::~AccessImagesServer() = default;

bool AccessImagesServer::Connect(const std::string& host, const unsigned short& port) {
    // A client already held makes this fail; a failed attempt stores nothing, so Connect can be
    // called again.
    if (m_client) return false;
    auto client = std::make_unique<KRUClient>(host.c_str(), port);
    if (!client->Connected()) return false;
    m_client = std::move(client);
    return true;
}

bool AccessImagesServer::SnRData(uint16_t command, const std::vector<int32_t>& payload, std::vector<uint8_t>& reply) {
    reply.clear();
    if (!m_client) return false;
    // A connection lost since the last exchange is opened again here.
    if (!m_client->Connected() && !m_client->Connect()) return false;
    std::vector<uint8_t> body = catalogue::request(command, payload);
    char* answer = nullptr;
    int length = 0;
    bool sent =
        m_client->SendAndRecv(reinterpret_cast<char*>(body.data()), static_cast<int>(body.size()), &answer, &length);
    // Takes the buffer over before the checks, so it is freed on each return below.
    std::unique_ptr<char[]> owned(answer);
    if (!sent || !answer || length < 4) return false;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(answer);
    if (bytes[0] != 0x00 || bytes[1] != 0x01) return false;
    reply.assign(bytes, bytes + length);
    return true;
}

bool AccessImagesServer::GetImageIDs(const int& category, std::vector<IMAGE_IDS>& ids) {
    if (category < 0) return false;
    std::vector<uint8_t> reply;
    if (!SnRData(catalogue::kIdsCommand, {category}, reply)) {
        // A failed exchange empties the list, while a negative category or a refused reply leaves
        // it as it was.
        ids.clear();
        return false;
    }
    const uint8_t* body = nullptr;
    size_t size = 0;
    if (!catalogue::replyBody(reply.data(), reply.size(), catalogue::kIdsCommand, &body, &size)) return false;
    ids = catalogue::decodeIds(body, size);
    return true;
}

int AccessImagesServer::GetImagesInfor(const std::vector<int>& ids, std::vector<IMAGES_INFO>& infos) {
    if (ids.size() > kMaxIds) return static_cast<int>(kMaxIds);
    // Cleared after the size check: too many ids leave the caller's records untouched.
    infos.clear();
    std::vector<uint8_t> reply;
    if (!SnRData(catalogue::kInfoCommand, std::vector<int32_t>(ids.begin(), ids.end()), reply)) return 0;
    const uint8_t* body = nullptr;
    size_t size = 0;
    if (!catalogue::replyBody(reply.data(), reply.size(), catalogue::kInfoCommand, &body, &size)) return 0;
    infos = catalogue::decodeInfos(body, size);
    return 1;
}
