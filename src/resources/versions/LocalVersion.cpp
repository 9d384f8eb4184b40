/*
 * Keeps the list of resource files known on this device and its copy in the cache folder. The
 * constructor starts from the built-in list and lays the cached groups over it; MergeRemote later
 * adds what the server publishes, and GetNeedDownloadRes collects the files marked as needing an
 * update. Everything works on the one `list` in memory, and GetVerInfo and GetResInfo hand out
 * pointers into it, so a change made through them reaches the disk only with the next save.
 */
#include "resources/versions/LocalVersion.h"

#include <algorithm>

#include "core/util/GameLog.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

constexpr char CachedListName[] = "vercache.ver.txt";

struct Changes {
    int added = 0;
    int updated = 0;
};

// Files that are missing from `remote` stay in the local group as they are.
void MarkChanges(VerInfo& local, const VerInfo& remote, Changes& changes) {
    for (const ResInfo& published : remote.Files()) {
        ResInfo* const known = local.Find(published.name);
        if (!known) {
            Log::Info("[Version] add:{}", published.name);
            local.AddCounted({published.name, published.hash, published.size, ResState_UseRemote, true});
            ++changes.added;
        } else if (known->hash != published.hash || known->size != published.size) {
            // The new hash is kept at once: the download is checked against it, perhaps launches later.
            Log::Info("[Version] update:{}", published.name);
            *known = {published.name, published.hash, published.size, known->state, true};
            ++changes.updated;
        }
    }
}

}  // namespace

LocalVersion::LocalVersion(VersionList builtIn, std::vector<std::string> groupNames,
                           std::filesystem::path cacheFolder)
    : list(std::move(builtIn)), groupNames(std::move(groupNames)), cacheFolder(std::move(cacheFolder)) {
    // With no usable cache the built-in lists are written out, for the next start to find.
    if (!MergeCache()) Save();
}

bool LocalVersion::MergeCache() {
    const std::optional<std::string> text = platform::ReadFile(cacheFolder / CachedListName);
    if (!text) return false;
    std::optional<VersionList> cached = ReadVersionList(*text);
    if (!cached || cached->groups.empty()) {
        Log::Error("ReadLocalVer---------------------Error: the list is damaged");
        return false;
    }
    // These comparisons only log. Which entry wins is decided for each group, by the version of
    // its own list.
    if (cached->ver < list.ver) Log::Info("(ver)储存版本旧了,使用嵌入");
    if (cached->ver > list.ver) Log::Info("(ver)储存版本新，覆盖嵌入");

    // Taken before the loop, because merging a group adds it to list.groups. Asked inside, with no
    // built-in lists, the first group merged would make the second look unknown and be refused.
    const bool hasBuiltInLists = !list.groups.empty();
    for (auto& [name, group] : cached->groups) MergeCachedGroup(std::move(group), hasBuiltInLists);
    return true;
}

void LocalVersion::MergeCachedGroup(VerInfo cached, bool hasBuiltInLists) {
    const std::string name = cached.groupname;
    const auto files =
        ReadGroupList(platform::ReadFile(cacheFolder / (name + ListSuffix)).value_or(""), ListOrigin::Cached);
    // Returning here leaves the built-in group, if there is one, untouched.
    if (!files || files->files.empty() || (hasBuiltInLists && !list.groups.contains(name))) {
        return Log::Info("Group读取失败:{}", name);
    }
    for (const ResInfo& file : files->files) cached.Put(file);

    // Creates an empty group when there is no built-in one; the loop then has nothing to add.
    VerInfo& builtIn = list.groups[name];
    for (const ResInfo& file : builtIn.Files()) {
        if (!cached.Find(file.name)) {
            cached.AddCounted(file);
        } else if (files->ver < builtIn.listverid) {
            // With a cached list 5 and a built-in list 7 the built-in entry wins, state included;
            // from 7 up the cached one stays.
            cached.Put(file);
        }
    }
    // Must come before builtIn is overwritten, as it looks up the built-in files there.
    MarkLostDownloads(cached, builtIn);
    GameLog::Debug("(ver)覆盖Group: {} local ver {} {}", name, files->ver, builtIn.listverid);
    cached.listverid = std::max(files->ver, builtIn.listverid);
    builtIn = std::move(cached);
}

/// A download that has gone from the cache is fetched again, and the built-in copy serves meanwhile. So is a
/// file that a damaged list calls unloadable, or start-up would wait for it for ever, and a built-in file
/// that is listed as still to download, which would otherwise not play offline.
void LocalVersion::MarkLostDownloads(VerInfo& cached, VerInfo& builtIn) const {
    for (const ResInfo& file : cached.Files()) {
        std::error_code ignored;
        // An error while looking counts as gone too, since exists() then returns false.
        const bool gone = file.state == ResState_UseDownloaded &&
                          !exists(cacheFolder / cached.FullPath() / file.name, ignored);
        const bool builtInAwaited = file.state == ResState_UseRemote && builtIn.Find(file.name);
        if (!gone && !builtInAwaited && file.state != ResState_Error) continue;
        const ResState state = builtIn.Find(file.name) ? ResState_UseLocal : ResState_UseRemote;
        cached.Put({file.name, file.hash, file.size, state, true});
    }
}

VerInfo* LocalVersion::GetVerInfo(const std::string& group) {
    const auto found = list.groups.find(group);
    return found == list.groups.end() ? nullptr : &found->second;
}

ResInfo* LocalVersion::GetResInfo(const ResId& file) {
    VerInfo* const group = GetVerInfo(file.group);
    return group ? group->Find(file.name) : nullptr;
}

std::vector<ResInfo> LocalVersion::GetResInfoList(const std::string& path) {
    const ResInfo wanted{path};
    const auto parts = wanted.PathList();
    const VerInfo* const group = GetVerInfo(std::string(parts.front()));
    if (!group) {
        Log::Info("path err{}", path);
        return {};
    }
    std::vector<ResInfo> files = group->Files();
    std::erase_if(files, [&](const ResInfo& file) {
        const auto own = file.PathList();
        // Compares whole path parts. Asking for the parts {g, a} keeps {a, 1.png} in group g and
        // drops {ab, 1.png}; a file with fewer parts than asked for is dropped as well. A path of
        // the group alone keeps all its files.
        return std::mismatch(parts.begin() + 1, parts.end(), own.begin(), own.end()).first != parts.end();
    });
    return files;
}

std::vector<ResId> LocalVersion::GetNeedDownloadRes(const std::vector<std::string>& groups) {
    std::vector<ResId> marked;
    for (const std::string& name : groups) {
        const VerInfo* const group = GetVerInfo(name);
        if (!group) {
            Log::Warning("指定的Group:{} 不存在于版本库中", name);
            continue;
        }
        for (const ResInfo& file : group->Files()) {
            const bool isThumbnailCache = file.FileName() == "Thumbs.db" || file.FileName() == "thumbs.db";
            if (file.needupdate && !isThumbnailCache) marked.push_back({name, file.name});
        }
    }
    return marked;
}

void LocalVersion::MergeRemote(const VersionList& remote) {
    list.ver = remote.ver;
    Changes changes;
    for (const auto& [name, published] : remote.groups) {
        // try_emplace leaves a known group alone, so it keeps its own path; only a new one takes
        // the published path.
        const auto [entry, isNew] = list.groups.try_emplace(name);
        VerInfo& local = entry->second;
        if (isNew) {
            local.groupname = name;
            local.grouppath = published.grouppath;
        }
        local.grouphash = published.grouphash;
        local.listverid = remote.ver;
        MarkChanges(local, published, changes);
    }
    for (const std::string& name : groupNames) {
        // Reported only; Write skips such a group.
        if (!GetVerInfo(name)) Log::Warning("group:{} 在服务器和本地均不存在", name);
    }
    Log::Info("[ResourceManager]Remote Addcount:{}, Updatecount:{}", changes.added, changes.updated);
    Save();
}

void LocalVersion::Save() const { Write(groupNames); }
void LocalVersion::SaveGroup(const std::string& group) const { Write({group}); }

// The list of lists goes last, because MergeCache starts from it: a newly named group has had its
// own file written by then. It is written on every call, even for a single group.
void LocalVersion::Write(const std::vector<std::string>& groups) const {
    for (const std::string& name : groups) {
        if (list.groups.contains(name))
            platform::ReplaceFile(cacheFolder / (name + ListSuffix), WriteGroupList(list.groups.at(name)));
    }
    platform::ReplaceFile(cacheFolder / CachedListName, WriteVersionList(list, groupNames));
}

}  // namespace fivelane
