#pragma once

// What proves a row of the preference store sound, and the search for sound rows in a damaged file.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Preferences.h"

namespace fivelane::platform {

/// A digest of one key and its value, stored in the row beside them. Changing any byte of either, or the
/// value's type, changes it.
std::uint64_t RowDigest(std::string_view key, const Preferences::Value& value);

/// The count and the digest of a whole store: the sum of its rows' digests, which a change of one row
/// updates without reading the others.
struct StoreDigest {
    std::int64_t rows = 0;
    std::uint64_t sum = 0;

    void Add(std::uint64_t row) { ++rows, sum += row; }
    void Remove(std::uint64_t row) { --rows, sum -= row; }
    void Add(const StoreDigest& other) { rows += other.rows, sum += other.sum; }
    bool operator==(const StoreDigest&) const = default;
};

/// What proves the store's own count and digest, stored beside them.
std::uint64_t SummaryDigest(const StoreDigest& digest);

/// Every row whose key, value and digest agree, wherever its bytes lie in the file: in a page that the
/// file's own structure no longer reaches, or with the page's header gone. A key may be found more than
/// once where old copies of its row are left in the file.
std::vector<std::pair<std::string, Preferences::Value>> FindSoundRows(std::string_view file);

/// In the same way, every count and digest of the whole store that its own digest proves.
std::vector<StoreDigest> FindSoundSummaries(std::string_view file);

}  // namespace fivelane::platform
