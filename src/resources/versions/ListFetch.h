#pragma once

// Fetching a list of lists and then its groups' lists, from the asset folder or from the server.

#include <functional>
#include <string>
#include <vector>

#include "resources/download/DownTask.h"
#include "resources/versions/VersionList.h"

namespace fivelane {

struct ListSource {
    /// Requests the file at a path.
    std::function<void(const std::string& path, OnResponse onload)> load;
    /// The folder whose list is to be fetched for a group of the release `ver`; empty to leave the group out.
    std::function<std::string(const VerInfo& group, int ver)> folderOf;
    /// Refuses a group's list that holds fewer files than it declares, as one cut short on the way.
    bool refusesShortLists = false;
};

struct FetchedLists {
    /// With only the groups whose own list arrived whole. Empty when the list of lists did not.
    std::optional<VersionList> list;
    /// Set when the list of lists failed, or any list was malformed.
    std::string error;
};

/// Always ends by calling `done`, once.
void FetchLists(ListSource source, std::vector<std::string> groups, std::function<void(FetchedLists)> done);

}  // namespace fivelane
