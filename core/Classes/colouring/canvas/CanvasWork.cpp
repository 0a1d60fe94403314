#include "canvas/CanvasWork.h"

#include <utility>

#include "base/Log.h"
#include "canvas/PictureCodec.h"
#include "pictures/PictureFiles.h"
#include "storage/Files.h"
#include "storage/KeyValueStore.h"

bool CanvasWork::readFile(const std::string& path, bool keepUndo) {
    auto decoded = picture_codec::decodeFile(path);
    if (!decoded) return false;
    if (decoded->hadAlpha) decoded->picture.lock();
    if (keepUndo) {
        m_picImage.replacePixels(std::move(decoded->picture));
    } else {
        m_picImage = std::move(decoded->picture);
    }
    _path = path;
    return true;
}

bool CanvasWork::readLineArt(const std::string& path) {
    return readFile(path, true);
}

bool CanvasWork::loadPicture(int type, int id, int variant) {
    m_picImage = CanvasPicture();
    _path.clear();
    m_changed = false;
    m_type = type;
    m_id = id;
    m_variant = variant;
    // Last of all the line art that the themed chooser downloaded.
    const std::string candidates[] = {
        GetWritablePicPath(type, id, variant), GetWritablePicPath(type, id, 1), GetLocalOriginalPicPath(type, id),
        GetRemoteOriginalPicPath(type, id),
        engine::Files::instance().writableFolder() + "ServPicSaveDir/" + GetOriginalPicName(type, id)};
    for (const auto& path : candidates) {
        bool exists = path.front() == '/' ? engine::Files::isFile(path) : PackagedExists(path);
        if (!exists) continue;
        if (readFile(path)) return true;
        // A damaged file falls back to the packaged line art.
        return readFile(GetLocalOriginalPicPath(type, id));
    }
    return false;
}

bool CanvasWork::countTap() {
    if (++m_fillCount < kTapsPerSave) return false;
    m_fillCount = 0;
    return true;
}

std::string CanvasWork::savePicture(std::function<void(bool written)> done) {
    if (std::exchange(*_saveFailed, false)) m_changed = true;
    if (m_picImage.empty() || !m_changed) return "";
    std::string path = GetWritablePicPath(m_type, m_id, saveVariant());
    std::weak_ptr<bool> failed = _saveFailed;
    picture_codec::saveRgbPngLater(m_picImage, path, [failed, path, done = std::move(done)](bool written) {
        if (!written) {
            ENGINE_WARN("the picture %s could not be saved", path.c_str());
            if (auto flag = failed.lock()) *flag = true;
        }
        if (done) done(written);
    });
    m_changed = false;
    return path;
}

int CanvasWork::freeSlot() const {
    bool first = engine::Files::isFile(GetWritablePicPath(m_type, m_id, kFirstSlot));
    bool second = engine::Files::isFile(GetWritablePicPath(m_type, m_id, kSecondSlot));
    if (first && second) return 0;
    if (m_variant >= kFirstSlot) return m_variant;
    return first ? kSecondSlot : kFirstSlot;
}

bool CanvasWork::saveIntoSlot(int slot, std::function<void(bool written)> done) {
    if (m_picImage.empty()) return false;
    // Dated when written, so that a slot never shows a date for a picture it does not hold.
    return picture_codec::saveRgbPngLater(
        m_picImage, GetWritablePicPath(m_type, m_id, slot),
        [tag = GetMyworkTag(m_type, m_id, slot), done = std::move(done)](bool written) {
            if (written) {
                engine::KeyValueStore::instance().setString(tag, GetCurTmString());
            }
            if (done) done(written);
        });
}

bool CanvasWork::recolour() {
    // Line art is never deleted: a picture opened as line art keeps its colouring in the work in progress. A file
    // that cannot be deleted stays; the line art is shown all the same.
    engine::Files::removeFile(GetWritablePicPath(m_type, m_id, saveVariant()));
    std::string line = GetRemoteOriginalPicPath(m_type, m_id);
    bool ok = engine::Files::isFile(line) && readLineArt(line);
    if (!ok) ok = readLineArt(GetLocalOriginalPicPath(m_type, m_id));
    if (!ok) return false;
    if (m_variant != 0) saveIntoSlot(m_variant);
    return true;
}

bool CanvasWork::adDue(uint32_t openTick, uint32_t now, int interval) {
    if (interval < 10) interval = 90;
    return openTick + uint32_t(interval) * 1000u < now;
}
