#pragma once

// What the player reads when the device will not keep or give back a file: language keys, one for each
// reason that the file system gives.

#include "platform/FileState.h"
#include "platform/StorageFault.h"

namespace fivelane {

/// The keys of one thing that could not be written, by fault.
struct FaultWords {
    const char* full;
    const char* readOnly;
    const char* missing;
    /// Only the preference store tells these apart; elsewhere they read as `full`.
    const char* damaged = nullptr;
    const char* unreadable = nullptr;
};

inline constexpr FaultWords ProgressNotSaved{"progress_not_saved", "progress_not_saved_read_only",
                                             "progress_not_saved_missing", "progress_not_saved_damaged",
                                             "progress_not_saved_unreadable"};
inline constexpr FaultWords SongNotDownloaded{"download_no_space", "download_read_only",
                                              "download_folder_missing"};
inline constexpr FaultWords RoadNotSaved{"diy_not_saved", "diy_not_saved_read_only", "diy_not_saved_missing"};

/// The key of `words` that tells of `fault`, which is not `None`.
constexpr const char* WordsFor(platform::StorageFault fault, const FaultWords& words) {
    switch (fault) {
        case platform::StorageFault::ReadOnly: return words.readOnly;
        case platform::StorageFault::Missing: return words.missing;
        case platform::StorageFault::Damaged: return words.damaged ? words.damaged : words.full;
        case platform::StorageFault::Unreadable: return words.unreadable ? words.unreadable : words.full;
        default: return words.full;
    }
}

/// The key that tells why a file of the player's, in the `state` that the device gives, cannot be played.
constexpr const char* WhyNotReadable(platform::FileState state) {
    return state == platform::FileState::Forbidden ? "diy_no_permission" : "diy_delete";
}

}  // namespace fivelane
