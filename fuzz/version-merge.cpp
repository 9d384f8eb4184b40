// The cached lists in the data folder merged over the built-in ones, and then a server's lists merged over
// those, as at start-up. The input is the six texts in this order, each ended by a line "%%": the cached
// list of lists, the cached lists of "config" and "resources", then the server's three.
//
// Whatever the texts, no built-in or published file is lost, the published hash and size are the ones kept,
// and what is saved reads back.

#include <fmt/format.h>

#include <array>

#include "platform/Files.h"
#include "resources/versions/ListFetch.h"
#include "resources/versions/LocalVersion.h"
#include "support/FuzzSetup.h"

namespace fivelane {
namespace {

const std::vector<std::string> Groups{"config", "resources"};

constexpr std::string_view BuiltInLists = "Ver:3\nconfig||hash|2\nresources||hash|1\n";
constexpr std::string_view BuiltInConfig =
    "Ver:3|FileCount:2\nTables/CarData.txt|abc|10\nTables/SongData.txt|def|20\n";
constexpr std::string_view BuiltInResources = "Ver:3|FileCount:1\nNotes/1.txt|ghi|30\n";

/// Answers a request for a list from the texts at hand; a missing one fails as a missing file would.
ListSource SourceOf(std::string_view lists, std::string_view config, std::string_view resources,
                    bool isServer) {
    const std::map<std::string, std::string> files{
        {"config/allver-210.ver.txt", std::string(lists)},
        {"config.ver.txt", std::string(config)},
        {"resources.ver.txt", std::string(resources)},
    };
    return {.load =
                [files](const std::string& path, OnResponse onload) {
                    const auto found = files.find(path);
                    if (found == files.end()) return onload({path, "HTTP/1.1 404 Not Found", ""});
                    onload({path, "", found->second});
                },
            .folderOf = [](const VerInfo& group, int) { return group.FullPath(); },
            .refusesShortLists = isServer};
}

std::optional<VersionList> Fetched(const ListSource& source) {
    std::optional<VersionList> list;
    FetchLists(source, Groups, [&](FetchedLists fetched) { list = std::move(fetched.list); });
    return list;
}

/// What the cache folder holds, once every list has been saved, reads as lists.
void RequireReadableCache(const std::filesystem::path& cache) {
    const auto lists = platform::ReadFile(cache / "vercache.ver.txt");
    fuzz::Require(lists && ReadVersionList(*lists), "the saved list of lists reads back");
    for (const std::string& group : Groups) {
        const auto files = platform::ReadFile(cache / (group + ListSuffix));
        fuzz::Require(!files || ReadGroupList(*files, ListOrigin::Cached), "a saved group list reads back");
    }
}

void RequireFiles(LocalVersion& local, const VersionList& expected, bool sameHash) {
    for (const auto& [name, group] : expected.groups) {
        for (const ResInfo& file : group.Files()) {
            const ResInfo* const kept = local.GetResInfo({name, file.name});
            fuzz::Require(kept != nullptr, "no listed file is lost");
            if (sameHash)
                fuzz::Require(kept->hash == file.hash && kept->size == file.size,
                              "a published file is kept with the published hash and size");
        }
    }
}

}  // namespace
}  // namespace fivelane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace fivelane;
    static const std::filesystem::path cache = fuzz::Folder() / "vercache";
    static const VersionList builtIn =
        *Fetched(SourceOf(BuiltInLists, BuiltInConfig, BuiltInResources, false));

    std::vector<std::string_view> parts;
    std::string_view rest = fuzz::AsText(data, size);
    while (parts.size() < 6) {
        const std::size_t end = std::min(rest.find("\n%%\n"), rest.size());
        parts.push_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 4, rest.size()));
    }

    std::filesystem::remove_all(cache);
    create_directories(cache);
    const std::array<std::pair<const char*, std::string_view>, 3> cached{
        {{"vercache.ver.txt", parts[0]}, {"config.ver.txt", parts[1]}, {"resources.ver.txt", parts[2]}}};
    for (const auto& [name, text] : cached) {
        if (!text.empty()) platform::ReplaceFile(cache / name, text);
    }

    LocalVersion local(builtIn, Groups, cache);
    RequireFiles(local, builtIn, false);

    const std::optional<VersionList> remote = Fetched(SourceOf(parts[3], parts[4], parts[5], true));
    if (!remote) return 0;
    local.MergeRemote(*remote);
    RequireFiles(local, builtIn, false);
    RequireFiles(local, *remote, true);
    RequireReadableCache(cache);
    return 0;
}
