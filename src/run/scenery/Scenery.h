#pragma once

// What the road and the five worlds look like. The run lays the road as bare lines and calls these to dress
// it. Scenery listens to `SpawSpline::onChangeMountain` and `playEffect`, and may read `PlayerController`.
//
// The road starts at the origin and advances along world +x for up to 7,000 units, wandering a few hundred
// to either side and heading at most 18 degrees off. Its surface is the line itself, between heights 0 and
// `RoadMaxHeight`; the other sizes are in RoadPieces.h and Lanes.h.
//
// The usual camera is 1.2 above the road and 4.7 behind the car, with a vertical field of view of 30
// degrees (17 across): the horizon lies 18 % from the top, so only 5 degrees of sky show. The other view's
// field is 60 degrees. A jump lifts the camera by 3. Before the start it looks back at the car from its
// front right, and on the end road outwards from the spiral's middle, so a world needs a horizon all round.

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/scene/Object.h"
#include "run/road/RoadLayout.h"

namespace fivelane {

/// The five level scenes' worlds, and the coin level's.
enum class Landscape { SunsetMountains, RingTunnel, IcePeaks, NightCity, Skyway, GoldRush };

struct Stage {
    Object& level;   ///< the scene's root
    Object& player;  ///< drives along the road, facing its own +z
    Object& camera;  ///< has the `Camera`
    /// Rides on the player. It is hidden until the car starts, and then slides in from further ahead;
    /// `SwitchCamera` gives it the place and scale that `ItemConstData` lists for the scene and the view.
    Object& GameBg;
};

/// Sky, horizon, ground, fog and bloom. Called while the scene is built, before there is a road.
void BuildLandscape(Landscape landscape, const Stage& stage);

/// The surface, the ramp and the roadside of one stretch, up to `stretch.finish`. `holder` stands at the
/// origin, and is destroyed when the road is laid again. `repetitions` is the number of mesh segments asked
/// for. Dressing a whole road must take well under 100 ms.
void DressStretch(Landscape landscape, Object& holder, const Stretch& stretch, int repetitions);

/// The start line and the road behind it. `piece` stands at the road's start with +z along the road.
/// `name` is "First", "FirstNew", "First_04", "Building_first", "Building_first_2" or, on the coin level,
/// "First1".
void BuildStartPiece(Landscape landscape, Object& piece, std::string_view name);

/// The end road but for its platforms: the run-up and the tail of `stretch`, from `stretch.finish` on.
/// `holder` stands at the origin. Gives the lights that are switched off once the end camera has taken over.
std::vector<Ref<Object>> DressEndRoad(Landscape landscape, Object& holder, const Stretch& stretch,
                                      int platformCount);

/// One platform, `endRoad::PlatformLength` long, from the distance `from` on `line`. `holder` stands at the
/// origin. The camera sees it from the road's left, 14 away and 4 above; `label` ("×1.5") must read from
/// there.
void DressPlatform(Object& holder, const Spline& line, float from, Color color, const std::string& label);

/// What lights up on the platform that the car will stop on, and what is added once it has.
/// Both objects stand on the road at that platform's start, with +z along it.
void DressEndLine(Object& line, Object& parkedGlow, Color color);

}  // namespace fivelane
