#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Color.h"

namespace fivelane::GameUtility {

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", the '#' optional. Anything else is clear.
Color HexToColor(std::string_view hex);

/// 1234567 as "1,234,567".
std::string CommaSeperated(std::int64_t value);

bool NetAvailable();
bool IsWifi();

/// The asset folder as a "file://" address.
std::string AppContentPath();

/// The path up to its last '.', unless that is its first character.
std::string RemoveExtension(std::string_view path);
std::string AddExtension(std::string_view path, std::string_view extName);
/// With backslashes for slashes.
std::string FormatToSysFilePath(std::string_view path);

}  // namespace fivelane::GameUtility
