#pragma once

// The one way to the game's tables, charts, songs and covers. Whatever it has delivered stays cached for
// the launch, but for songs' audio: only the few last asked for stay. Main thread only.
//
// Start-up calls `BeginInit`, then `LoadAllConfig`, then (for a returning player) `InitRemote` and
// `WaitforFinish`. A callback may run before the call returns, and is dropped if `owner` is gone by then.
// Nothing loads while the gameplay board shows. Requests for a file that is still on its way share its load.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/MonoSingleton.h"
#include "engine/MemoryUse.h"
#include "engine/canvas/Sprite.h"
#include "engine/sound/AudioClip.h"
#include "resources/Callers.h"

namespace fivelane {

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    using Finish = std::function<void()>;
    using OnText = std::function<void(const std::optional<std::string>& text)>;
    using OnClip = std::function<void(AudioClipPtr clip)>;
    using OnSprite = std::function<void(SpritePtr sprite)>;
    /// 0 to 1, and the song's file name without folder and extension.
    using OnProgress = std::function<void(float progress, const std::string& name)>;

    /// Reads the built-in and cached version lists.
    void BeginInit(const Tracked& owner, Finish finish);
    /// Loads every text of the config group. From then on the tables can be read.
    void LoadAllConfig(const Tracked& owner, Finish finish);
    /// Compares with the server's lists, then starts `BackgroudUpdate`. Offline it finishes at once.
    void InitRemote(const Tracked& owner, Finish finish = {});
    /// Downloads the config files that are marked for update. They take effect at the next launch.
    void BackgroudUpdate();
    /// Calls `finish` in the first frame in which nothing is queued or loading.
    void WaitforFinish(const Tracked& owner, Finish finish);

    /// `file` is "Tables/CarData" or "Notes/1001.txt": ".txt" is added when missing. This form never loads.
    std::optional<std::string> LoadText(std::string_view file) const;
    /// Answers with nothing when the text is empty or cannot be had.
    void LoadText(const Tracked& owner, std::string_view file, OnText onload);
    /// A text of the config group, read at once if it has not loaded yet, for a caller that cannot wait
    /// for the next frame. Empty before the version lists have been read.
    std::optional<std::string> LoadConfigTextNow(std::string_view file) const;
    void AddText(std::string_view file, std::string text);

    /// A song's audio is over a megabyte, so only this many stay cached: those asked for last, which are the
    /// song being played, the menu's music, a preview and the song suggested next.
    static constexpr std::size_t KeptSongs = 4;

    /// `file`, here and below, is a song's `File` or a path that ends in ".mp3".
    static std::string AudioPath(std::string_view file);
    /// This form never loads.
    AudioClipPtr LoadAudio(std::string_view file) const;
    /// Answers with null when the song cannot be had. `onProgress` is called only during a download, and
    /// marks it as a preview: entering a run cancels it, and a later request for the song takes its place.
    void LoadAudio(const Tracked& owner, std::string_view file, OnClip onload, OnProgress onProgress = {});
    bool IsLoaded(std::string_view file) const { return LoadAudio(file) != nullptr; }

    /// Covers are read from their files when first drawn; the device keeps only this many of them, the ones
    /// drawn last: a screenful of the song list and the song being loaded.
    static constexpr std::size_t CoversOnTheDevice = 8;
    /// Nor does it keep a picture that has not been drawn for this many frames, as in a run, which shows
    /// none.
    static constexpr std::int64_t FramesUnseen = 600;

    /// `file` is a cover's name, or a path that ends in ".png". A failure is logged and never answered.
    void LoadTexture(const Tracked& owner, std::string_view file, OnSprite onload);

    /// Of the request for that address; 0 when there is none.
    float GetProgress(const std::string& url) const;

private:
    void Init() override;
    void OnFrame() override;
    void CountTexts();
    void KeepAudio(const std::string& path, AudioClipPtr clip);
    void UnloadCoversNotSeen() const;

    // By path within the group.
    std::map<std::string, std::string> loadedTexts;
    struct KeptClip {
        AudioClipPtr clip;
        std::uint64_t lastAsked = 0;
    };
    std::map<std::string, KeptClip> loadedAudio;
    std::uint64_t audioAsked = 0;
    std::map<std::string, SpritePtr> loadedSprites;
    MemoryUse::Held heldTexts;
    Callers<const std::optional<std::string>&> textCallers;
    Callers<AudioClipPtr> audioCallers;
    Callers<SpritePtr> spriteCallers;
};

}  // namespace fivelane
