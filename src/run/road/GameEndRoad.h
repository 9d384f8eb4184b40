#pragma once

#include "run/scenery/Scenery.h"

namespace fivelane {

/// The tags of the end road's trigger markers.
namespace endMarker {
/// The chosen platform. Its first child is the parking spot, and its second shows once the car has left it.
inline constexpr std::string_view Parking = "GameEnd";
/// Where the end camera takes over.
inline constexpr std::string_view Camera = "GameEndCameraPos";
/// A pickup: its first child, and an optional second that shows in its place.
inline constexpr std::string_view Money = "EndMoney";
}  // namespace endMarker

/// Furnishes the road behind the finish flag with a platform for each row of the end-road table, and hands
/// its markers, lights and camera place to the parts that end a run.
class GameEndRoad : public Component {
public:
    GameEndRoad(Landscape landscape, Stretch lastStretch)
        : landscape(landscape), stretch(std::move(lastStretch)) {}

    static Color PlatformColor(int index);

private:
    void OnCreate() override;
    void InitPlatformRood();
    Object& AddMoney();
    void PlaceCamera();
    /// `distance` is from the finish flag.
    Pose At(float distance) const { return stretch.line->At(stretch.finish + distance); }
    Object& AddMarker(Object& parent, std::string_view tag, float distance) const;

    Landscape landscape;
    Stretch stretch;
};

}  // namespace fivelane
