/*
 * Both kinds of file get their names from one function, which adds a digest only where the name
 * cannot stand unchanged.
 */
#include "core/mysongs/SongFiles.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/FileNames.h"

namespace fivelane {

std::string ChartFileName(std::string_view name) { return SongFileName(name, ".txt"); }

std::string AnalysisFileName(std::string_view name) { return SongFileName(name, ".rthm"); }

std::string SongFileName(std::string_view name, std::string_view extension) {
    using platform::LongestFileName;
    std::string safe(name);
    std::erase_if(safe, [](char byte) { return byte == '/' || byte == '\0'; });  // it would leave its folder
    if (safe.size() == name.size() && safe.size() + extension.size() <= LongestFileName)
        return safe + std::string(extension);
    // Taken from the whole name, not the stripped one: "a/b" becomes "ab" plus a digest, while
    // "ab" stays plain.
    const std::string digest = fmt::format(" {:016x}", platform::NameDigest(name));
    std::size_t room = LongestFileName - std::min(LongestFileName, extension.size() + digest.size());
    if (safe.size() > room) {
        while (room > 0 && (static_cast<unsigned char>(safe[room]) & 0xC0) == 0x80) --room;
        safe.resize(room);
    }
    return safe + digest + std::string(extension);
}

}  // namespace fivelane
