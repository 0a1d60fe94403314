#pragma once

#include <sstream>
#include <string>

namespace ns_common {

/// The value as a text stream writes it: decimal, a minus sign for negatives, no padding.
template <class T>
std::string ConvertToString(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace ns_common
