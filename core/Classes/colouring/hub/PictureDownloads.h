#pragma once

#include <functional>
#include <string>

#include "catalogue/CatalogueRecords.h"

/// Set after a failed line-art download until the hub has shown its toast.
extern int g_downStatus;

/// The two files of a catalogue picture the player downloads: its line art, which makes it a normal picture with a
/// new-picture state record, and its reference picture. Completions run on the engine thread.
namespace PictureDownloads {

void start(const IMAGES_INFO& record);
/// The line art's completion: hands a picture body to the file writer and adds its record once it is written;
/// failures set `g_downStatus`. `settled` runs on the engine thread when the outcome is known: at once for a body that
/// is refused, else after the write.
void onHttpResponseBigImage(const IMAGES_INFO& record, bool succeeded, long status, const std::string& body,
                            std::function<void()> settled = {});
/// Then, while the hub runs, one toast for the failures so far.
void reportFailure();
/// The line-art request's completion: the two above, in that order.
void onHttpResponseBigImage2(const IMAGES_INFO& record, bool succeeded, long status, const std::string& body);
void onHttpResponseReferImage(const IMAGES_INFO& record, bool succeeded, long status, const std::string& body);

}  // namespace PictureDownloads
