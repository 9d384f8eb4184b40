#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace fivelane {

/// Several files packed as one: the line "Fivelane archive 1", then for each a line "<size> <name>" and
/// its bytes. Any thread may use it.
struct AssetArchive {
    std::map<std::string, std::string> files;

    /// Null when the bytes are not a whole archive.
    static std::shared_ptr<AssetArchive> Unpack(std::string_view bytes);
    std::string Pack() const;
};

using AssetArchivePtr = std::shared_ptr<AssetArchive>;

}  // namespace fivelane
