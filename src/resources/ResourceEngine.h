#pragma once

// What lies under `ResourceManager`: it knows where each listed file is, and fetches the ones that are
// elsewhere. A file has the same path in the asset folder, on the server and in the cache folder.
// An error is a text, empty for success. Main thread only.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/Singleton.h"
#include "resources/download/DownloadScheduler.h"
#include "resources/versions/LocalVersion.h"

namespace fivelane {

class ResourceEngine : public Singleton<ResourceEngine> {
public:
    using OnEnd = std::function<void(const std::string& error)>;

    ResourceEngine();

    /// Builds `verLocal`. `remoteUrl` has "{0}" where a file's path goes; empty means offline.
    void BeginInit(std::string remoteUrl, std::vector<std::string> groups, int taskMaxCount,
                   std::function<void()> onInit);
    /// Marks in `verLocal` what the server has that is newer. A group whose list does not arrive whole stays
    /// as it is, so that the next check tries it again.
    void InitRemote(OnEnd onInit);

    bool CheckGroupExist(const std::string& group) { return verLocal.GetVerInfo(group) != nullptr; }
    bool CheckResInfoExist(const ResId& file) { return verLocal.GetResInfo(file) != nullptr; }
    /// Whether it is listed and need not be downloaded first.
    bool CheckFileExist(const ResId& file);
    bool CheckFileExistCache(const ResId& file) const;
    /// Where a listed file is read from, by its state.
    std::filesystem::path PlaceOf(const ResId& file);
    /// Reads a listed file from that place. Throws for one in the error state. A download that has been
    /// damaged since gives way to the built-in copy, or else is fetched again.
    void Read(const ResId& file, OnResponse onload);
    /// Fetches a file into the cache and records it, listing it first if need be. Without a hash to check
    /// it against, it must have the listed length, if any, and open as what its name says.
    void Download(const ResId& file, OnEnd onDown, OnLoadProgress onProgress = {});
    /// The words that tell why the last download that ended failed: for want of room, of storage that can
    /// be written or of the game's folder, or else of the network.
    const char* LastDownloadFailureText() const;
    /// For a downloaded file that will not open: the built-in copy serves from now on, or else the file is
    /// fetched again the next time it is asked for. True when there is a built-in copy.
    bool RefetchDamaged(const ResId& file);

    /// The bytes that the game was shipped with, for a file that is read from the cache folder; else empty.
    std::optional<std::string> ReadBuiltInCopy(const ResId& file);
    /// What `Read` would answer a frame later, read at once from where the file is kept; empty when it is not
    /// there (or not listed yet, in the first moments of a launch). A damaged download gives the built-in
    /// copy.
    std::optional<std::string> ReadNow(const ResId& file);

    /// Paths are within the cache folder; one that leads out of it fails like a missing file.
    std::optional<std::string> LoadFromCacheDirect(const std::string& path) const;
    bool SaveToCache(const std::string& path, std::string_view bytes) const;
    /// Takes effect for the version lists at the next `BeginInit`.
    void SetCacheUrl(std::filesystem::path folder) { cacheFolder = std::move(folder); }

    DownloadScheduler scheduler;
    LocalVersion verLocal;

private:
    /// These two only read: from the asset folder, and from the server.
    void LoadFromStreamingAssets(const std::string& path, OnResponse onload);
    void LoadFromRemote(const std::string& path, OnResponse onload);
    std::string FullPath(const ResId& file);
    std::string RemoteUrl(const std::string& path) const;
    void Record(const ResId& file, std::string_view bytes);
    bool IsDamagedDownload(const ResId& file, std::string_view bytes);
    void ReadAfresh(const ResId& file, const OnResponse& onload);

    std::filesystem::path assetFolder;
    std::filesystem::path cacheFolder;
    std::string remoteUrl;
    platform::StorageFault lastDownloadFault = platform::StorageFault::None;
};

}  // namespace fivelane
