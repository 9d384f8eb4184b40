#pragma once

// The things that stand beside the road. Each is modelled for the road's right side, standing on y = 0 with
// +z along the road, and takes a seed that makes it one of its kind. They are few triangles each, since a
// hundred may be in view.

#include "engine/render/Mesh.h"
#include "run/scenery/Paintbox.h"

namespace fivelane {

struct PropPart {
    Coat coat;
    MeshPtr mesh;
};
using Prop = std::vector<PropPart>;

namespace props {

// On the ground.
Prop Palm(int seed);
Prop Hill(int seed);
Prop Pine(int seed);
Prop Crystals(int seed);
Prop IcePeak(int seed);
Prop Building(int seed);
Prop Tower(int seed);
Prop Cloud(int seed);
Prop Asteroid(int seed);
Prop Pyramid(int seed);

// At the road's level, on its edge.
Prop Bollard(int seed);
Prop StreetLamp(int seed);
Prop Coin(int seed);

// Over the road's middle.
Prop Hoop(int seed);
Prop Gantry(int seed);
Prop Arch(int seed);

}  // namespace props
}  // namespace fivelane
