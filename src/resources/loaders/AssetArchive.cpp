/*
 * Converts between a map of named files and one byte string that opens with a signature line;
 * Unpack cuts pieces off the front of its view until nothing is left.
 */
#include "resources/loaders/AssetArchive.h"

#include <fmt/format.h>

#include "core/util/Strings.h"

namespace fivelane {
namespace {

constexpr std::string_view Signature = "Fivelane archive 1\n";

}  // namespace

AssetArchivePtr AssetArchive::Unpack(std::string_view bytes) {
    if (!bytes.starts_with(Signature)) return nullptr;
    bytes.remove_prefix(Signature.size());

    auto archive = std::make_shared<AssetArchive>();
    while (!bytes.empty()) {
        const std::size_t lineEnd = bytes.find('\n');
        const std::size_t blank = bytes.find(' ');
        // A missing blank is npos, the greatest value, so this test catches it too.
        if (lineEnd == std::string_view::npos || blank > lineEnd) return nullptr;
        const int size = ParseInt(bytes.substr(0, blank)).value_or(-1);
        // For "3 a.txt" blank is 1 and lineEnd 7, so the name is the 5 characters from position 2;
        // later blanks belong to the name.
        const std::string name(bytes.substr(blank + 1, lineEnd - blank - 1));
        bytes.remove_prefix(lineEnd + 1);
        if (size < 0 || size > std::ssize(bytes)) return nullptr;
        archive->files[name] = bytes.substr(0, size);
        bytes.remove_prefix(size);
    }
    return archive;
}

std::string AssetArchive::Pack() const {
    std::string bytes(Signature);
    for (const auto& [name, content] : files) bytes += fmt::format("{} {}\n", content.size(), name) + content;
    return bytes;
}

}  // namespace fivelane
