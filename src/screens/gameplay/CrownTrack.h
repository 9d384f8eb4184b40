#pragma once

#include "engine/canvas/Controls.h"

namespace fivelane {

/// A song's progress bar, with a marker where each crown is won.
class CrownTrack : public Component {
public:
    /// In canvas units.
    static constexpr float Length = 390;

    Ref<Slider> GameSchedule;
    /// Child 0 of each is the lit crown.
    std::vector<Ref<CanvasRect>> Trophys;

    /// Empties the bar and places unlit markers. Times are in milliseconds; spare markers are hidden.
    void Reset(const std::vector<int>& crownTimes, float songTime) const;
    /// Gives the marker's place in screen pixels; empty when there is no such marker.
    std::optional<Vec2> Light(int index) const;
    void CopyFrom(const CrownTrack& other) const;
};

}  // namespace fivelane
