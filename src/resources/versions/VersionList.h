#pragma once

// The lists that say which files each resource group has, and their text forms.
//
//     the list of lists                       a group's list
//     Ver:7                                   Ver:7|FileCount:1
//     <group>|<path>|<hash>|<file count>      <name>|<hash>|<size>|<state code>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane {

/// Where a file is read from. The numbers are those of the cached lists.
enum ResState {
    ResState_Error = 0,
    ResState_UseLocal = 1,       ///< the asset folder
    ResState_UseDownloaded = 2,  ///< the cache folder
    ResState_UseRemote = 3,      ///< nowhere until it is downloaded
};

/// Names one file: its group, and its path within the group.
struct ResId {
    std::string group;
    std::string name;
};

/// One listed file. While it is marked for update, `hash` and `size` are those of the copy to come.
struct ResInfo {
    std::string name;  ///< such as "Songs/1001.mp3"
    std::string hash;  ///< `HashOf` its bytes; empty when no list has given one
    int size = 0;
    ResState state = ResState_UseLocal;
    bool needupdate = false;

    /// The parts of `name` between slashes or backslashes.
    std::vector<std::string_view> PathList() const;
    std::string_view FileName() const { return PathList().back(); }
};

/// One group and its files.
class VerInfo {
public:
    std::string groupname;
    std::string grouppath;   ///< goes in front of the name; may be empty
    std::string grouphash;   ///< of the group's list file
    int groupfilecount = 0;  ///< as declared
    int listverid = 0;       ///< the release that the list belongs to

    /// The group's folder, the same among the assets, on the server and in the cache.
    std::string FullPath() const { return grouppath + groupname; }

    /// In the order they were first added.
    const std::vector<ResInfo>& Files() const { return listfiles; }
    /// Null when it is not listed. Good until the next `Put`.
    ResInfo* Find(const std::string& name);
    /// Adds the file, or replaces the entry of that name.
    void Put(ResInfo file);
    /// `Put` for a file that `groupfilecount` does not count yet.
    void AddCounted(ResInfo file);

private:
    std::vector<ResInfo> listfiles;
    std::map<std::string, std::size_t> indexByName;
};

/// The list of lists, with or without its groups' files.
struct VersionList {
    int ver = 0;
    std::map<std::string, VerInfo> groups;
};

struct GroupList {
    int ver = 0;
    int fileCount = 0;  ///< as declared
    std::vector<ResInfo> files;
    /// The lines that name a file, those with an unsafe path included.
    int fileLines = 0;
};

/// A published list (built-in or a server's) has no state codes, and may separate its fields with '@'.
enum class ListOrigin { Published, Cached };

inline constexpr char ListSuffix[] = ".ver.txt";

/// A list may be this long, in bytes and in lines: far more than any release has.
inline constexpr std::size_t MostListBytes = 8 << 20;
inline constexpr std::size_t MostListLines = 100'000;

/// Both readers answer nothing for a malformed text or one over the bounds above, and log and leave out a
/// line with an unsafe path.
std::optional<VersionList> ReadVersionList(std::string_view text);
std::optional<GroupList> ReadGroupList(std::string_view text, ListOrigin origin);

/// Of those `groups` that the list has, in that order.
std::string WriteVersionList(const VersionList& list, const std::vector<std::string>& groups);
std::string WriteGroupList(const VerInfo& group);

/// Base64 of the SHA-1 digest.
std::string HashOf(std::string_view bytes);

/// Whether `path` stays inside any folder it is joined to and fits on a list's line. Logs when it does not.
bool CheckSafePath(std::string_view path);

}  // namespace fivelane
