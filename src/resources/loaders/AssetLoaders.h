#pragma once

// One loader for each kind of content. Nothing here caches, and a failure is answered with an empty text
// or null. Main thread only.

#include <functional>
#include <string>

#include "engine/gpu/Texture.h"
#include "engine/sound/AudioClip.h"
#include "resources/download/DownTask.h"
#include "resources/loaders/AssetArchive.h"
#include "resources/versions/VersionList.h"

namespace fivelane::AssetLoaders {

template <class T>
using OnLoad = std::function<void(T)>;

/// Reads a listed text from where it is now, and never downloads.
void BeginLoadTextAsset(const ResId& file, OnLoad<std::string> onLoad);
/// The same, but an empty text is not answered and leaves the file's state alone.
void BeginLoadString(const ResId& file, OnLoad<std::string> onLoad);

// These download the file first when it is not here. A text, picture or archive that turns out to be
// unreadable is downloaded the next time it is asked for.

void LoadAssetTextAsync(const ResId& file, OnLoad<std::string> onLoad, OnLoadProgress onProgress = {});
void LoadAssetByteAsync(const ResId& file, OnLoad<std::string> onLoad, OnLoadProgress onProgress = {});
void LoadAssetAudioAsync(const ResId& file, OnLoad<AudioClipPtr> onLoad, OnLoadProgress onProgress = {});
void LoadAssetImageAsync(const ResId& file, OnLoad<gpu::TexturePtr> onLoad);
/// Also looks in the config group before it downloads.
void LoadAssetBundleAsync(const ResId& file, OnLoad<AssetArchivePtr> onLoad, OnLoadProgress onProgress = {});

// These read any file of the cache folder, listed or not, as frame tasks.

void LoadBytesFromCache(const std::string& path, OnLoad<std::string> onLoad);
void LoadAssetBundleFromCache(const std::string& path, OnLoad<AssetArchivePtr> onLoad);

}  // namespace fivelane::AssetLoaders
