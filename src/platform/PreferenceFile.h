#pragma once

#include <filesystem>
#include <memory>

#include "platform/Preferences.h"

struct sqlite3;

namespace fivelane::platform {

/// The SQLite file behind the preferences. One thread at a time.
class PreferenceFile {
public:
    explicit PreferenceFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Everything stored. A damaged file is renamed to "<name>.damaged-<n>" and reads as empty. One that
    /// cannot be written is read as it stands.
    /// Throws std::runtime_error when another launch has the file open.
    Preferences::Values Load();

    /// Writes all of the changes or none. Returns why it failed, or an empty text.
    std::string Write(const Preferences::Changes& changes);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open();
    Preferences::Values LoadReadOnly() const;
    void SetAside();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
    /// The file holds progress that may not have been read, which this launch must not write over.
    bool keepUntouched = false;
};

}  // namespace fivelane::platform
