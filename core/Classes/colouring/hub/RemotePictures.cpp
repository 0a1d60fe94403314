/*
 * Keeps the hub's list of catalogue pictures under one lock, drops an entry when the picture files
 * report a removal, and hands list requests to the requester or, without one, straight to the
 * receiver.
 */
#include "hub/RemotePictures.h"

#include <algorithm>

#include "pictures/PictureFiles.h"

RemotePictures& RemotePictures::instance() {
    static RemotePictures pictures;
    // Joined once, at the first call of instance(); until then RemovePicBy has no hook leading
    // here.
    static const bool joined = [] {
        SetRemoteForget([](int type, int id) { RemotePictures::instance().forget(type, id); });
        return true;
    }();
    (void)joined;
    return pictures;
}

void RemotePictures::replaceKnown(std::vector<Picture> pictures) {
    std::lock_guard lock(_mutex);
    _known = std::move(pictures);
}

void RemotePictures::forget(int type, int id) {
    std::lock_guard lock(_mutex);
    _known.erase(std::remove_if(_known.begin(), _known.end(),
                                [&](const Picture& p) { return p.type == type && p.id == id; }),
                 _known.end());
}

void RemotePictures::request(int type) {
    if (_requester) {
        _requester(type);
    } else {
        notify(type);
    }
}
