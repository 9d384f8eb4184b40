/*
 * Serves resource files from the built-in folder, from the cache of downloads or from the resource
 * server, with the state of each entry in `verLocal` telling which. `BeginInit` loads the built-in
 * lists and has to finish before files are asked for; `InitRemote` then merges newer published
 * lists. `Read` compares a downloaded file with its recorded hash and, on a mismatch, turns to the
 * built-in copy or a new download. `Download` records what it received, so that later reads find
 * it in the cache.
 */
#include "resources/ResourceEngine.h"

#include <stdexcept>

#include "core/save/StorageWords.h"
#include "core/tables/NoteData.h"
#include "core/tables/PublishedTables.h"
#include "core/util/Const.h"
#include "core/util/FileUtility.h"
#include "core/util/GameLog.h"
#include "core/util/Strings.h"
#include "engine/gpu/Bitmap.h"
#include "engine/sound/AudioClip.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "resources/versions/ListFetch.h"

namespace fivelane {
namespace {

bool OpensAsAudio(std::string_view bytes) {
    return AudioClip::FromBytes("check", std::string(bytes)) != nullptr;
}

bool OpensAsPicture(std::string_view bytes) {
    return gpu::Bitmap::Decode(std::as_bytes(std::span(bytes))).has_value();
}

bool OpensAsChart(std::string_view bytes) {
    // A chart that parses but has no rows is refused as well.
    const auto rows = TableParser::ParseText<NoteData>(bytes, "a downloaded chart");
    return rows && !rows->empty();
}

/// What is not a song, a chart or a picture is at least text, and not a web page.
bool OpensAsText(std::string_view bytes) {
    const std::string_view text = WithoutByteOrderMark(bytes);
    return !text.starts_with('<') && text.find('\0') == std::string_view::npos;
}

/// Whether a file's bytes open as what its name says that it is.
std::function<bool(std::string_view)> OpensAs(const std::string& name) {
    // Lower-casing lets "A.PNG" be tested as a picture. The folder prefix below is compared as it
    // stands.
    const std::string extension = ToLowerAscii(std::filesystem::path(name).extension().string());
    if (extension == ".png" || extension == ".jpg") return OpensAsPicture;
    // Has to come before the plain text test, which would accept any readable text as a chart.
    if (extension == ".txt" && name.starts_with(std::string(Const::NotePath) + '/')) return OpensAsChart;
    if (extension == ".txt") return OpensAsText;
    for (const char* audio : {".mp3", ".ogg", ".opus", ".flac", ".wav"}) {
        if (extension == audio) return OpensAsAudio;
    }
    // An empty function: there is no test for names with other extensions or none.
    return {};
}

}  // namespace

ResourceEngine::ResourceEngine()
    : assetFolder(FileUtility::GetStreamingAssetsFilePath()),
      cacheFolder(FileUtility::GetPersistentDataPath("vercache")) {}

void ResourceEngine::BeginInit(std::string url, std::vector<std::string> groups, int taskMaxCount,
                               std::function<void()> onInit) {
    GameLog::Info("Resource server '{}', {} requests at a time", url, taskMaxCount);
    remoteUrl = std::move(url);
    scheduler.taskMaxCount = taskMaxCount;

    // Every group gives its folder whatever the version, so no built-in list is passed over.
    const ListSource builtIn{.load = std::bind_front(&ResourceEngine::LoadFromStreamingAssets, this),
                             .folderOf = [](const VerInfo& group, int) { return group.FullPath(); }};
    FetchLists(builtIn, groups, [this, groups, onInit = std::move(onInit)](FetchedLists fetched) {
        if (!fetched.error.empty())
            Log::Error("The built-in version lists cannot be read: {}", fetched.error);
        Log::Info("(ver)InitEmbedVer LoadFinish.");
        // If the lists could not be read, an empty one takes their place and `onInit` still runs;
        // the failure shows only in the log.
        verLocal = LocalVersion(std::move(fetched.list).value_or(VersionList{}), groups, cacheFolder);
        Log::Info("(ver)onInitLocal");
        onInit();
    });
}

void ResourceEngine::InitRemote(OnEnd onInit) {
    // Without a server this counts as success, reported before the call returns.
    if (remoteUrl.empty()) return onInit("");
    Log::Info("(ver)initRemote");

    // Names the folder to fetch a group's list from, or nothing if it is not newer. With local
    // version 5, a published 6 gives the folder, while 5 and 4 give an empty text. A group unknown
    // here is always fetched.
    const auto folderIfNewer = [this](const VerInfo& published, int ver) -> std::string {
        const VerInfo* const local = verLocal.GetVerInfo(published.groupname);
        if (!local) return published.FullPath();
        if (ver > local->listverid) return local->FullPath();
        if (ver < local->listverid)
            Log::Info("(ResourceEngine) Local version > Remote version {}", local->groupname);
        Log::Info("(ver)group未改变:{}", local->groupname);
        return "";
    };
    FetchLists(
        {std::bind_front(&ResourceEngine::LoadFromRemote, this), folderIfNewer, /*refusesShortLists=*/true},
        verLocal.GroupNames(), [this, onInit = std::move(onInit)](const FetchedLists& fetched) {
            // List and error are handled apart: a list that came is merged, and the error text is
            // passed on either way.
            if (fetched.list) verLocal.MergeRemote(*fetched.list);
            onInit(fetched.error);
        });
}

void ResourceEngine::LoadFromStreamingAssets(const std::string& path, OnResponse onload) {
    scheduler.Load({platform::FileUrl(assetFolder / path), path, std::move(onload)});
}

void ResourceEngine::LoadFromRemote(const std::string& path, OnResponse onload) {
    scheduler.Load({RemoteUrl(path), path, std::move(onload)});
}

// An entry in the error state also counts as existing, so `ReadNow` tests for that separately.
bool ResourceEngine::CheckFileExist(const ResId& file) {
    const ResInfo* const info = verLocal.GetResInfo(file);
    return info && info->state != ResState_UseRemote;
}

bool ResourceEngine::CheckFileExistCache(const ResId& file) const {
    const std::string path = file.group + '/' + file.name;
    // With an error code `exists` gives false on a failure, where it would otherwise throw.
    std::error_code ignored;
    return CheckSafePath(path) && exists(cacheFolder / path, ignored);
}

// Throws for a file that is not listed or is in the error state. Only a downloaded file maps to
// the cache; `ResState_UseRemote` gives the built-in folder too, so a path from here does not
// prove that the file exists.
std::filesystem::path ResourceEngine::PlaceOf(const ResId& file) {
    const ResInfo* const info = verLocal.GetResInfo(file);
    if (!info || info->state == ResState_Error) throw std::runtime_error("这个资源不能加载");
    return (info->state == ResState_UseDownloaded ? cacheFolder : assetFolder) / FullPath(file);
}

void ResourceEngine::Read(const ResId& file, OnResponse onload) {
    // The check sits between the load and the caller, who gets either bytes that passed it or the
    // outcome of a second attempt.
    const auto check = [this, file, onload = std::move(onload)](Response response) {
        IsDamagedDownload(file, response.bytes) ? ReadAfresh(file, onload) : onload(std::move(response));
    };
    scheduler.Load({platform::FileUrl(PlaceOf(file)), FullPath(file), check});
}

// A marked entry already holds the hash of the release to come, which says nothing of the bytes here.
bool ResourceEngine::IsDamagedDownload(const ResId& file, std::string_view bytes) {
    const ResInfo* const info = verLocal.GetResInfo(file);
    // Only downloads are hashed; a built-in file is never called damaged.
    return info && info->state == ResState_UseDownloaded && !info->needupdate && HashOf(bytes) != info->hash;
}

// Fetches nothing itself. It takes the entry off the damaged download, marks it for update and
// saves the group. True means that a built-in copy can serve meanwhile; false means that the file
// must be downloaded, or was not a download at all.
bool ResourceEngine::RefetchDamaged(const ResId& file) {
    ResInfo* const info = verLocal.GetResInfo(file);
    if (!info || info->state != ResState_UseDownloaded) return false;
    Log::Error("The downloaded {} is damaged", file.name);
    std::error_code ignored;
    const bool isBuiltIn = exists(assetFolder / FullPath(file), ignored);
    info->state = isBuiltIn ? ResState_UseLocal : ResState_UseRemote;
    info->needupdate = true;
    verLocal.SaveGroup(file.group);
    return isBuiltIn;
}

void ResourceEngine::ReadAfresh(const ResId& file, const OnResponse& onload) {
    // The entry now points at the built-in copy, which is not hashed, so this second read cannot
    // come back here.
    if (RefetchDamaged(file)) return Read(file, onload);
    Download(file, [this, file, onload](const std::string& error) {
        error.empty() ? Read(file, onload) : onload({.error = error});
    });
}

void ResourceEngine::Download(const ResId& file, OnEnd onDown, OnLoadProgress onProgress) {
    VerInfo* const group = verLocal.GetVerInfo(file.group);
    // Both refusals call `onDown` before `Download` returns, so callers must be ready for that.
    if (!group || !CheckSafePath(file.name)) return onDown("No such resource: " + file.name);
    if (remoteUrl.empty()) return onDown("No resource server to fetch from: " + file.name);

    GameLog::Debug("(ResourceEngine)   Download {}", file.name);
    // A name missing from the group gets an entry first, because the line after dereferences what
    // `Find` returns.
    if (!CheckResInfoExist(file)) group->AddCounted({.name = file.name, .state = ResState_UseRemote});
    ResInfo& info = *group->Find(file.name);
    // Marked before the load starts, so a failed download leaves the file still due for an update.
    info.needupdate = true;

    const auto onload = [this, file, onDown = std::move(onDown)](const Response& response) {
        lastDownloadFault = response.storageFault;
        // Recording comes before `onDown`, since that callback may read the file at once, as the
        // one in `ReadAfresh` does.
        if (!response.Failed()) Record(file, response.bytes);
        onDown(response.error);
    };
    const std::string path = FullPath(file);
    // The hash and size are those the entry holds now; an entry just added above has only its
    // defaults.
    scheduler.Load(
        {.url = RemoteUrl(path),
         .path = path,
         .onload = onload,
         .onProgress = std::move(onProgress),
         .saveAs = cacheFolder / path,
         .expectedHash = info.hash,
         .expectedSize = info.size,
         .opens = OpensAs(file.name),
         .reads = [name = file.name](std::string_view bytes) { return ReadsAsPublishedTable(name, bytes); }});
}

const char* ResourceEngine::LastDownloadFailureText() const {
    // Any failure that is not one of storage is put down to the connection. The text is meaningful
    // only after a download has failed, and the latest one to finish decides it.
    if (lastDownloadFault == platform::StorageFault::None) return "net_connection_failed";
    return WordsFor(lastDownloadFault, SongNotDownloaded);
}

void ResourceEngine::Record(const ResId& file, std::string_view bytes) {
    VerInfo* const group = verLocal.GetVerInfo(file.group);
    if (!group) return;
    // Hash and size are taken from the bytes received, which are what `IsDamagedDownload` compares
    // with on later reads.
    group->Put({file.name, HashOf(bytes), static_cast<int>(bytes.size()), ResState_UseDownloaded});
    verLocal.SaveGroup(file.group);
}

std::optional<std::string> ResourceEngine::ReadBuiltInCopy(const ResId& file) {
    const ResInfo* const info = verLocal.GetResInfo(file);
    // Only for a file whose entry points at the cache; for that one `PlaceOf` would lead back to
    // the download.
    if (!info || info->state != ResState_UseDownloaded) return std::nullopt;
    return platform::ReadFile(assetFolder / FullPath(file));
}

std::optional<std::string> ResourceEngine::ReadNow(const ResId& file) {
    // The error state is ruled out here because `PlaceOf` would throw on it.
    if (!CheckFileExist(file) || verLocal.GetResInfo(file)->state == ResState_Error) return std::nullopt;
    std::optional<std::string> bytes = platform::ReadFile(PlaceOf(file));
    // The built-in copy stands in for this call only. The entry is not changed, so a later `Read`
    // still finds the damage and deals with it.
    if (bytes && IsDamagedDownload(file, *bytes)) bytes = ReadBuiltInCopy(file);
    return bytes;
}

std::optional<std::string> ResourceEngine::LoadFromCacheDirect(const std::string& path) const {
    return CheckSafePath(path) ? FileUtility::LoadFile(cacheFolder / path) : std::nullopt;
}

bool ResourceEngine::SaveToCache(const std::string& path, std::string_view bytes) const {
    return CheckSafePath(path) && FileUtility::SafeWriteAllBytes(cacheFolder / path, bytes);
}

std::string ResourceEngine::FullPath(const ResId& file) {
    const VerInfo* const group = verLocal.GetVerInfo(file.group);
    // A group that is not listed falls back to its bare name as the folder.
    return (group ? group->FullPath() : file.group) + '/' + file.name;
}

std::string ResourceEngine::RemoteUrl(const std::string& path) const {
    // Archives have no extension, and are published under lower-case names.
    const std::string name = std::filesystem::path(path).has_extension() ? path : ToLowerAscii(path);
    // The address is a template with "{0}" where the path goes. For "Pack" that becomes "pack",
    // while "Pack.txt" keeps its capitals.
    std::string url = ReplaceAll(remoteUrl, "{0}", platform::EscapeUrlPath(name));
    GameLog::Debug("(ResourceEngine)Request ulr {}", url);
    return url;
}

}  // namespace fivelane
