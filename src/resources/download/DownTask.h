#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/StorageFault.h"

namespace fivelane {

/// How a request ended.
struct Response {
    std::string url;
    std::string error;  ///< empty when it succeeded
    std::string bytes;  ///< the whole file, also after a resumed download; empty when it failed
    /// Why the download could not be written, if that is why it failed.
    platform::StorageFault storageFault = platform::StorageFault::None;

    bool Failed() const { return !error.empty(); }
};

using OnResponse = std::function<void(Response)>;
/// 0 to 1, and the request's `mpName`.
using OnLoadProgress = std::function<void(float progress, const std::string& name)>;

/// One request of the scheduler.
struct DownTask {
    std::string url;
    std::string path;  ///< the file's path among the assets, on the server or in the cache
    OnResponse onload;
    OnLoadProgress onProgress;  ///< may be empty

    /// Where a download is kept. Empty for a request that is only read.
    std::filesystem::path saveAs;
    /// A download that does not have this hash is thrown away. Empty accepts any.
    std::string expectedHash;
    /// Without a hash, one of another length is thrown away. 0 accepts any.
    int expectedSize = 0;
    /// Without a hash, one that does not open as what it should be is thrown away. Empty accepts any.
    std::function<bool(std::string_view bytes)> opens;
    /// Even with a hash, one that does not read as what it should be is thrown away, and the copy it was to
    /// replace stays: a table that a release publishes damaged. Empty accepts any.
    std::function<bool(std::string_view bytes)> reads;

    float progress = 0;

    bool IsDownload() const { return !saveAs.empty(); }
    /// What progress is reported under: the path or, for a song, its file name without ".mp3".
    std::string mpName() const {
        return path.ends_with(".mp3") ? std::filesystem::path(path).stem().string() : path;
    }
};

}  // namespace fivelane
