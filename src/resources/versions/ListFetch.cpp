/*
 * Fetches the list of lists, then one list for each wanted group, and joins them into a single
 * VersionList. FetchLists parses the first answer and makes a Fetch that the group callbacks
 * share; each callback hands over its group's answer and lowers the pending count, and whatever
 * step brings it to 0 calls done. A group that fails is left out while the others go on.
 */
#include "resources/versions/ListFetch.h"

#include <memory>

#include "core/util/Const.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

/// Shared by the requests of one fetch.
struct Fetch {
    std::function<void(FetchedLists)> done;
    FetchedLists result;
    bool refusesShortLists = false;
    int pending = 0;

    void FinishIfComplete() {
        if (pending == 0) done(std::move(result));
    }

    void TakeGroupList(VerInfo group, const Response& response) {
        // A list that did not arrive is only logged: `error` is not set for it, and the group is
        // missing from the result.
        if (response.Failed()) return Log::Warning("下载{}错误", response.url);
        const std::optional<GroupList> files = ReadGroupList(response.bytes, ListOrigin::Published);
        if (!files) {
            result.error = "Malformed list " + response.url;
            return;
        }
        const std::string name = group.groupname;
        // For example, 40 file lines under a declared count of 50.
        if (refusesShortLists && files->fileLines < files->fileCount) {
            // Cut at a line's end with nothing to say how long it was: taken, it would stamp the group
            // as current without the files that the cut took away.
            Log::Warning("{} holds {} of its {} files", response.url, files->fileLines, files->fileCount);
            result.error = "Incomplete list " + response.url;
            return;
        }
        // This mismatch and the two below are logged, and the list is still taken.
        if (HashOf(response.bytes) != group.grouphash) Log::Info("(Ver)hash 不匹配:{}", name);
        if (files->ver != result.list->ver) Log::Info("版本不匹配:{}", name);
        if (files->fileCount != group.groupfilecount || files->fileCount != std::ssize(files->files)) {
            Log::Info("文件数量不匹配:{}", name);
        }
        group.listverid = files->ver;
        for (const ResInfo& file : files->files) group.Put(file);
        // The group enters the result only here, so the early returns above leave nothing half
        // filled behind.
        result.list->groups[name] = std::move(group);
    }
};

void RequestGroupLists(const std::shared_ptr<Fetch>& fetch, const ListSource& source,
                       const VersionList& published, const std::vector<std::string>& groups) {
    for (const std::string& name : groups) {
        if (!published.groups.contains(name)) {
            Log::Warning("(ver)指定的group:{} 在资源服务器上不存在", name);
            continue;
        }
        const VerInfo& group = published.groups.at(name);
        const std::string folder = source.folderOf(group, published.ver);
        if (folder.empty()) continue;
        ++fetch->pending;
        // `group` is copied into the callback, because `published` is gone once the outer callback
        // returns, perhaps before this answer comes.
        source.load(folder + ListSuffix, [fetch, group](const Response& response) {
            fetch->TakeGroupList(group, response);
            --fetch->pending;
            fetch->FinishIfComplete();
        });
    }
}

}  // namespace

void FetchLists(ListSource source, std::vector<std::string> groups, std::function<void(FetchedLists)> done) {
    const std::string path = fmt::format("{}/{}", Const::RES_BASE, Const::FILE_VERSION);
    source.load(path, [source, groups = std::move(groups), done = std::move(done)](const Response& response) {
        if (response.Failed()) return done({.error = response.error});
        const std::optional<VersionList> published = ReadVersionList(response.bytes);
        if (!published) return done({.error = "Malformed list " + response.url});

        const auto fetch =
            std::make_shared<Fetch>(Fetch{done, {VersionList{published->ver}}, source.refusesShortLists});
        // Held while the requests are made, so that a list answered at once does not end the fetch early.
        ++fetch->pending;
        RequestGroupLists(fetch, source, *published, groups);
        // With no group to request, the count goes from 1 to 0 here and done gets a list without
        // groups.
        --fetch->pending;
        fetch->FinishIfComplete();
    });
}

}  // namespace fivelane
