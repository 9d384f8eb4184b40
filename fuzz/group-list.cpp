// A group's list of files, as published and as cached. What reads is written back as the cache does and
// reads the same.

#include "resources/versions/VersionList.h"
#include "support/FuzzSetup.h"

namespace fivelane {
namespace {

// Text that is refused ends here with nothing to check. Text that is accepted is rebuilt into a
// group, written out and read again, and that second reading is as Cached whatever the origin of
// the first, since WriteGroupList writes the cached form.
void ReadAs(std::string_view text, ListOrigin origin) {
    const std::optional<GroupList> list = ReadGroupList(text, origin);
    if (!list) return;

    VerInfo group;
    group.groupname = "group";
    group.listverid = list->ver;
    group.groupfilecount = list->fileCount;
    for (const ResInfo& file : list->files) {
        fuzz::Require(CheckSafePath(file.name), "every listed file has a safe path");
        group.Put(file);
    }

    const std::optional<GroupList> again = ReadGroupList(WriteGroupList(group), ListOrigin::Cached);
    fuzz::Require(again.has_value(), "a group that was read can be read again once cached");
    fuzz::Require(again->ver == list->ver && again->fileCount == list->fileCount,
                  "a cached group keeps its version and its count");
    // The files are compared with what the group holds after Put, not with the list as first read,
    // so nothing here demands that Put keeps one entry for every file it is given.
    fuzz::Require(again->files.size() == group.Files().size(), "a cached group keeps every file");
    for (std::size_t i = 0; i < again->files.size(); ++i) {
        // Pairing by index makes the order of the files part of the check.
        const ResInfo &written = group.Files()[i], &read = again->files[i];
        fuzz::Require(read.name == written.name && read.hash == written.hash && read.size == written.size &&
                          read.state == written.state && read.needupdate == written.needupdate,
                      "a cached file reads back the same");
    }
}

}  // namespace
}  // namespace fivelane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    const std::string_view text = fuzz::AsText(data, size);
    // A refusal under one origin does not stop the reading under the other.
    ReadAs(text, ListOrigin::Published);
    ReadAs(text, ListOrigin::Cached);
    return 0;
}
