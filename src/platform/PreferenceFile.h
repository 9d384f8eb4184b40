#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "platform/Preferences.h"
#include "platform/StorageFault.h"

struct sqlite3;

namespace fivelane::platform {

/// The SQLite file behind the preferences. One thread at a time.
///
/// Each row holds a digest of its key and value, and the file the count and sum of them, so that damage which
/// SQLite's own structure does not show is found too. Beside the file lies a copy of it as the last launch
/// that read it whole found it, which gives back what a damaged file no longer holds.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Everything stored. A damaged file is renamed to "<name>.damaged-<n>", and what can still be read of
    /// it, with what the last good copy holds of the rest, goes into a new one. One that cannot be written is
    /// read as it stands; one that this user may not read is left alone. Throws std::runtime_error when
    /// another launch has the file open.
    Preferences::Values Load();

    /// Writes all of the changes or none. Returns why it failed, or an empty text.
    std::string Write(const Preferences::Changes& changes);
    /// Why the last write failed, or why none can be made, as the player is told it.
    StorageFault Fault() const { return fault; }

    /// After `Load` read the file whole: keeps the copy of it, once, before anything is written. A write does
    /// this first.
    void KeepCopyIfDue();

    /// The open file is no longer at its path, so that what it holds is not where the next launch looks.
    bool HasLostItsPath() const { return !keepUntouched && database && !IsStillAtItsPath(); }

    /// After `Load`: the file was damaged, and some of it could not be read.
    bool LostSome() const { return lostSome; }
    /// After `Load`: what was rescued from a damaged file and could not yet be written to the new one.
    Preferences::Changes TakeUnwritten() { return std::exchange(unwritten, {}); }

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;
    /// Which file a name leads to; another file put in its place has another.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Rescued {
        Preferences::Values values;
        bool whole = false;
    };

    static Database OpenDatabase(const std::filesystem::path& file);
    static std::optional<Identity> IdentityOf(const std::filesystem::path& file);
    Preferences::Values LoadFromTheFile();
    /// Makes the store first, where there is none.
    void Open();
    std::string TryWrite(const Preferences::Changes& changes);
    /// `changes` over all that the game holds.
    Preferences::Changes WithAllGiven(const Preferences::Changes& changes) const;
    bool IsStillAtItsPath() const;
    void LetGoOfThePath();
    void GiveBackFreeSpace();
    void KeepCopy();
    Preferences::Values LoadReadOnly(bool& readable) const;
    /// What the last good copy holds, where it reads whole.
    static Preferences::Values ReadCopy(const std::filesystem::path& copy);
    Rescued Rescue(bool soundFile);
    void SetAside();
    void KeepRescued(const Preferences::Values& rescued);
    /// When the file at the path is no longer the one that was opened: makes a new one there, with what the
    /// open file holds, or with `given` where it can no longer be read, and sets aside whatever stood there.
    std::string MoveIntoNewFile(const Preferences::Changes& changes);
    std::string PutInPlace(const std::filesystem::path& made);

    std::filesystem::path path;
    Database database;
    std::optional<Identity> opened;
    std::optional<Identity> openedJournal;
    /// The file holds progress that may not have been read, which this launch must not write over.
    bool keepUntouched = false;
    bool lostSome = false;
    bool setAside = false;
    bool hasDigests = false;
    bool copyDue = false;
    /// The last write failed on damage that the file's own checks found.
    bool foundDamage = false;
    Preferences::Changes unwritten;
    /// What `Load` gave with every change handed to `Write` since, written or not: what the game holds.
    Preferences::Values given;
    StorageFault fault = StorageFault::None;
};

}  // namespace fivelane::platform
