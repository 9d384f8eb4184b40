#pragma once

// The player's saved car speed and steering sensitivity, and the camera view. Storing one applies it to the
// run that is waiting to start, if there is one.

#include <array>

namespace fivelane::RunSettings {

/// Road units a second: slow, normal, fast and top speed.
inline constexpr std::array GameSettingCarSpeed{14.0f, 18.0f, 20.0f, 22.0f};
/// Low, medium and high.
inline constexpr std::array GameSettingSentivity{0.0f, 0.3f, 0.5f};
inline constexpr int ViewCount = 3;
/// The language keys of the views' names, as the settings row and the in-run camera page show them.
inline constexpr std::array<const char*, ViewCount> ViewNameKeys{"camera_far", "camera_near",
                                                                 "camera_middle"};

float GameCarSpeed();
/// Lays the waiting run's road again for the new speed. A run that has started keeps its own.
void SetGameCarSpeed(float speed);
/// The same for the waiting run alone; the stored speed stays.
void UseCarSpeed(float speed);

float GameSentivity();
void SetGameSentivity(float sensitivity);
/// The drag factor for a sensitivity (`Steering::MoveRate`).
float CalcGameSentivity(float sensitivity);

/// `DataManager::PlayerCameraIndex`, kept within the views that exist.
int View();

}  // namespace fivelane::RunSettings
