#pragma once

#include "engine/particles/ParticleStyle.h"
#include "run/scenery/Roadside.h"
#include "run/scenery/Scenery.h"
#include "run/scenery/Sky.h"

namespace fivelane {

/// Worlds are made to be seen along world +x, the way the road advances.
inline constexpr float RoadYaw = 90;

/// All that makes one world different from another.
struct WorldDesign {
    /// By the road's colour number, less one.
    std::vector<Palette> palettes;
    float sight = 150;

    std::string skyShader = "sky";
    int stars = 1500;
    /// Adds what stands in front of the stars.
    void (*furnishSky)(Sky& sky) = nullptr;

    /// With no shader there is no ground, and the sky goes on below.
    std::string groundShader;
    float groundHeight = -1.2f;

    std::vector<PropRow> roadside;
    /// What drifts in the air; where it is given off is the same for every world.
    ParticleStyle weather;
};

WorldDesign DesignOf(Landscape landscape);

/// Adds the world's sky and ground to `object`, whose +z is the middle of the view.
/// Gives the sky and the material of its fever rays.
std::pair<Sky&, MaterialPtr> RaiseSky(Object& object, const WorldDesign& design);

}  // namespace fivelane
