#pragma once

#include <filesystem>
#include <memory>
#include <utility>

#include "platform/Preferences.h"
#include "platform/StorageFault.h"

struct sqlite3;

namespace fivelane::platform {

/// The SQLite file behind the preferences. One thread at a time.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Everything stored. A damaged file is renamed to "<name>.damaged-<n>", and what can still be read of it
    /// goes into a new one. One that cannot be written is read as it stands.
    /// Throws std::runtime_error when another launch has the file open.
    Preferences::Values Load();

    /// Writes all of the changes or none. Returns why it failed, or an empty text.
    std::string Write(const Preferences::Changes& changes);
    /// Why the last write failed, as the player is told it.
    StorageFault Fault() const { return fault; }

    /// After `Load`: the file was damaged, and some of it could not be read.
    bool LostSome() const { return lostSome; }
    /// After `Load`: what was rescued from a damaged file and could not yet be written to the new one.
    Preferences::Changes TakeUnwritten() { return std::exchange(unwritten, {}); }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    static std::unique_ptr<sqlite3, Closer> OpenDatabase(const std::filesystem::path& file);
    /// Makes the store first, where there is none.
    void Open();
    std::string TryWrite(const Preferences::Changes& changes);
    void GiveBackFreeSpace();
    Preferences::Values LoadReadOnly(bool& readable) const;
    void SetAside();
    void KeepRescued(const Preferences::Values& rescued);
    /// After the file was taken away with its folder: makes them again, with what the open file holds.
    std::string MoveIntoNewFile(const Preferences::Changes& changes);

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
    /// The file holds progress that may not have been read, which this launch must not write over.
    bool keepUntouched = false;
    bool lostSome = false;
    bool setAside = false;
    Preferences::Changes unwritten;
    StorageFault fault = StorageFault::None;
};

}  // namespace fivelane::platform
