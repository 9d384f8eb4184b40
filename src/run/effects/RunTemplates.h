#pragma once

// The names of the pooled templates that are not item codes.

#include <string_view>

namespace fivelane {

namespace pooled {
inline constexpr std::string_view HitBurst = "hitNewDaJi";
inline constexpr std::string_view ShieldBurst = "shieldps";
inline constexpr std::string_view SideFlare = "Effect";
inline constexpr std::string_view RoadStreak = "roadEffect";
inline constexpr std::string_view CrownTrail = "CrownTrailParticles";
inline constexpr std::string_view Flag = "Flag";
inline constexpr std::string_view SongStart = "PlayBGSound";
inline constexpr std::string_view Mountain = "shan04";
inline constexpr std::string_view Circle = "Circle";
}  // namespace pooled

/// Registers these and every item's template in the item pool's folder.
void RegisterRunTemplates();

}  // namespace fivelane
