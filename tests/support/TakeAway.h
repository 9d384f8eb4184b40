#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace fivelane {

/// Removes a folder that a store writing on a thread of its own may still be finishing a file in: such a
/// file can appear between the listing and the last removal, so removal is tried again for a second.
inline void RemoveOnceLeft(const std::filesystem::path& folder) {
    std::error_code error;
    for (int tries = 0; tries < 100; ++tries) {
        std::filesystem::remove_all(folder, error);
        if (!error) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << folder << ": " << error.message();
}

/// Takes a folder away in one step, as a player or a cleaner deleting it would, then removes it: removing it
/// where it stands, file by file, races a store that may make a file in it meanwhile.
inline void TakeAway(const std::filesystem::path& folder) {
    const std::filesystem::path aside = folder.string() + " taken away";
    std::filesystem::rename(folder, aside);
    RemoveOnceLeft(aside);
}

}  // namespace fivelane
