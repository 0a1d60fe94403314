#include "hub/PictureDownloads.h"

#include "BaseHelper.h"
#include "PubText.h"
#include "base/Log.h"
#include "catalogue/CNetCmdHandle.h"
#include "glue/PubGlue.h"
#include "net/HttpClient.h"
#include "pictures/PictureFiles.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "storage/FileWriter.h"
#include "storage/Files.h"

int g_downStatus = 0;

namespace PictureDownloads {

namespace {

std::string urlOf(const IMAGES_INFO& record, int variant) {
    return record.pictureBase + "/" + PUB_strformat("%d_%d_%d.png", record.type, record.pictureId, variant);
}

}  // namespace

void start(const IMAGES_INFO& record) {
    g_downStatus = 0;
    engine::HttpRequest line;
    line.url = urlOf(record, 0);
    engine::HttpClient::instance().send(line, [record](const engine::HttpResponse& r) {
        onHttpResponseBigImage2(record, r.succeeded, r.status, r.body);
    });
    engine::HttpRequest reference;
    reference.url = urlOf(record, 11);
    engine::HttpClient::instance().send(reference, [record](const engine::HttpResponse& r) {
        onHttpResponseReferImage(record, r.succeeded, r.status, r.body);
    });
}

// A failed transfer or a body that is no picture fails like any other status: the picture stays in the remote
// list and the player hears of it. The body is written by the file writer, off the frame; its record follows once it
// is on disk.
void onHttpResponseBigImage(const IMAGES_INFO& record, bool succeeded, long status, const std::string& body,
                            std::function<void()> settled) {
    if (!succeeded || status != 200 || !CNetCmdHandle::looksLikePicture(body)) {
        if (!succeeded) ENGINE_LOG("response failed");
        {
            std::lock_guard lock(g_mtxAttachInfo);
            if (g_downStatus == 0) g_downStatus = 1;
        }
        if (settled) settled();
        return;
    }
    const std::string path = GetRemoteOriginalPicPath(record.type, record.pictureId);
    engine::FileWriter::instance().replace(
        path, [body] { return std::vector<uint8_t>(body.begin(), body.end()); },
        [record, path, settled = std::move(settled)](bool written) {
            {
                std::lock_guard lock(g_mtxAttachInfo);
                _vusk_pic_attach existing;
                if (!written) {
                    if (g_downStatus == 0) g_downStatus = 1;
                } else if (!GetPicAttachInfoBy(record.type, record.pictureId, existing)) {
                    g_vctVuskPicAttachInfo.push_back({record.pictureId, record.type, record.price, 1, 0, 0, 0});
                    // A picture whose record is not on disk would be gone at the next start: it is not offered now
                    // either, and the download fails as a whole.
                    if (!WritePicAttach(g_vctVuskPicAttachInfo)) {
                        g_vctVuskPicAttachInfo.pop_back();
                        engine::Files::removeFile(path);
                        if (g_downStatus == 0) g_downStatus = 1;
                    }
                }
            }
            if (settled) settled();
        });
}

void onHttpResponseBigImage2(const IMAGES_INFO& record, bool succeeded, long status, const std::string& body) {
    onHttpResponseBigImage(record, succeeded, status, body, reportFailure);
}

void reportFailure() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene || scene->getName() != "CategorySceneName" || g_downStatus != 1) return;
    tovalin::common::showToast(ns_common::byLanguage(ns_common::languageCode(), "下载失败，请稍后再试",
                                                     "失敗をダウンロードし、後で再試行してください",
                                                     "Download failed, please try again later"));
    g_downStatus = 0;
}

void onHttpResponseReferImage(const IMAGES_INFO& record, bool succeeded, long status, const std::string& body) {
    if (!succeeded || status != 200 || !CNetCmdHandle::looksLikePicture(body)) return;
    engine::FileWriter::instance().replace(
        engine::Files::instance().writableFolder() + GetReferPicName(record.type, record.pictureId),
        [body] { return std::vector<uint8_t>(body.begin(), body.end()); });
}

}  // namespace PictureDownloads
