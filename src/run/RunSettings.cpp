/*
 * Reads and stores the player's run settings and passes changes on to the level that is loaded. A
 * new car speed reaches only a run that has not begun, whereas a new sensitivity goes to the
 * steering whenever there is a player.
 */
#include "run/RunSettings.h"

#include "core/save/DataManager.h"
#include "engine/CurrentPlatform.h"
#include "engine/Screen.h"
#include "run/car/PlayerController.h"
#include "run/car/Steering.h"
#include "run/road/SpawSpline.h"

namespace fivelane::RunSettings {
namespace {

constexpr std::string_view CarSpeedKey = "GameCarSpeed";
constexpr Stored<float> Sensitivity{"GameSentivity", GameSettingSentivity[1]};
/// Where earlier versions kept the sensitivity.
constexpr Stored<float> LegacySensitivity{"GameSpeed", GameSettingSentivity[1]};

}  // namespace

float GameCarSpeed() { return Store::Read(CarSpeedKey, CurrentPlatform().device.IsIos() ? 15.0f : 14.0f); }

void SetGameCarSpeed(float speed) {
    Store::Write(CarSpeedKey, speed);
    UseCarSpeed(speed);
}

void UseCarSpeed(float speed) {
    const auto builder = SpawSpline::Instance();
    if (!builder || builder->HasBegun()) return;
    // The speed is set before the road is laid again, as the new road is meant for it.
    PlayerController::Instance()->sf->followSpeed = speed;
    builder->InitSpline();
    builder->ClearTempScList();
}

float GameSentivity() {
    const float legacy = LegacySensitivity.Get();
    // The middle value is also the fallback, so it can't be told from nothing stored; only 0 and
    // 0.5 are carried over, on every read until SetGameSentivity resets the old key.
    if (legacy == GameSettingSentivity.front() || legacy == GameSettingSentivity.back())
        Sensitivity.Set(legacy);
    return Sensitivity.Get();
}

void SetGameSentivity(float sensitivity) {
    Sensitivity.Set(sensitivity);
    // An old value would otherwise win over every later choice.
    if (LegacySensitivity.Get() != LegacySensitivity.fallback)
        LegacySensitivity.Set(LegacySensitivity.fallback);
    if (const auto player = PlayerController::Instance())
        player->steering->MoveRate = CalcGameSentivity(sensitivity);
}

float CalcGameSentivity(float sensitivity) {
    constexpr int wideScreen = 1080;
    // Medium, 0.3, gives 3.8, or about 6.99 on a screen narrower than 1080.
    return (6 * sensitivity + 2) * (Screen::Width() < wideScreen ? 1.84f : 1);
}

int View() { return std::clamp(DataManager::PlayerCameraIndex.Get(), 0, ViewCount - 1); }

}  // namespace fivelane::RunSettings
