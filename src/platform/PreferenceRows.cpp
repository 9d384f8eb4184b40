#include "platform/PreferenceRows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace fivelane::platform {
namespace {

/// FNV-1a over the bytes, with a final mix that spreads every bit of the state over the result.
class Hasher {
public:
    void Add(std::string_view bytes) {
        for (const char byte : bytes) state = (state ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    }
    void Add(std::uint64_t number) {
        std::array<char, sizeof number> bytes{};
        for (char& byte : bytes) byte = static_cast<char>(number & 0xff), number >>= 8;
        Add(std::string_view(bytes.data(), bytes.size()));
    }
    std::uint64_t Result() const {
        std::uint64_t mixed = state;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

private:
    std::uint64_t state = 0xcbf29ce484222325;
};

// The file's own layout, as far as the rows need it: a record of cells in pages, each cell a varint count
// of its bytes, as many as fit in the page, and the number of the page that holds the rest.

std::optional<std::uint64_t> Varint(std::string_view bytes, std::size_t& at) {
    std::uint64_t value = 0;
    for (int index = 0; index < 9; ++index) {
        if (at >= bytes.size()) return std::nullopt;
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        if (index == 8) return (value << 8) | byte;
        value = (value << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0) return value;
    }
    return std::nullopt;
}

std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t index = 0; index < width; ++index)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

/// The bytes that a column of the given serial type takes, or nothing for a type that no row holds.
std::optional<std::size_t> ColumnBytes(std::uint64_t type) {
    constexpr std::array<std::size_t, 10> fixed{0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < fixed.size()) return fixed[type];
    if (type < 12) return std::nullopt;
    return (type - 12) / 2;
}

bool IsInteger(std::uint64_t type) { return (type >= 1 && type <= 6) || type == 8 || type == 9; }
bool IsText(std::uint64_t type) { return type >= 13 && type % 2 == 1; }

std::int64_t Integer(std::string_view bytes, std::size_t at, std::uint64_t type) {
    if (type == 8 || type == 9) return static_cast<std::int64_t>(type - 8);
    const std::size_t width = *ColumnBytes(type);
    const std::uint64_t raw = BigEndian(bytes, at, width);
    const int unused = 64 - static_cast<int>(width) * 8;
    return static_cast<std::int64_t>(raw << unused) >> unused;
}

struct Layout {
    std::size_t pageSize = 4096;
    std::size_t usable = 4096;

    /// The most of a cell's payload that stays in its page, and the least where some does not.
    std::size_t MostLocal() const { return (usable - 12) * 64 / 255 - 23; }
    std::size_t LeastLocal() const { return (usable - 12) * 32 / 255 - 23; }
    std::size_t Local(std::size_t payload) const {
        if (payload <= MostLocal()) return payload;
        const std::size_t kept = LeastLocal() + (payload - LeastLocal()) % (usable - 4);
        return kept <= MostLocal() ? kept : LeastLocal();
    }
};

/// From the file's header; a damaged header gives the size that the store is made with.
Layout LayoutOf(std::string_view file) {
    if (file.size() < 100) return {};
    std::size_t pageSize = BigEndian(file, 16, 2);
    if (pageSize == 1) pageSize = 65536;
    const auto reserved = static_cast<std::size_t>(static_cast<unsigned char>(file[20]));
    if (pageSize < 512 || pageSize > 65536 || !std::has_single_bit(pageSize) || pageSize - reserved < 480)
        return {};
    return {pageSize, pageSize - reserved};
}

/// The whole payload of a cell whose local part starts at `at`, following its overflow pages.
std::optional<std::string> Payload(std::string_view file, const Layout& layout, std::size_t at,
                                   std::size_t size) {
    const std::size_t local = layout.Local(size);
    std::string payload(file.substr(at, local));
    if (local == size) return payload;
    const std::size_t pages = file.size() / layout.pageSize;
    std::uint64_t next = BigEndian(file, at + local, 4);
    for (std::size_t followed = 0; payload.size() < size; ++followed) {
        if (next == 0 || next > pages || followed >= pages) return std::nullopt;
        const std::size_t page = (next - 1) * layout.pageSize;
        payload.append(file.substr(page + 4, std::min(size - payload.size(), layout.usable - 4)));
        next = BigEndian(file, page, 4);
    }
    return payload;
}

/// A row of three columns (key, value, digest) whose digest is that of its key and value.
std::optional<std::pair<std::string, Preferences::Value>> SoundRow(std::string_view file,
                                                                   const Layout& layout, std::size_t start) {
    std::size_t at = start;
    const auto size = Varint(file, at);
    if (!size || *size < 4 || *size > file.size()) return std::nullopt;
    const std::size_t local = layout.Local(*size);
    const std::size_t pageEnd = std::min(file.size(), (start / layout.pageSize + 1) * layout.pageSize);
    if (at + local + (local < *size ? 4 : 0) > pageEnd) return std::nullopt;

    // The record's header: its length and the types of the three columns, all in the page.
    const std::string_view head = file.substr(at, local);
    std::size_t read = 0;
    const auto headerBytes = Varint(head, read);
    if (!headerBytes || *headerBytes > local) return std::nullopt;
    std::array<std::uint64_t, 3> types{};
    std::size_t body = 0;
    for (std::uint64_t& type : types) {
        const auto found = Varint(head, read);
        const auto bytes = found ? ColumnBytes(*found) : std::nullopt;
        if (!bytes || read > *headerBytes) return std::nullopt;
        type = *found;
        body += *bytes;
    }
    if (read != *headerBytes || *headerBytes + body != *size || !IsText(types[0]) || !IsInteger(types[2]))
        return std::nullopt;
    if (!IsInteger(types[1]) && types[1] != 7 && !IsText(types[1])) return std::nullopt;

    const auto payload = Payload(file, layout, at, *size);
    if (!payload) return std::nullopt;
    std::size_t column = *headerBytes;
    std::string key = payload->substr(column, *ColumnBytes(types[0]));
    column += key.size();
    Preferences::Value value;
    if (IsText(types[1])) {
        value = payload->substr(column, *ColumnBytes(types[1]));
    } else if (types[1] == 7) {
        value = static_cast<float>(std::bit_cast<double>(BigEndian(*payload, column, 8)));
    } else {
        value = static_cast<int>(Integer(*payload, column, types[1]));
    }
    column += *ColumnBytes(types[1]);
    const auto digest = static_cast<std::uint64_t>(Integer(*payload, column, types[2]));
    if (digest != RowDigest(key, value)) return std::nullopt;
    return std::pair{std::move(key), std::move(value)};
}

/// A record of three whole numbers, as the store's summary is: count, digest and the digest of those.
std::optional<StoreDigest> SoundSummary(std::string_view file, std::size_t start) {
    std::size_t at = start;
    const auto headerBytes = Varint(file, at);
    if (headerBytes != 4) return std::nullopt;
    std::array<std::uint64_t, 3> types{};
    std::size_t body = 0;
    for (std::uint64_t& type : types) {
        const auto found = Varint(file, at);
        if (!found || !IsInteger(*found)) return std::nullopt;
        type = *found;
        body += *ColumnBytes(type);
    }
    if (at != start + 4 || at + body > file.size()) return std::nullopt;
    std::array<std::int64_t, 3> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        numbers[index] = Integer(file, at, types[index]);
        at += *ColumnBytes(types[index]);
    }
    const StoreDigest digest{numbers[0], static_cast<std::uint64_t>(numbers[1])};
    if (static_cast<std::uint64_t>(numbers[2]) != SummaryDigest(digest)) return std::nullopt;
    return digest;
}

}  // namespace

std::uint64_t SummaryDigest(const StoreDigest& digest) {
    Hasher hasher;
    hasher.Add("summary");
    hasher.Add(static_cast<std::uint64_t>(digest.rows));
    hasher.Add(digest.sum);
    return hasher.Result();
}

std::vector<StoreDigest> FindSoundSummaries(std::string_view file) {
    std::vector<StoreDigest> found;
    for (std::size_t start = 0; start + 4 < file.size(); ++start) {
        const auto summary = SoundSummary(file, start);
        if (summary && std::ranges::find(found, *summary) == found.end()) found.push_back(*summary);
    }
    return found;
}

std::uint64_t RowDigest(std::string_view key, const Preferences::Value& value) {
    Hasher hasher;
    hasher.Add(key.size());
    hasher.Add(key);
    if (const int* number = std::get_if<int>(&value)) {
        hasher.Add("i");
        hasher.Add(static_cast<std::uint32_t>(*number));
    } else if (const float* real = std::get_if<float>(&value)) {
        hasher.Add("f");
        hasher.Add(std::bit_cast<std::uint32_t>(*real));
    } else {
        const auto& text = std::get<std::string>(value);
        hasher.Add("t");
        hasher.Add(text.size());
        hasher.Add(text);
    }
    return hasher.Result();
}

std::vector<std::pair<std::string, Preferences::Value>> FindSoundRows(std::string_view file) {
    const Layout layout = LayoutOf(file);
    std::vector<std::pair<std::string, Preferences::Value>> rows;
    // Every byte may start a cell: a row is proven by its own digest, not by the page that points at it.
    for (std::size_t start = 0; start < file.size(); ++start) {
        if (auto row = SoundRow(file, layout, start)) rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace fivelane::platform
