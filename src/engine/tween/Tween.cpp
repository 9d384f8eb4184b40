/*
 * Keeps the playing tweens in a list and moves them on with each Advance. Progress makes a track
 * and lists it; handles hold only weak pointers, so the list, or the sequence that took the track
 * over, keeps it alive. Advance adds the frame's time to a track and calls PlayTo, which either
 * applies an eased share or, in a sequence, plays the steps at their own times. Stopping only sets
 * a flag; the track leaves the list at the end of an Advance.
 */
#include "engine/tween/Tween.h"

#include <limits>
#include <utility>
#include <vector>

#include "engine/Faults.h"
#include "engine/PerLaunch.h"
#include "engine/Time.h"

namespace fivelane {

struct TweenTrack {
    struct Step {
        double at;
        std::shared_ptr<TweenTrack> track;
    };

    // Final, unlike `completed`, which RewindSteps takes back when a sequence starts another pass.
    bool Over() const { return ended || !owner.Alive(); }
    // A delay of 0.5 and 3 passes of 1 second make 3.5. Infinity keeps an endless tween from
    // reaching its end.
    double Length() const {
        return passes == Tween::Forever ? std::numeric_limits<double>::infinity() : delay + seconds * passes;
    }

    /// Brings the value to where it is `time` after the tween was made. Time only goes forward.
    void PlayTo(double time) {
        if (Over() || completed || time < delay) return;
        // Emptied as it is called, so a step keeps its first start value when its sequence loops.
        if (begin) std::exchange(begin, {})();
        // The tolerance makes up for rounding in the sums of step times, which could leave a step
        // just short of its end when its sequence completes.
        const bool atEnd = time + 1e-6 >= Length();
        const double passesDone = seconds > 0 ? (time - delay) / seconds : 0;
        const int nowPass = atEnd ? passes - 1 : static_cast<int>(passesDone);
        const double share = atEnd ? 1 : passesDone - nowPass;
        if (apply) {
            // With passes of 1 second, time 1.25 is pass 1 and share 0.25; a yoyo then eases 0.75.
            const bool backward = loop == Tween::Loop::Yoyo && nowPass % 2 == 1;
            apply(Eased(ease, static_cast<float>(backward ? 1 - share : share)));
        } else {
            // On a new pass the old one is first played out, so that steps whose end fell between
            // two frames still complete. Only then are the steps made ready again.
            if (std::exchange(pass, nowPass) != nowPass) {
                PlaySteps(seconds);
                RewindSteps();
            }
            PlaySteps(share * seconds);
        }
        // Any callback may stop the tween or end its owner, so Over is asked again before the next
        // one.
        if (onUpdate && !Over()) onUpdate();
        completed = atEnd;
        if (completed && onComplete && !Over()) onComplete();
    }

    void PlaySteps(double time) {
        for (std::size_t i = 0; i < steps.size() && !Over(); ++i) steps[i].track->PlayTo(time - steps[i].at);
    }

    void RewindSteps() {
        for (const Step& step : steps) {
            step.track->completed = false;
            step.track->pass = 0;
            step.track->RewindSteps();
        }
    }

    // The step's length is read here, so its delay and loops must be set before it is handed over.
    // A shorter step beside a longer one adds nothing: a pass of 2 seconds stays 2 when half a
    // second is added at 1. A null step comes from a handle whose track is gone.
    void AddStep(double at, const std::shared_ptr<TweenTrack>& step) {
        if (!step) return;
        step->inSequence = true;
        steps.push_back({at, step});
        seconds = std::max(seconds, at + step->Length());
    }

    Lifetime owner;
    double seconds = 0;  // of one pass
    double delay = 0;
    double elapsed = 0;
    int passes = 1;
    int pass = 0;
    Ease ease = Ease::OutQuad;
    Tween::Loop loop = Tween::Loop::Restart;
    bool realTime = false;
    bool paused = false;
    bool inSequence = false;
    bool completed = false;
    bool ended = false;
    std::function<void(float)> apply;  // empty in a sequence
    std::function<void()> begin, onUpdate, onComplete;
    std::vector<Step> steps;
};

namespace {

struct Tracks {
    std::vector<std::shared_ptr<TweenTrack>> playing;
};

template <class Change>
Tween Changed(const std::weak_ptr<TweenTrack>& handle, Change change) {
    if (const auto track = handle.lock()) change(*track);
    return Tween(handle);
}

void PlayGuarded(TweenTrack& track, double time) {
    bool played = false;
    Faults::Guard("tween", [&] {
        track.PlayTo(time);
        played = true;
    });
    // A tween that did not get through PlayTo ends here, or it could fail again in every frame.
    if (!played || track.completed) track.ended = true;
}

}  // namespace

Tween Tween::Easing(Ease ease) const {
    return Changed(track, [&](TweenTrack& it) { it.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
    return Changed(track, [&](TweenTrack& it) { it.delay = seconds; });
}

Tween Tween::Looped(int count, Loop loop) const {
    return Changed(track, [&](TweenTrack& it) {
        it.passes = count < 0 ? Forever : std::max(count, 1);
        it.loop = loop;
    });
}

Tween Tween::InRealTime() const {
    return Changed(track, [](TweenTrack& it) { it.realTime = true; });
}

Tween Tween::OnUpdate(std::function<void()> call) const {
    return Changed(track, [&](TweenTrack& it) { it.onUpdate = std::move(call); });
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return Changed(track, [&](TweenTrack& it) { it.onComplete = std::move(call); });
}

Tween Tween::Then(const Tween& step) const {
    return Changed(track, [&](TweenTrack& it) { it.AddStep(it.seconds, step.track.lock()); });
}

Tween Tween::With(const Tween& step) const {
    return Changed(track, [&](TweenTrack& it) {
        // The start of the step added last, whatever was held since: after Then(a).Hold(1),
        // With(b) starts b together with a.
        it.AddStep(it.steps.empty() ? 0 : it.steps.back().at, step.track.lock());
    });
}

Tween Tween::At(float seconds, const Tween& step) const {
    return Changed(track, [&](TweenTrack& it) { it.AddStep(seconds, step.track.lock()); });
}

Tween Tween::Hold(float seconds) const {
    return Changed(track, [&](TweenTrack& it) { it.seconds += seconds; });
}

Tween Tween::ThenCall(std::function<void()> call) const {
    return Changed(track, [&](TweenTrack& it) {
        // An empty step of no length completes as soon as its turn comes, and that makes the call.
        // It is not in the playing list; the sequence alone holds it.
        const auto step = std::make_shared<TweenTrack>();
        step->owner = it.owner;
        step->onComplete = std::move(call);
        it.AddStep(it.seconds, step);
    });
}

bool Tween::Playing() const {
    const auto it = track.lock();
    return it && !it->Over() && !it->completed && !it->paused;
}

void Tween::SetPaused(bool paused) const {
    Changed(track, [&](TweenTrack& it) { it.paused = paused; });
}

void Tween::Stop() const {
    Changed(track, [](TweenTrack& it) { it.ended = true; });
}

void Tween::Finish() const {
    Changed(track, [](TweenTrack& it) {
        if (it.passes != Forever) PlayGuarded(it, it.Length());
        it.ended = true;
    });
}

namespace tween {

Tween Progress(const Tracked& owner, float seconds, std::function<void(float)> apply,
               std::function<void()> begin) {
    const auto track = std::make_shared<TweenTrack>();
    track->owner = owner.GetLifetime();
    track->seconds = std::max(seconds, 0.0f);
    track->apply = std::move(apply);
    track->begin = std::move(begin);
    PerLaunch<Tracks>().playing.push_back(track);
    return Tween(track);
}

// The empty `apply` is what makes PlayTo play steps. The length starts at 0 and grows with AddStep
// and Hold, so a sequence still empty when it first plays completes at once.
Tween Sequence(const Tracked& owner) { return Progress(owner, 0, {}); }

void StopAll(const Tracked& owner) {
    for (const auto& track : PerLaunch<Tracks>().playing) {
        // Marked and not erased, since a callback may call this while Advance goes through the
        // list.
        if (track->owner == owner.GetLifetime()) track->ended = true;
    }
}

void Advance() {
    auto& playing = PerLaunch<Tracks>().playing;
    // By index, and no further than the tweens of this moment: a callback may start more.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // A callback may make the list grow and move its pointers, but the track itself stays in
        // place.
        TweenTrack& track = *playing[i];
        if (track.inSequence || track.paused) continue;
        const float delta = track.realTime ? Time::RealDelta() : Time::Delta();
        if (delta == 0) continue;
        track.elapsed += delta;
        PlayGuarded(track, track.elapsed);
    }
    // Steps that were handed over leave the list here and live on in their sequence; paused tweens
    // stay.
    std::erase_if(playing, [](const auto& track) { return track->inSequence || track->Over(); });
}

}  // namespace tween
}  // namespace fivelane
