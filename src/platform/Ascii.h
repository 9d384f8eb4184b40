#pragma once

#include <string>
#include <string_view>

namespace fivelane::platform {

/// For names that are ASCII by definition: header names, file extensions, key names.
inline std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

}  // namespace fivelane::platform
