#pragma once

#include <array>
#include <string_view>

#include "run/scenery/Scenery.h"

namespace fivelane {

struct LevelScene {
    int sceneID;
    std::string_view name;
    Landscape landscape;
    std::string_view startPiece;
    int meshesPerPiece;
};

inline constexpr std::array LevelScenes{
    LevelScene{2001, "Demo", Landscape::SunsetMountains, "First", 35},
    LevelScene{2002, "Demo_01", Landscape::RingTunnel, "FirstNew", 30},
    LevelScene{2004, "Demo_03", Landscape::IcePeaks, "First_04", 35},
    LevelScene{2005, "Demo_04", Landscape::NightCity, "Building_first", 35},
    LevelScene{2006, "Demo_05", Landscape::Skyway, "Building_first_2", 60},
};
inline constexpr const LevelScene& CoinLevelScene = LevelScenes[1];

/// The scene's own world, or the golden one when the coin level is played in it.
Landscape LandscapeOf(const LevelScene& scene);

/// Registers the level scenes and the templates of their items and effects.
void RegisterRun();

}  // namespace fivelane
