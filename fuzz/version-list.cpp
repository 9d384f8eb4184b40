// The list of lists, from the server or the cache. What reads is written back and reads the same.

#include "resources/versions/VersionList.h"
#include "support/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    const std::optional<VersionList> list = ReadVersionList(fuzz::AsText(data, size));
    // Text that does not read is a normal outcome; the checks below are for lists that were
    // accepted.
    if (!list) return 0;

    // Every group is named, so that the whole list is written.
    std::vector<std::string> names;
    for (const auto& [name, group] : list->groups) {
        fuzz::Require(name == group.groupname, "a group is filed under its own name");
        fuzz::Require(CheckSafePath(name) && CheckSafePath(group.FullPath()), "a group's folder is safe");
        names.push_back(name);
    }
    const std::optional<VersionList> again = ReadVersionList(WriteVersionList(*list, names));
    fuzz::Require(again.has_value(), "a list that was read can be read again once written");
    // Together with the loop below, equal counts show that the second list holds no extra group.
    // The check above has to come first, since it guards the dereference.
    fuzz::Require(again->ver == list->ver && again->groups.size() == list->groups.size(),
                  "a written list keeps its version and its groups");
    for (const auto& [name, group] : list->groups) {
        const auto found = again->groups.find(name);
        fuzz::Require(found != again->groups.end(), "a written list keeps every group");
        const VerInfo& read = found->second;
        // A matching name says nothing of the path, hash or file count, so each is compared.
        fuzz::Require(read.grouppath == group.grouppath && read.grouphash == group.grouphash &&
                          read.groupfilecount == group.groupfilecount,
                      "a written group reads back the same");
    }
    return 0;
}
