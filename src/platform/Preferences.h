#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/StorageFault.h"

namespace fivelane::platform {

class PreferenceWriter;

/// The key/value store of the player's progress. Main thread only.
///
/// All of it is in memory: a read is one look-up and sees every earlier write. The changes of a frame reach
/// the disk together or not at all, on another thread. A damaged file is set aside and what can still be read
/// of it is kept; a failed write is logged and tried again until it succeeds.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// What has changed since the last commit.
    struct Changes {
        bool deleteAllFirst = false;
        std::map<std::string, std::optional<Value>> values;  ///< An empty value deletes its key.

        bool IsEmpty() const { return !deleteAllFirst && values.empty(); }
    };

    explicit Preferences(const std::filesystem::path& file);
    /// Flushes.
    ~Preferences();

    /// A missing key, or one that holds another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    bool HasKey(std::string_view key) const { return values.contains(key); }
    const Values& All() const { return values; }

    /// Storing the value that a key already has costs nothing.
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Hands the changes so far to the writer as one unit, without waiting. The frame loop does this at the
    /// end of each frame; game code never should, or a kill could split a reward from its cost.
    void Commit();
    /// Commits and waits for the disk. False when the write failed.
    bool Flush();

    /// Whether the last write failed, so that something set since then is not yet on the disk.
    bool IsFailing() const { return Failing() != StorageFault::None; }
    /// Why the last write failed, or `None`.
    StorageFault Failing() const;
    /// Whether, at launch, some of what the file held could not be read.
    bool LostSomeAtLaunch() const { return lostSomeAtLaunch; }

private:
    void Set(std::string_view key, Value value);

    Values values;
    Changes changes;
    bool lostSomeAtLaunch = false;
    std::unique_ptr<PreferenceWriter> writer;
};

}  // namespace fivelane::platform
