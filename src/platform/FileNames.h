#pragma once

// What file systems allow in a name, and a digest that makes a name too long for them short again.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fivelane::platform {

/// What the file systems of phones and desktops take in one name, in bytes.
inline constexpr std::size_t LongestFileName = 255;

/// FNV-1a of the bytes: short, and the same on every device and in every release, so that a name cut to fit
/// with it finds its file again after an update.
constexpr std::uint64_t NameDigest(std::string_view name) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : name) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace fivelane::platform
