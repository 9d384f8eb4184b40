/*
 * Turns the bytes of listed files into texts, clips, textures and archives and hands each to a
 * callback. The Async functions go through Load, which reads a file that exists and otherwise
 * downloads it first; Read then runs the matching decoder. Decoders and Read share the file's
 * state in verLocal: a decoder that fails may mark the file for download, and Read compares the
 * state before and after to decide on one retry. The two FromCache functions bypass all this and
 * queue frame tasks that read by path.
 */
#include "resources/loaders/AssetLoaders.h"

#include "core/util/Const.h"
#include "core/util/GameLog.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "resources/ResourceEngine.h"

namespace fivelane::AssetLoaders {
namespace {

ResourceEngine& Engine() { return ResourceEngine::Instance(); }

/// Makes a file's bytes, which are empty when the read failed, into its content.
template <class T>
using Decoder = T (*)(const ResId& file, std::string bytes);

void DownloadNextTime(const ResId& file) {
    if (ResInfo* const info = Engine().verLocal.GetResInfo(file)) info->state = ResState_UseRemote;
}

bool LogOutcome(bool made, std::string_view kind, const ResId& file) {
    if (made) {
        GameLog::Debug("(Res) Success create asset {}, tag: {}", kind, file.name);
    } else {
        GameLog::Error("(Res) Failed create asset {}, tag: {}", kind, file.name);
    }
    return made;
}

std::string ToText(const ResId& file, std::string bytes) {
    // The view is shorter by the length of the mark: 103 bytes with 100 of text lose their first
    // 3.
    bytes.erase(0, bytes.size() - WithoutByteOrderMark(bytes).size());
    if (bytes.empty()) DownloadNextTime(file);
    return bytes;
}

// Leaves the file's state alone, so an empty result does not by itself make Read fetch the file
// again.
std::string ToBytes(const ResId& file, std::string bytes) {
    LogOutcome(!bytes.empty(), "bundle from memory", file);
    return bytes;
}

AudioClipPtr ToClip(const ResId& file, std::string bytes) {
    AudioClipPtr clip =
        AudioClip::FromBytes(std::filesystem::path(file.name).stem().string(), std::move(bytes));
    // What will not open now never will: it is fetched again the next time, as a damaged picture is.
    if (!LogOutcome(clip != nullptr, "Audio", file)) Engine().RefetchDamaged(file);
    return clip;
}

// The bytes only tell whether the read worked; the picture itself comes from the file's own place.
gpu::TexturePtr ToTexture(const ResId& file, std::string bytes) {
    // Made from the file, so that a cover costs nothing until it is first drawn.
    gpu::TexturePtr texture =
        bytes.empty() ? nullptr
                      : gpu::Texture::FromPng(Engine().PlaceOf(file), {.filter = gpu::Filter::Mipmapped});
    if (!LogOutcome(texture != nullptr, "Image", file)) DownloadNextTime(file);
    return texture;
}

AssetArchivePtr ToArchive(const ResId& file, std::string bytes) {
    AssetArchivePtr archive = AssetArchive::Unpack(bytes);
    if (!LogOutcome(archive != nullptr, "bundle from memory", file)) DownloadNextTime(file);
    return archive;
}

bool IsDownloaded(const ResId& file) {
    const ResInfo* const info = Engine().verLocal.GetResInfo(file);
    return info && info->state == ResState_UseDownloaded;
}

template <class T>
void Load(const ResId& file, Decoder<T> decode, OnLoad<T> onLoad, OnLoadProgress onProgress,
          bool mayRetry = true);

/// With `mayRetry`, a download that will not open, and that the decoder has therefore marked to be fetched
/// again, is fetched again at once.
template <class T>
void Read(const ResId& file, Decoder<T> decode, OnLoad<T> onLoad, bool mayRetry = false) {
    // Taken before the read, because the decoder may change the state and the test below needs
    // both values.
    const bool wasDownloaded = IsDownloaded(file);
    Engine().Read(file,
                  [file, decode, onLoad = std::move(onLoad), mayRetry, wasDownloaded](Response response) {
                      T made = decode(file, std::move(response.bytes));
                      // A file that was not in the downloaded state gets no retry. Passing false
                      // makes a second failure final: it is answered with an empty value instead
                      // of going round again.
                      if (made == T{} && mayRetry && wasDownloaded && !IsDownloaded(file))
                          return Load(file, decode, onLoad, {}, false);
                      onLoad(std::move(made));
                  });
}

template <class T>
void Load(const ResId& file, Decoder<T> decode, OnLoad<T> onLoad, OnLoadProgress onProgress, bool mayRetry) {
    // On this path onProgress is not called, not even when Read downloads the file again.
    if (Engine().CheckFileExist(file)) return Read(file, decode, std::move(onLoad), mayRetry);
    const auto onDown = [file, decode, onLoad = std::move(onLoad)](const std::string& error) {
        // An empty error means that the file has arrived. This Read has no retry, so a fresh
        // download that will not open is answered as a failure, and a mark set by the decoder
        // waits for the next request.
        if (error.empty()) return Read(file, decode, onLoad);
        GameLog::Info("{}", error);
        onLoad(T{});
    };
    Engine().Download(file, onDown, std::move(onProgress));
}

class FrameTaskBytes : public FrameTask {
public:
    FrameTaskBytes(std::string path, OnLoad<std::string> onLoad)
        : path(std::move(path)), onLoad(std::move(onLoad)) {}

    FrameState Update() override {
        GameLog::Debug("FrameTaskBytes Update: {}", path);
        onLoad(Engine().LoadFromCacheDirect(path).value_or(""));
        return FrameState::Finish;
    }

private:
    std::string path;
    OnLoad<std::string> onLoad;
};

class FrameTaskAssetBundle : public FrameTask {
public:
    FrameTaskAssetBundle(std::string path, OnLoad<AssetArchivePtr> onLoad)
        : path(std::move(path)), onLoad(std::move(onLoad)) {}

    FrameState Update() override {
        // The capture is evaluated here, so the file is read in this frame and only the unpacking
        // is left to the job. A failed read gives empty bytes, which Unpack turns into null.
        if (!unpacking) {
            unpacking = CurrentPlatform().jobs.Run([bytes = Engine().LoadFromCacheDirect(path).value_or("")] {
                return AssetArchive::Unpack(bytes);
            });
            return FrameState::Slow;
        }
        // Waiting takes no share of the frame, so the scheduler may step the next task.
        if (!unpacking.IsDone()) return FrameState::Nothing;
        onLoad(unpacking.Take());
        return FrameState::Finish;
    }

private:
    std::string path;
    OnLoad<AssetArchivePtr> onLoad;
    platform::Job<AssetArchivePtr> unpacking;
};

}  // namespace

void BeginLoadTextAsset(const ResId& file, OnLoad<std::string> onLoad) {
    // There is no retry here: an empty text is answered as it is, and ToText only marks the file
    // for a later download.
    Read(file, ToText, std::move(onLoad));
}

void BeginLoadString(const ResId& file, OnLoad<std::string> onLoad) {
    // Goes round ToText, which would mark an empty file for download. Callers must not count on an
    // answer.
    Engine().Read(file, [onLoad = std::move(onLoad)](const Response& response) {
        const std::string_view text = WithoutByteOrderMark(response.bytes);
        if (!text.empty()) onLoad(std::string(text));
    });
}

void LoadAssetTextAsync(const ResId& file, OnLoad<std::string> onLoad, OnLoadProgress onProgress) {
    Load(file, ToText, std::move(onLoad), std::move(onProgress));
}

void LoadAssetByteAsync(const ResId& file, OnLoad<std::string> onLoad, OnLoadProgress onProgress) {
    Load(file, ToBytes, std::move(onLoad), std::move(onProgress));
}

void LoadAssetAudioAsync(const ResId& file, OnLoad<AudioClipPtr> onLoad, OnLoadProgress onProgress) {
    Load(file, ToClip, std::move(onLoad), std::move(onProgress));
}

void LoadAssetImageAsync(const ResId& file, OnLoad<gpu::TexturePtr> onLoad) {
    Load(file, ToTexture, std::move(onLoad), {});
}

void LoadAssetBundleAsync(const ResId& file, OnLoad<AssetArchivePtr> onLoad, OnLoadProgress onProgress) {
    if (!Engine().CheckGroupExist(file.group)) return onLoad(nullptr);
    const ResId inConfig{Const::RES_GROUP_CONFIG, file.name};
    // The file's own group comes first. When neither place has it, the download is for the file as
    // it was asked for.
    const bool onlyInConfig = !Engine().CheckFileExist(file) && Engine().CheckFileExist(inConfig);
    Load(onlyInConfig ? inConfig : file, ToArchive, std::move(onLoad), std::move(onProgress));
}

void LoadBytesFromCache(const std::string& path, OnLoad<std::string> onLoad) {
    GameLog::Info("LoadBytesFromCache: {}", path);
    Engine().scheduler.AddFrameTask(std::make_unique<FrameTaskBytes>(path, std::move(onLoad)));
}

void LoadAssetBundleFromCache(const std::string& path, OnLoad<AssetArchivePtr> onLoad) {
    GameLog::Info("LoadAssetBundleFromCache: {}", path);
    Engine().scheduler.AddFrameTask(std::make_unique<FrameTaskAssetBundle>(path, std::move(onLoad)));
}

}  // namespace fivelane::AssetLoaders
