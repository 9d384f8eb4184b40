/*
 * Plays clips by advancing a clock and handing it to the current clip's pose function. `Play`
 * picks a clip and poses its first moment, and `OnFrame` then moves the time on through
 * `SampleAt`, the one place where `time` is wrapped or clamped. `current` outlives playback, so a
 * stopped animator can still be sampled.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/Faults.h"
#include "engine/Time.h"
#include "engine/scene/Object.h"

namespace fivelane {

const AnimationClip* Animator::Clip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

void Animator::Play(std::string_view name) {
    const AnimationClip* clip = Clip(name);
    // An unknown name leaves the clip that is playing untouched.
    if (!clip) {
        Faults::Report("missing animation clip " + std::string(name) + " on " + GetObject().name);
        return;
    }
    current = clip - clips.data();
    playing = true;
    SampleAt(speed < 0 ? clip->seconds : 0);
}

void Animator::SetTrigger(std::string_view trigger) {
    // A clip with a trigger of its own no longer answers to its name; the first match in the list
    // wins.
    const auto found = std::ranges::find_if(clips, [&](const AnimationClip& clip) {
        return (clip.trigger.empty() ? clip.name : clip.trigger) == trigger;
    });
    if (found != clips.end()) Play(found->name);
}

void Animator::SampleAt(float seconds) {
    if (clips.empty()) return;
    const AnimationClip& clip = clips[current];
    time = clip.loops ? Repeat(seconds, clip.seconds) : std::clamp(seconds, 0.0f, clip.seconds);
    if (clip.pose) clip.pose(GetObject(), time);
}

void Animator::OnEnable() {
    if (!firstClip.empty()) Play(firstClip);
}

void Animator::OnFrame() {
    if (!playing || speed == 0) return;
    const AnimationClip& clip = clips[current];
    SampleAt(time + speed * (inRealTime ? Time::RealDelta() : Time::Delta()));
    // Exact comparison works because `SampleAt` clamps to these very values. A step from 0.95 to
    // 1.05 in a one-second clip lands on 1, and the overshoot is not carried into the next clip.
    if (clip.loops || time != (speed < 0 ? 0 : clip.seconds)) return;
    playing = false;
    if (!clip.next.empty()) Play(clip.next);
}

}  // namespace fivelane
