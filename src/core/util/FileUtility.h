#pragma once

// Files and folders. Nothing here throws: an operation that can fail logs why and answers false.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fivelane::FileUtility {

using Path = std::filesystem::path;

/// In the read-only asset folder.
Path GetStreamingAssetsFilePath(const Path& assetPath = {});
/// In the player's data folder. An absolute path stays as it is.
Path GetPersistentDataPath(const Path& assetPath = {});

/// With its dot, in lower case; empty when there is none.
std::string GetFileExtension(const Path& path);
/// Subfolders included, sorted. A missing folder has none.
std::vector<Path> GetAllFilesInFolder(const Path& folder);
/// Those with one of the extensions, or with none of them if `exclude` is set.
std::vector<Path> GetSpecifyFilesInFolder(const Path& folder, const std::vector<std::string>& extensions,
                                          bool exclude = false);

/// A relative path is taken from the data folder. Empty when the file cannot be read.
std::optional<std::string> LoadFile(const Path& file);
/// A relative path is taken from the data folder.
void DeleteFile(const Path& file);

void CheckDirAndCreateWhenNeeded(const Path& folder);
void CheckFileAndCreateDirWhenNeeded(const Path& file);

/// Makes missing folders. The old bytes stay until the new ones are whole.
bool SafeWriteAllBytes(const Path& file, std::string_view bytes);
/// These three also succeed when there is nothing to delete or rename.
bool SafeDeleteFile(const Path& file);
bool SafeDeleteDir(const Path& folder);
bool SafeRenameFile(const Path& source, const Path& destination);
bool SafeCopyFile(const Path& source, const Path& destination);
/// Replaces the folder `target` with one that holds every file under `source`, side by side.
void SafeCopyPath(const Path& source, const Path& target);

}  // namespace fivelane::FileUtility
