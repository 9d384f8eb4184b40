/*
 * Mirrors the asset folder into a test's own folder, with real directories and one symbolic link
 * per file, so that removing or replacing an entry changes only the mirror.
 */
#pragma once

#include <filesystem>
#include <fstream>

#include "platform/Assets.h"
#include "platform/Files.h"

namespace fivelane {

/// The shipped assets again, as links, so that a test can take files away or replace them.
class AssetCopy {
public:
    explicit AssetCopy(std::filesystem::path folder) : root(std::move(folder)) {
        const std::filesystem::path shipped = platform::AssetFolder();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
            if (entry.is_directory()) continue;
            const std::filesystem::path link = root / entry.path().lexically_relative(shipped);
            create_directories(link.parent_path());
            create_symlink(entry.path(), link);
        }
    }

    std::string Read(const std::string& name) const { return platform::ReadFile(root / name).value(); }
    void Remove(const std::string& name) const { remove(root / name); }
    void Replace(const std::string& name, std::string_view bytes) const {
        // The link must go first: opening it for writing would follow it and overwrite the shipped
        // asset. The stream then creates an ordinary file in its place.
        Remove(name);
        std::ofstream(root / name, std::ios::binary) << bytes;
    }

    const std::filesystem::path root;
};

}  // namespace fivelane
