/*
 * Loads songs and crossfades between two sources. PlayMusic starts a load, whose callback reaches
 * CrossfadeMusic through OnMusicLoaded, and that starts the coroutine that does the fading.
 * currentPlayedMusicName changes as soon as a crossfade is asked for, but playingSource only when
 * the new source starts, so the two can differ for a moment. Just one fade runs at a time, as
 * CrossfadeMusic and StopMusic both stop the routine first.
 */
#include <filesystem>

#include "audio/playback/SoundManager.h"
#include "core/framework/Seams.h"
#include "core/util/GameLog.h"
#include "engine/Time.h"
#include "platform/Log.h"
#include "resources/ResourceEngine.h"
#include "resources/ResourceManager.h"

namespace fivelane {
namespace {

constexpr char CrossfadeRoutine[] = "CrossfadeMusicCor";
constexpr float FirstMusicDelay = 0.1f;
constexpr float ToastSeconds = 2;

}  // namespace

void SoundManager::PlayMusic(const std::string& fileName, float fadeLerpFactor, float /*startSecond*/,
                             float /*endSecond*/, bool loop) {
    PlayMusic(fileName, fadeLerpFactor, loop);
}

void SoundManager::PlayMusic(const std::string& fileName, float fadeLerpFactor, bool /*loop*/) {
    const std::string path = ResourceManager::AudioPath(fileName);
    if (!music_on || path == currentPlayedMusicName) return;

    const auto request = std::make_shared<const std::string>(path);
    loadingList.push_back(request);
    ResourceManager::Instance().LoadAudio(
        *this, path,
        [this, request, fadeLerpFactor](const AudioClipPtr& clip) {
            OnMusicLoaded(*request, clip, fadeLerpFactor);
        },
        [this](float progress, const std::string& shortName) { currentLoadProgress[shortName] = progress; });
}

void SoundManager::OnMusicLoaded(const std::string& path, const AudioClipPtr& clip, float fadeLerpFactor) {
    if (clip) {
        CrossfadeMusic(path, fadeLerpFactor);
        // Progress is kept under the bare name, so the folder and extension are cut off: "a/b.mp3"
        // is erased as "b".
        currentLoadProgress.erase(std::filesystem::path(path).stem().string());
        currentMusicPlayState = PlayState::play;
    } else if (!GameStatus::Instance().IsEnteringRun()) {
        Notices::Instance().Toast(ResourceEngine::Instance().LastDownloadFailureText(), ToastSeconds, false);
        Log::Error("[SoundManager] Tips Not Find The Sound {}", path);
    }
    // Tests for expiry first, since locking an expired entry gives null. Several requests for the
    // same path are all cleared by the first answer.
    std::erase_if(loadingList,
                  [&](const auto& request) { return request.expired() || *request.lock() == path; });
}

void SoundManager::CrossfadeMusic(const std::string& fileName, float fadeLerpFactor) {
    const std::string path = ResourceManager::AudioPath(fileName);
    if (!music_on || path == currentPlayedMusicName) return;
    StopRoutine(CrossfadeRoutine);
    currentPlayedMusicName = path;
    // Takes the source that is not playing, or the first when none is. If a fade was cut short,
    // this can be the one still fading out, which is why it is stopped before it gets the new
    // clip.
    fadeTarget = musicSources[playingSource == musicSources[0] ? 1 : 0];

    const AudioClipPtr clip = ResourceManager::Instance().LoadAudio(path);
    if (!clip) return GameLog::Debug("[SoundManager] Can Not Find The Audio {}", path);
    if (GameStatus::Instance().IsRunMoving()) return Log::Info("游戏进行中下载好的歌曲不自动播放！");

    musicPaused = false;
    fadeTarget->Stop();
    fadeTarget->SetClip(clip);
    StartRoutine(CrossfadeRoutine, CrossfadeMusicCor(fadeLerpFactor));
}

Routine SoundManager::CrossfadeMusicCor(float fadeLerpFactor) {
    const Ref<AudioSource> target = fadeTarget;
    // Kept in a local because playingSource is about to become the target, and the old source
    // still has to be faded and stopped.
    const Ref<AudioSource> previous = playingSource;
    if (!previous) {
        co_await Seconds(FirstMusicDelay);
    } else if (previous->TimeSamples() < target->Clip()->Samples()) {
        // The new song goes on from the sample position of the old one, if it is long enough to
        // have that position.
        target->SetTimeSamples(previous->TimeSamples());
    }
    target->SetVolume(0);
    target->SetLoop(true);
    target->Play();
    // PauseMusic may have been called during the delay, before there was anything to pause.
    // Playing first and then pausing leaves a started source for UnpauseMusic to resume.
    if (musicPaused) target->Pause();
    playingSource = target;

    for (float fade = 0; fade < 1;) {
        // The factor is the share of the fade done in a second, so 0.5 takes two seconds.
        fade += Time::Delta() * fadeLerpFactor;
        target->SetVolume(fade);
        if (previous) previous->SetVolume(1 - fade);
        co_await EndOfFrame();
    }
    if (previous) previous->Stop();
}

void SoundManager::StopMusic() {
    StopRoutine(CrossfadeRoutine);  // or music that is about to start would start after all
    for (const Ref<AudioSource>& source : musicSources) source->Stop();
    // With no playing source, the next song starts after the short first delay and has nothing to
    // fade out.
    playingSource = nullptr;
    currentPlayedMusicName.clear();
}

void SoundManager::PauseMusic() {
    musicPaused = true;
    if (fadeTarget) fadeTarget->Pause();
}

void SoundManager::UnpauseMusic() {
    musicPaused = false;
    if (fadeTarget) fadeTarget->UnPause();
}

std::set<std::string> SoundManager::GetLoadingList() const {
    std::set<std::string> paths;
    for (const auto& request : loadingList) {
        // Dropped loads leave expired entries until the next load is answered, so they are skipped
        // here. The set merges repeated requests for one path.
        if (const auto path = request.lock()) paths.insert(*path);
    }
    return paths;
}

PlayState SoundManager::GetPlayState(const std::string& path) const {
    // Loading is checked first, so a path that is being loaded reports `load` even if it is also
    // the current song.
    if (GetLoadingList().contains(path)) return PlayState::load;
    return path == currentPlayedMusicName ? currentMusicPlayState : PlayState::stop;
}

float SoundManager::GetLoadProgress(const std::string& fileName) const {
    const auto found = currentLoadProgress.find(fileName);
    return found == currentLoadProgress.end() ? 0 : found->second;
}

}  // namespace fivelane
