// What the download servers send as text: version files, ad-slot texts and the share configuration.
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "online/CConfigFileParser.h"
#include "online/KruCommonParamGet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::place("version.txt", data, size);
    {
        CConfigFileParser parser(path.c_str());
        char value[64];
        parser.GetValueByKey("version", value, sizeof value);
        parser.GetValueByKey("filename", value, sizeof value);
        parser.GetValueByKey("", value, 1);
    }
    ns_common::parseItems(text);
    ns_common::fieldAfter(text, "title:");
    return 0;
}
