/*
 * Makes a uniquely named folder and removes it with the object.
 */
#include "support/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace support {

TempDir::TempDir() {
    // mkdtemp replaces the X characters in place, so this string ends up as the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "hollow-pike-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempDir::~TempDir() {
    // Taking an error code keeps remove_all from throwing its filesystem errors out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace support
