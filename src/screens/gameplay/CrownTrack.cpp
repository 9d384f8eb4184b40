/*
 * Places crown markers by their share of the song's length and lights them one by one; `Reset`
 * prepares a song, and `CopyFrom` repeats places, visibility and fill on another track.
 */
#include "screens/gameplay/CrownTrack.h"

namespace fivelane {
namespace {

Object& LitCrown(const CanvasRect& marker) { return marker.GetObject().Child(0); }

}  // namespace

void CrownTrack::Reset(const std::vector<int>& crownTimes, float songTime) const {
    GameSchedule->SetValue(0);
    for (std::size_t i = 0; i < Trophys.size(); ++i) {
        const bool used = i < crownTimes.size() && songTime > 0;
        Trophys[i]->GetObject().SetActive(used);
        LitCrown(*Trophys[i]).SetActive(false);
        // With a length of 120000 ms, a crown at 60000 stands at 195 of 390. `used` has ruled out
        // a zero length, so nothing divides by it.
        if (used) Trophys[i]->SetPosition({static_cast<float>(crownTimes[i]) / songTime * Length, 0});
    }
}

std::optional<Vec2> CrownTrack::Light(int index) const {
    if (index < 0 || index >= std::ssize(Trophys)) return std::nullopt;
    LitCrown(*Trophys[index]).SetActive(true);
    return Trophys[index]->ToScreen({0, 0});
}

void CrownTrack::CopyFrom(const CrownTrack& other) const {
    for (std::size_t i = 0; i < std::min(Trophys.size(), other.Trophys.size()); ++i) {
        const CanvasRect& original = *other.Trophys[i];
        Trophys[i]->SetPosition(original.Position()).GetObject().SetActive(original.GetObject().Active());
        LitCrown(*Trophys[i]).SetActive(LitCrown(original).Active());
    }
    GameSchedule->SetValue(other.GameSchedule->Value());
}

}  // namespace fivelane
