#pragma once

// Values that move by themselves. A tween plays from the moment it is made, on game time and easing out
// unless told otherwise, also on an inactive object, and ends with its owner. Main thread only.
//
//     tween::Sequence(tip).Then(tween::Scale(tip, 1.5f, 0.2f)).Hold(1).ThenCall([&] { Hide(); });

#include <functional>
#include <memory>

#include "engine/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

namespace fivelane {

class Object;
struct TweenTrack;

/// A handle to a tween or a sequence. On one that has ended, and on a default one, every call does nothing.
class Tween {
public:
    static constexpr int Forever = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenTrack> track) : track(std::move(track)) {}

    Tween Easing(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// `count` is the number of passes. A sequence always restarts.
    Tween Looped(int count, Loop loop = Loop::Restart) const;
    /// Plays on whatever the time scale.
    Tween InRealTime() const;
    Tween OnUpdate(std::function<void()> call) const;
    /// Not called when the tween is stopped.
    Tween OnComplete(std::function<void()> call) const;

    // Building a sequence. A step is handed over as soon as it is made and set up.
    /// Plays `step` after everything so far.
    Tween Then(const Tween& step) const;
    /// Plays `step` together with the step before it.
    Tween With(const Tween& step) const;
    Tween At(float seconds, const Tween& step) const;
    Tween Hold(float seconds) const;
    Tween ThenCall(std::function<void()> call) const;

    bool Playing() const;
    void SetPaused(bool paused) const;
    /// Leaves the value where it is.
    void Stop() const;
    /// Jumps to the end and completes; an endless one just stops.
    void Finish() const;

private:
    std::weak_ptr<TweenTrack> track;
};

namespace tween {

/// Calls `apply` with the eased share of the way, 0 to 1. `begin` runs once before the first call.
Tween Progress(const Tracked& owner, float seconds, std::function<void(float)> apply,
               std::function<void()> begin = {});

/// Hands `set` numbers, vectors or colours going from `from` to `to`.
template <class T, class Set>
Tween Value(const Tracked& owner, T from, T to, float seconds, Set set) {
    return Progress(owner, seconds, [=](float t) { set(t == 1 ? to : Mix(from, to, t)); });
}

/// As `Value`, from whatever `get` gives when the tween begins: after its delay, or at its turn in a
/// sequence.
template <class T, class Get, class Set>
Tween To(const Tracked& owner, T to, float seconds, Get get, Set set) {
    const auto from = std::make_shared<T>(to);
    return Progress(
        owner, seconds, [=](float t) { set(t == 1 ? to : Mix(*from, to, t)); }, [=] { *from = get(); });
}

Tween Sequence(const Tracked& owner);

// These are owned by the object they move.
Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveLocal(Object& object, Vec3 to, float seconds);
Tween MoveLocalX(Object& object, float to, float seconds);
Tween MoveLocalY(Object& object, float to, float seconds);
Tween MoveLocalZ(Object& object, float to, float seconds);
/// By the shortest way.
Tween Rotate(Object& object, Vec3 degrees, float seconds);
Tween RotateLocal(Object& object, Vec3 degrees, float seconds);
/// Turns by `degrees` about the object's own axes, whole turns included.
Tween Spin(Object& object, Vec3 degrees, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);

void StopAll(const Tracked& owner);

/// For the frame loop.
void Advance();

}  // namespace tween
}  // namespace fivelane
