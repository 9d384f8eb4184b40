#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "run/LevelComponent.h"
#include "run/looks/EffectLook.h"

namespace fivelane {

/// The fireworks over the parked car.
class ShowFireworks : public LevelComponent<ShowFireworks> {
public:
    explicit ShowFireworks(EffectLook& fireworks) : fireworks(fireworks) {}

    /// The finish flag; may be empty.
    Ref<Object> flagMesh;
    /// An animated extra, for a scene that has one.
    Ref<Object> Effzd;

    /// Lets them off, and takes the flag away `time` seconds later.
    void playFireworks(float time);

    void playFireworks() const { Effzd->SetActive(true); }
    void yanhua() const { Effzd->Require<Animator>().SetTrigger("yanhua"); }
    void yanhua1() const;

private:
    Ref<EffectLook> fireworks;
};

/// Bursts down both sides of a flag, one pair after another. A flag with a trigger lets them off when the
/// car comes up to it.
class ShowFlog : public Component {
public:
    std::vector<Ref<ParticleSystem>> left, right;
    Ref<Object> Effzd;
    /// Seconds from one pair to the next, when the car sets them off.
    float pairInterval = 0.06f;

    /// `time` is the wait between pairs.
    Routine playFireworks(float time);
    void playFireworks() const { Effzd->SetActive(true); }

private:
    void OnTriggerEnter(Object& other) override;
};

}  // namespace fivelane
