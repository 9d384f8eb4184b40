/*
 * Keeps the loaded texts, song clips and cover sprites in maps by path, and loads on demand what
 * they lack. A request's callback is tied to its owner's life, then answered at once from the map
 * or added to the callers waiting for that path, who are answered together when the loader
 * delivers. Start-up also passes through here, from the version lists and the config texts to the
 * background update. Once a frame the download scheduler is stepped and covers not drawn lately
 * are unloaded.
 */
#include "resources/ResourceManager.h"

#include "core/framework/Seams.h"
#include "core/util/Const.h"
#include "core/util/GameLog.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "engine/Faults.h"
#include "engine/Time.h"
#include "resources/ResourceEngine.h"
#include "resources/loaders/AssetLoaders.h"

namespace fivelane {
namespace {

constexpr int RunnerLimit = 5;

// Gives one key whether or not the caller wrote the extension: "Tables/CarData" and
// "Tables/CarData.txt" both become "Tables/CarData.txt". A finished path passes through unchanged,
// which `LoadText` relies on when it looks up its own `path`.
std::string TextPath(std::string_view file) {
    return std::string(file) + (file.ends_with(".txt") ? "" : ".txt");
}

// Lets tables be read through an interface. The methods differ in how far they reach: memory only,
// then the file when memory lacks it, then the copy the game was shipped with.
class LoadedTables : public TableSource {
public:
    std::optional<std::string> Text(std::string_view name) const override {
        return ResourceManager::Instance().LoadText(name);
    }
    std::optional<std::string> TextNow(std::string_view name) const override {
        return ResourceManager::Instance().LoadConfigTextNow(name);
    }
    std::optional<std::string> BuiltInText(std::string_view name) const override {
        return ResourceEngine::Instance().ReadBuiltInCopy({Const::RES_GROUP_CONFIG, TextPath(name)});
    }
};

/// A callback that is safe to call when it is empty or its owner is gone.
template <class... Args>
std::function<void(Args...)> WhileAlive(const Tracked& owner, std::function<void(Args...)> callback) {
    // Only the lifetime is captured, never `owner`, and it is asked at each call. The function
    // returned is never empty, even around an empty `callback`, so a test for whether the caller
    // passed one must come before the wrapping.
    return [lifetime = owner.GetLifetime(), callback = std::move(callback)](Args... args) {
        if (callback && lifetime.Alive()) Faults::Guard("resource callback", [&] { callback(args...); });
    };
}

std::string ImagePath(std::string_view file) {
    return file.ends_with(".png") ? std::string(file) : Const::GetImagePath(file);
}

}  // namespace

void ResourceManager::Init() { TableSource::Install<LoadedTables>(); }

void ResourceManager::OnFrame() {
    ResourceEngine::Instance().scheduler.Update();
    UnloadCoversNotSeen();
}

// Unloads first by age, then by number. At frame 1000 a texture last drawn at 399 is 601 frames
// old and goes, while one drawn at 400 stays. The sprites remain in `loadedSprites` either way.
void ResourceManager::UnloadCoversNotSeen() const {
    std::vector<const gpu::Texture*> drawn;
    for (const auto& [path, sprite] : loadedSprites) {
        const gpu::Texture& texture = *sprite->texture;
        if (texture.LastDrawn() >= 0 && Time::Frame() - texture.LastDrawn() > FramesUnseen) texture.Unload();
        if (texture.LastDrawn() >= 0) drawn.push_back(&texture);
    }
    // `subspan` below needs an offset that lies within the list, so a shorter list has to leave
    // here.
    if (drawn.size() <= CoversOnTheDevice) return;
    // Newest first: of 11 drawn textures the first 8 stay and the 3 drawn longest ago are
    // unloaded.
    std::ranges::sort(drawn, std::greater{}, &gpu::Texture::LastDrawn);
    for (const gpu::Texture* texture : std::span(drawn).subspan(CoversOnTheDevice)) texture->Unload();
}

void ResourceManager::BeginInit(const Tracked& owner, Finish finish) {
    ResourceEngine::Instance().BeginInit(CurrentPlatform().settings.Text("resourceUrl"),
                                         {Const::RES_GROUP_CONFIG, Const::RES_GROUP_RES}, RunnerLimit,
                                         WhileAlive(owner, std::move(finish)));
}

void ResourceManager::LoadAllConfig(const Tracked& owner, Finish finish) {
    finish = WhileAlive(owner, std::move(finish));
    const VerInfo* const config = ResourceEngine::Instance().verLocal.GetVerInfo(Const::RES_GROUP_CONFIG);
    // With no files, no callback would ever bring the count to zero, so `finish` has to be called
    // here.
    if (!config || config->Files().empty()) return finish();

    // Holds the full number before the first load starts, since a load may answer inside the loop
    // and a count built up on the way could reach zero too early. With 3 files the third answer,
    // in whatever order, runs `finish`.
    const auto pending = std::make_shared<std::size_t>(config->Files().size());
    for (const ResInfo& file : config->Files()) {
        AssetLoaders::BeginLoadTextAsset({config->groupname, file.name},
                                         [this, name = file.name, pending, finish](std::string text) {
                                             loadedTexts[name] = std::move(text);
                                             CountTexts();
                                             if (--*pending == 0) finish();
                                         });
    }
}

void ResourceManager::InitRemote(const Tracked& owner, Finish finish) {
    // An error is only logged and `finish` runs either way, so start-up goes on with the files at
    // hand. Only `finish` depends on the owner; the update starts even when that is gone.
    ResourceEngine::Instance().InitRemote(
        [this, finish = WhileAlive(owner, std::move(finish))](const std::string& error) {
            if (!error.empty()) GameLog::Warn("The version check failed: {}", error);
            finish();
            BackgroudUpdate();
        });
}

void ResourceManager::BackgroudUpdate() {
    ResourceEngine& engine = ResourceEngine::Instance();
    // `loadedTexts` is left alone, so the tables do not change under their readers during this
    // launch.
    for (const ResId& file : engine.verLocal.GetNeedDownloadRes({Const::RES_GROUP_CONFIG})) {
        GameLog::Debug("Backgroud Update File Is {}", file.name);
        engine.Download(file, [](const std::string& error) {
            if (!error.empty()) GameLog::Info("{}", error);
        });
    }
}

void ResourceManager::WaitforFinish(const Tracked& owner, Finish finish) {
    ResourceEngine::Instance().scheduler.WaitForTaskFinish(WhileAlive(owner, std::move(finish)));
}

std::optional<std::string> ResourceManager::LoadText(std::string_view file) const {
    const auto found = loadedTexts.find(TextPath(file));
    return found == loadedTexts.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::string> ResourceManager::LoadConfigTextNow(std::string_view file) const {
    if (auto loaded = LoadText(file)) return loaded;
    std::optional<std::string> text =
        ResourceEngine::Instance().ReadNow({Const::RES_GROUP_CONFIG, TextPath(file)});
    // A file that holds nothing but a byte order mark counts as empty. What is read here is not
    // put into `loadedTexts`.
    if (!text || WithoutByteOrderMark(*text).empty()) return std::nullopt;
    return std::string(WithoutByteOrderMark(*text));
}

void ResourceManager::LoadText(const Tracked& owner, std::string_view file, OnText onload) {
    onload = WhileAlive(owner, std::move(onload));
    const std::string path = TextPath(file);
    if (loadedTexts.contains(path)) return onload(LoadText(path));

    // Added before the load starts, because the answer may come before the loader returns. Callers
    // wait here because the scheduler keeps one callback per address and replaces it when the
    // address is requested again.
    textCallers.Add(path, std::move(onload));
    AssetLoaders::LoadAssetTextAsync({Const::RES_GROUP_RES, path}, [this, path](std::string text) {
        // An empty text is not kept, so a later request tries again. A text that `AddText` stored
        // in the meantime wins over the loaded one.
        if (!text.empty()) loadedTexts.try_emplace(path, std::move(text));
        CountTexts();
        textCallers.Answer(path, LoadText(path));
    });
}

void ResourceManager::AddText(std::string_view file, std::string text) {
    Log::Error("AddText :{}   str:{}", file, text);
    loadedTexts[TextPath(file)] = std::move(text);
    CountTexts();
}

// Sums afresh after a change, so a replaced text needs no subtraction. Capacity is the room a
// string holds, which may exceed its length.
void ResourceManager::CountTexts() {
    std::int64_t bytes = 0;
    for (const auto& [path, text] : loadedTexts) bytes += static_cast<std::int64_t>(text.capacity());
    heldTexts = {"texts: tables, charts and languages", bytes};
}

std::string ResourceManager::AudioPath(std::string_view file) {
    return file.ends_with(".mp3") ? std::string(file) : Const::GetSongPath(file);
}

// Does not renew `lastAsked`, so neither this form nor `IsLoaded` protects a clip from being
// dropped.
AudioClipPtr ResourceManager::LoadAudio(std::string_view file) const {
    const auto found = loadedAudio.find(AudioPath(file));
    return found == loadedAudio.end() ? nullptr : found->second.clip;
}

void ResourceManager::LoadAudio(const Tracked& owner, std::string_view file, OnClip onload,
                                OnProgress onProgress) {
    onload = WhileAlive(owner, std::move(onload));
    const std::string path = AudioPath(file);
    if (const auto kept = loadedAudio.find(path); kept != loadedAudio.end()) {
        kept->second.lastAsked = ++audioAsked;
        return onload(kept->second.clip);
    }

    // The preview mark must be taken while `onProgress` is still as the caller passed it, before
    // it can be cleared or wrapped.
    audioCallers.Add(path, std::move(onload), /*preview=*/onProgress != nullptr);
    // A listener would have the download cancelled under the level that is waiting for it.
    if (audioCallers.IsNeeded(path) && GameStatus::Instance().IsEnteringRun()) onProgress = nullptr;
    // Wrapping an empty listener would give a non-empty one, and the scheduler takes a listener as
    // the sign of a request it may cancel.
    if (onProgress) onProgress = WhileAlive(owner, std::move(onProgress));
    const auto keep = [this, path](AudioClipPtr clip) {
        // A failed load stores nothing, so the lookup that follows answers the callers with null.
        if (clip) KeepAudio(path, std::move(clip));
        audioCallers.Answer(path, LoadAudio(path));
    };
    AssetLoaders::LoadAssetAudioAsync({Const::RES_GROUP_RES, path}, keep, std::move(onProgress));
}

// The new clip gets the highest number, so it is never the one dropped: with 3, 5, 6, 7 and 9, the
// clip last asked for at 3 goes.
void ResourceManager::KeepAudio(const std::string& path, AudioClipPtr clip) {
    if (!loadedAudio.try_emplace(path, KeptClip{std::move(clip), ++audioAsked}).second) return;
    if (loadedAudio.size() <= KeptSongs) return;
    // One that is still playing plays on: its source holds it.
    loadedAudio.erase(
        std::ranges::min_element(loadedAudio, {}, [](const auto& kept) { return kept.second.lastAsked; }));
}

void ResourceManager::LoadTexture(const Tracked& owner, std::string_view file, OnSprite onload) {
    onload = WhileAlive(owner, std::move(onload));
    const std::string path = ImagePath(file);
    if (loadedSprites.contains(path)) return onload(loadedSprites[path]);

    spriteCallers.Add(path, std::move(onload));
    AssetLoaders::LoadAssetImageAsync({Const::RES_GROUP_RES, path}, [this, path](gpu::TexturePtr texture) {
        if (!texture) {
            spriteCallers.Forget(path);
            return Log::Error("图片下载失败!!!{}", path);
        }
        // If two loads of one cover both deliver, the first sprite stays and is the one handed
        // out.
        loadedSprites.try_emplace(path, Sprites::Of(std::move(texture), path));
        spriteCallers.Answer(path, loadedSprites[path]);
    });
}

// Looks up the full address of the request, not the path that the other methods take.
float ResourceManager::GetProgress(const std::string& url) const {
    return ResourceEngine::Instance().scheduler.GetProgress(url);
}

}  // namespace fivelane
