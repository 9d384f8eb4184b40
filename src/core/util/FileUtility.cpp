/*
 * Wraps std::filesystem and the platform's file calls so that errors come back as codes, which are
 * logged or turned into an answer. `LoadFile` and `DeleteFile` resolve a relative path against the
 * data folder; the other operations use a path as given. Copying a folder is built from the
 * smaller operations: delete the target, list the source, then copy file by file.
 */
#include "core/util/FileUtility.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace fivelane::FileUtility {
namespace {

namespace fs = std::filesystem;

// Joining an empty path would add a trailing separator, so the folder is returned untouched.
Path Under(const Path& folder, const Path& path) { return path.empty() ? folder : folder / path; }

bool Succeeded(const std::error_code& error, std::string_view operation, const Path& path) {
    if (error) Log::Error("{} failed! path = {} with err: {}", operation, path.string(), error.message());
    return !error;
}

}  // namespace

Path GetStreamingAssetsFilePath(const Path& assetPath) {
    return Under(CurrentPlatform().paths.assets, assetPath);
}
Path GetPersistentDataPath(const Path& assetPath) { return Under(CurrentPlatform().paths.data, assetPath); }

std::string GetFileExtension(const Path& path) { return ToLowerAscii(path.extension().string()); }

std::vector<Path> GetAllFilesInFolder(const Path& folder) {
    // A missing folder makes the iterator equal to `end` at once. A step that fails also moves it
    // to `end`, so the list then holds what was found up to there.
    std::vector<Path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error),
         end;
         entry != end; entry.increment(error)) {
        if (!entry->is_directory(error)) files.push_back(entry->path());
    }
    // The file system gives entries in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<Path> GetSpecifyFilesInFolder(const Path& folder, const std::vector<std::string>& extensions,
                                          bool exclude) {
    std::vector<Path> files = GetAllFilesInFolder(folder);
    std::erase_if(files, [&](const Path& file) {
        const bool listed = std::ranges::count(extensions, GetFileExtension(file)) > 0;
        // With {".png"}, "a.txt" is erased when `exclude` is false and "a.png" when it is true. An
        // empty list keeps all files either way. Extensions must be given in lower case with their
        // dot, as that is the form they are compared with.
        return !extensions.empty() && listed == exclude;
    });
    return files;
}

std::optional<std::string> LoadFile(const Path& file) {
    // An empty path would resolve to the data folder itself, so it is stopped before the lookup.
    return file.empty() ? std::nullopt : platform::ReadFile(GetPersistentDataPath(file));
}

void DeleteFile(const Path& file) {
    if (!file.empty()) SafeDeleteFile(GetPersistentDataPath(file));
}

void CheckDirAndCreateWhenNeeded(const Path& folder) {
    std::error_code error;
    // A folder that already exists is no error. The parent of a bare file name is empty; it is
    // skipped and the code stays clear.
    if (!folder.empty()) fs::create_directories(folder, error);
    Succeeded(error, "CheckDirAndCreateWhenNeeded", folder);
}

void CheckFileAndCreateDirWhenNeeded(const Path& file) { CheckDirAndCreateWhenNeeded(file.parent_path()); }

bool SafeWriteAllBytes(const Path& file, std::string_view bytes) {
    return !file.empty() && platform::ReplaceFile(file, bytes);
}

bool SafeDeleteFile(const Path& file) {
    std::error_code error;
    // Removing a missing file leaves the error clear, which counts as success. A folder that still
    // has entries is an error.
    fs::remove(file, error);
    return Succeeded(error, "SafeDeleteFile", file);
}

bool SafeDeleteDir(const Path& folder) {
    std::error_code error;
    fs::remove_all(folder, error);
    return Succeeded(error, "SafeDeleteDir", folder);
}

bool SafeRenameFile(const Path& source, const Path& destination) {
    if (source.empty()) return false;
    std::error_code error;
    // A missing source is skipped with the error clear, so the answer is true. The destination's
    // folder is not created here and must exist.
    if (fs::exists(source, error)) fs::rename(source, destination, error);
    return Succeeded(error, "SafeRenameFile", source);
}

bool SafeCopyFile(const Path& source, const Path& destination) {
    std::error_code error;
    if (!fs::exists(source, error)) return false;
    // `copy_file` does not create folders, so this has to come first.
    CheckFileAndCreateDirWhenNeeded(destination);
    fs::copy_file(source, destination, fs::copy_options::overwrite_existing, error);
    if (error) {
        Log::Error("SafeCopyFile failed! formFile = {}, toFile = {}, with err = {}", source.string(),
                   destination.string(), error.message());
    }
    return !error;
}

void SafeCopyPath(const Path& source, const Path& target) {
    if (!SafeDeleteDir(target))
        return Log::Error("Something wrong, you need manual delete : {}", target.string());
    // Only the file name is kept, so of two files with the same name in different subfolders the
    // later in sorted order remains. An empty source leaves no target folder, since folders are
    // made by the copies.
    for (const Path& file : GetAllFilesInFolder(source)) SafeCopyFile(file, target / file.filename());
}

}  // namespace fivelane::FileUtility
