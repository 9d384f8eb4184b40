#include <algorithm>
#include <filesystem>

#include "audio/playback/SoundManager.h"
#include "core/framework/Seams.h"
#include "core/util/Const.h"
#include "core/util/GameLog.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace fivelane {
namespace {

constexpr char CrossfadeRoutine[] = "CrossfadeMusicCor";
constexpr float FirstMusicDelay = 0.1f;

}  // namespace

Routine SoundManager::CrossfadeMusicCor(float fadeLerpFactor) {
    const Ref<AudioSource> target = fadeTarget;
    const Ref<AudioSource> previous = playingSource;
    if (!previous) {
        co_await Seconds(FirstMusicDelay);
    } else if (previous->TimeSamples() < target->Clip()->Samples()) {
        target->SetTimeSamples(previous->TimeSamples());
    }
    target->SetVolume(0);
    target->SetLoop(true);
    target->Play();
    if (musicPaused) target->Pause();
    playingSource = target;

    for (float fade = 0; fade < 1;) {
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

PlayState SoundManager::GetPlayState(const std::string& path) const {
    if (std::ranges::count(loadingList, path) > 0) return PlayState::load;
    return path == currentPlayedMusicName ? currentMusicPlayState : PlayState::stop;
}

float SoundManager::GetLoadProgress(const std::string& fileName) const {
    const auto found = currentLoadProgress.find(fileName);
    return found == currentLoadProgress.end() ? 0 : found->second;
}

}  // namespace fivelane
