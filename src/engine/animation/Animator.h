#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace fivelane {

struct AnimationClip {
    std::string name;
    float seconds = 1;
    /// Puts the animated object as it is `time` seconds into the clip.
    std::function<void(Object&, float time)> pose;
    bool loops = false;
    /// The clip that follows it; with none, the last pose stays.
    std::string next;
    /// The trigger that plays it, when that is not its name.
    std::string trigger;
};

/// Plays one of an object's named clips at a time.
class Animator : public Component {
public:
    /// `firstClip`, when given, plays each time the animator is enabled.
    explicit Animator(std::vector<AnimationClip> clips = {}, std::string firstClip = {})
        : clips(std::move(clips)), firstClip(std::move(firstClip)) {}

    /// 0 holds the clip, and a negative speed plays it backward.
    float speed = 1;
    bool inRealTime = false;

    /// Null when it has none of that name.
    const AnimationClip* Clip(std::string_view name) const;

    /// From its beginning. A clip that it does not have is a fault.
    void Play(std::string_view name);
    /// Plays the clip that answers to `trigger`, if one does.
    void SetTrigger(std::string_view trigger);
    /// Leaves the pose as it is.
    void Stop() { playing = false; }
    bool Playing() const { return playing; }
    bool Playing(std::string_view name) const { return playing && clips[current].name == name; }

    /// Seconds into the clip played last.
    float ClipTime() const { return time; }
    /// Moves within the clip played last, and takes that pose at once.
    void SampleAt(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;

    std::vector<AnimationClip> clips;
    std::string firstClip;
    std::size_t current = 0;
    float time = 0;
    bool playing = false;
};

}  // namespace fivelane
