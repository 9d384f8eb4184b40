#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "resources/versions/VersionList.h"

namespace fivelane {

/// What this install knows of every file: the built-in lists, overlaid with those cached by earlier
/// launches and marked from the server's. Main thread only.
class LocalVersion {
public:
    LocalVersion() = default;
    /// Merges the lists in `cacheFolder` over the built-in ones, or writes them there if it has none.
    /// `groupNames` are the groups that are checked and saved.
    LocalVersion(VersionList builtIn, std::vector<std::string> groupNames, std::filesystem::path cacheFolder);

    const std::vector<std::string>& GroupNames() const { return groupNames; }

    /// Null when there is no such group or file.
    VerInfo* GetVerInfo(const std::string& group);
    ResInfo* GetResInfo(const ResId& file);
    /// The entries under "group/folder/...".
    std::vector<ResInfo> GetResInfoList(const std::string& path);
    /// The files that are marked for update.
    std::vector<ResId> GetNeedDownloadRes(const std::vector<std::string>& groups);

    /// Marks what is new or changed in the groups of `remote`, takes their version, and saves.
    void MergeRemote(const VersionList& remote);

    /// Writes every list to the cache folder.
    void Save() const;
    /// Writes that group's list and the list of lists.
    void SaveGroup(const std::string& group) const;

private:
    bool MergeCache();
    void MergeCachedGroup(VerInfo cached, bool hasBuiltInLists);
    void MarkLostDownloads(VerInfo& cached, VerInfo& builtIn) const;
    void Write(const std::vector<std::string>& groups) const;

    VersionList list;
    std::vector<std::string> groupNames;
    std::filesystem::path cacheFolder;
};

}  // namespace fivelane
