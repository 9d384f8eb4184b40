#pragma once

#include "engine/particles/ParticleSystem.h"

namespace fivelane {

/// On scenery and on each stretch of road. It hides scenery for the developers' green background, and plays
/// the road effect's particles.
class MountainQulity : public Component {
public:
    bool isRoad = false;
    std::vector<Ref<ParticleSystem>> roadEffects;

    /// Marks the object as a road: the green background hides all its children but the first.
    void RoadGreanBG();
    void PlayRoadEffect();
    /// Recolours the systems under each road effect: 1 is blue and 2 is red; any other changes nothing.
    void ChangeEffectColor(int color);

private:
    void OnStart() override;
    void OnDisable() override;
};

}  // namespace fivelane
