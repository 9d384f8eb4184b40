#pragma once

// The backdrop of the home, shop and results screens: a car's stage in its rings, under a world's sky.

#include "engine/render/Camera.h"
#include "run/scenery/Scenery.h"

namespace fivelane {

/// Each showroom has a layer of its own, from this one up, which no other camera sees.
inline constexpr int FirstShowroomLayer = 20;
inline constexpr LayerMask ShowroomLayers = LayerMask{0xF} << FirstShowroomLayer;

struct ShowroomStyle {
    int number = 0;  ///< 0 to 3, different for each showroom that is loaded
    Landscape landscape = Landscape::SunsetMountains;
    float carLength = 4;  ///< of the models that will stand on it
    /// Where the horizon and the stage's middle are, as fractions of the screen's height from its top.
    float horizon = 0.205f, stage = 0.305f;
    float carWidthOnScreen = 0.56f;  ///< as a fraction of the screen's width
    std::string standName = "CarPos";
};

struct Showroom {
    Camera& camera;  ///< on a child of the root, so switching that off hides the showroom
    Object& stage;   ///< named "Stage": the rings, and the stand's parent
    /// Where a car goes, facing +z with its wheels on y = 0. It is turned to show the front and one side.
    Object& stand;
};

/// Furnishes `root`, which stays at the origin and is turned to face the sunset.
Showroom BuildShowroom(Object& root, const ShowroomStyle& style = {});

}  // namespace fivelane
