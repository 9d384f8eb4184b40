/*
 * Turns the two kinds of version list between text and structs, and hashes file bytes. Both
 * readers bound the text through ListLines and then go line by line: a malformed line rejects the
 * whole list, while an entry whose path CheckSafePath refuses is only left out. WriteGroupList
 * emits the form with state codes, which ReadGroupList takes back as ListOrigin::Cached. A VerInfo
 * finds its files through a map of positions in its vector, which Put keeps in step.
 */
#include "resources/versions/VersionList.h"

// The one-call SHA1() goes by way of OpenSSL's providers, and starting those holds 2 MB for the rest of the
// launch. The digest's own functions, deprecated for that reason alone, give the same hash without them.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>

#include "core/util/Strings.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

constexpr std::string_view VersionMarker = "Ver:";
constexpr std::string_view CountMarker = "|FileCount:";
constexpr std::string_view FolderSeparators = "/\\";
/// Added to the state code of a file that is marked for update.
constexpr int ResState_NeedUpdate = 16;

std::optional<VerInfo> ReadGroupLine(std::string_view line) {
    const auto fields = Split(line, "|");
    const std::optional<int> count = fields.size() < 4 ? std::nullopt : ParseInt(fields[3]);
    if (!count) return std::nullopt;
    VerInfo group;
    group.groupname = fields[0];
    group.grouppath = fields[1];
    group.grouphash = fields[2];
    group.groupfilecount = *count;
    return group;
}

// An '@' parts the fields of a published list but stays inside a field of a cached one. A
// published file keeps the struct's defaults: local, with no update due.
std::optional<ResInfo> ReadFileLine(std::string_view line, ListOrigin origin) {
    const auto fields = Split(line, origin == ListOrigin::Cached ? "|" : "|@");
    const std::optional<int> size = fields.size() < 3 ? std::nullopt : ParseInt(fields[2]);
    if (!size) return std::nullopt;
    ResInfo file{std::string(fields[0]), std::string(fields[1]), *size};
    if (origin == ListOrigin::Published) return file;

    const int code = fields.size() < 4 ? -1 : ParseInt(fields[3]).value_or(-1);
    // A code of 18 gives 18 % 16 = 2, the downloaded state, and the update mark; 20 leaves 4, past
    // the last state, and is refused. Negatives need their own test, since -1 % 16 is -1 in C++
    // and would pass the second one.
    if (code < 0 || code % ResState_NeedUpdate > static_cast<int>(ResState_UseRemote)) return std::nullopt;
    file.state = static_cast<ResState>(code % ResState_NeedUpdate);
    file.needupdate = code >= ResState_NeedUpdate;
    return file;
}

// The caller must have seen the marker at the front, as it is cut off unchecked. The list changes
// only when both numbers parse.
bool ReadGroupHeader(std::string_view line, GroupList& list) {
    line.remove_prefix(VersionMarker.size());
    const std::size_t marker = line.find(CountMarker);
    if (marker == std::string_view::npos) return false;
    const std::optional<int> ver = ParseInt(line.substr(0, marker));
    const std::optional<int> count = ParseInt(line.substr(marker + CountMarker.size()));
    if (!ver || !count) return false;
    list.ver = *ver;
    list.fileCount = *count;
    return true;
}

/// The lines of a list, or nothing when it is too large to be a real one.
std::optional<std::vector<std::string_view>> ListLines(std::string_view text) {
    if (text.size() > MostListBytes) {
        Log::Error("Refused a version list of {} bytes", text.size());
        return std::nullopt;
    }
    std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() > MostListLines) {
        Log::Error("Refused a version list of {} lines", lines.size());
        return std::nullopt;
    }
    return lines;
}

}  // namespace

std::vector<std::string_view> ResInfo::PathList() const { return Split(name, FolderSeparators); }

ResInfo* VerInfo::Find(const std::string& name) {
    const auto found = indexByName.find(name);
    return found == indexByName.end() ? nullptr : &listfiles[found->second];
}

void VerInfo::Put(ResInfo file) {
    // The size passed here is the position a new entry is about to get. For a known name
    // try_emplace keeps the old position, so the file is replaced in place and the order stays.
    const auto [entry, isNew] = indexByName.try_emplace(file.name, listfiles.size());
    if (isNew) listfiles.emplace_back();
    listfiles[entry->second] = std::move(file);
}

void VerInfo::AddCounted(ResInfo file) {
    Put(std::move(file));
    // The count can come from a parsed list and already be at the limit, where one more would be
    // signed overflow.
    if (groupfilecount < std::numeric_limits<int>::max()) ++groupfilecount;
}

std::optional<VersionList> ReadVersionList(std::string_view text) {
    const auto lines = ListLines(text);
    if (!lines) return std::nullopt;
    VersionList list;
    for (const std::string_view line : *lines) {
        if (line.starts_with(VersionMarker)) {
            const std::optional<int> ver = ParseInt(line.substr(VersionMarker.size()));
            if (!ver) return std::nullopt;
            list.ver = *ver;
            continue;
        }
        const std::optional<VerInfo> group = ReadGroupLine(line);
        if (!group) return std::nullopt;
        // Either test can pass where the other fails: path "x" and name "/y" join to "x/y", while
        // name "songs" under path "../" climbs out only once joined.
        if (CheckSafePath(group->groupname) && CheckSafePath(group->FullPath()))
            list.groups[group->groupname] = *group;
    }
    return list;
}

std::optional<GroupList> ReadGroupList(std::string_view text, ListOrigin origin) {
    const auto lines = ListLines(text);
    if (!lines || lines->empty()) return std::nullopt;
    GroupList list;
    for (const std::string_view line : *lines) {
        if (line.starts_with(VersionMarker)) {
            if (!ReadGroupHeader(line, list)) return std::nullopt;
            continue;
        }
        std::optional<ResInfo> file = ReadFileLine(line, origin);
        if (!file) return std::nullopt;
        // Counted before the path check, so three file lines with one refused give a fileLines of
        // 3 and two files.
        ++list.fileLines;
        if (CheckSafePath(file->name)) list.files.push_back(std::move(*file));
    }
    return list;
}

std::string WriteVersionList(const VersionList& list, const std::vector<std::string>& groups) {
    std::string text = fmt::format("{}{}\n", VersionMarker, list.ver);
    for (const std::string& name : groups) {
        if (!list.groups.contains(name)) continue;
        const VerInfo& group = list.groups.at(name);
        text += fmt::format("{}|{}|{}|{}\n", name, group.grouppath, group.grouphash, group.groupfilecount);
    }
    return text;
}

std::string WriteGroupList(const VerInfo& group) {
    std::string text =
        fmt::format("{}{}{}{}\n", VersionMarker, group.listverid, CountMarker, group.groupfilecount);
    for (const ResInfo& file : group.Files()) {
        const int code = static_cast<int>(file.state) + (file.needupdate ? ResState_NeedUpdate : 0);
        text += fmt::format("{}|{}|{}|{}\n", file.name, file.hash, file.size, code);
    }
    return text;
}

std::string HashOf(std::string_view bytes) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA_CTX state;
    SHA1_Init(&state);
    SHA1_Update(&state, bytes.data(), bytes.size());
    SHA1_Final(digest, &state);
    // Base64 makes 28 characters of the 20 digest bytes, and EVP_EncodeBlock adds a terminating
    // zero that its result does not count, so 29 of these 40 bytes are written.
    unsigned char text[2 * SHA_DIGEST_LENGTH];
    const int length = EVP_EncodeBlock(text, digest, SHA_DIGEST_LENGTH);
    return {text, text + length};
}

bool CheckSafePath(std::string_view path) {
    const auto parts = Split(path, FolderSeparators);
    const bool escapes = parts.front().empty() || std::ranges::count(parts, "..") > 0;
    // Read back, a leading marker would pass for a header, and a bar or line break would split the
    // entry. The bytes are compared unsigned because those of UTF-8 text above 127 can be negative
    // as plain char, and so less than a space.
    const bool breaksLine = path.starts_with(VersionMarker) ||
                            std::ranges::any_of(path, [](unsigned char c) { return c < ' ' || c == '|'; });
    if (escapes || breaksLine) Log::Error("Refused the unsafe resource path '{}'", path);
    return !escapes && !breaksLine;
}

}  // namespace fivelane
