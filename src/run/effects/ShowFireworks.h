#pragma once

#include "run/LevelComponent.h"
#include "run/looks/EffectLook.h"

namespace fivelane {

/// The fireworks over the parked car.
class ShowFireworks : public LevelComponent<ShowFireworks> {
public:
    explicit ShowFireworks(EffectLook& fireworks) : fireworks(fireworks) {}

    /// The finish flag; may be empty.
    Ref<Object> flagMesh;

    /// Lets them off, and takes the flag away `time` seconds later.
    void playFireworks(float time) {
        fireworks->Play();
        After(time, [this] {
            if (flagMesh) flagMesh->SetActive(false);
        });
    }

private:
    Ref<EffectLook> fireworks;
};

}  // namespace fivelane
