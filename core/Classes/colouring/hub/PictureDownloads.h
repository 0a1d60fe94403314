#pragma once

#include <string>

#include "catalogue/CatalogueRecords.h"

/// Set after a failed line-art download until the hub has shown its toast.
extern int g_downStatus;

/// The two files of a catalogue picture the player downloads: its line art, which makes it a normal picture with a
/// new-picture state record, and its reference picture. Completions run on the engine thread.
namespace PictureDownloads {

void start(const IMAGES_INFO& record);
/// The line art's completion: writes a picture body and adds its record; failures set `g_downStatus`.
void onHttpResponseBigImage(const IMAGES_INFO& record, bool succeeded, long status, const std::string& body);
/// Then, while the hub runs, one toast for the failures so far.
void reportFailure();
/// The line-art request's completion: the two above, in that order.
void onHttpResponseBigImage2(const IMAGES_INFO& record, bool succeeded, long status, const std::string& body);
void onHttpResponseReferImage(const IMAGES_INFO& record, bool succeeded, long status, const std::string& body);

}  // namespace PictureDownloads
