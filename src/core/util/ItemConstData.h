#pragma once

// The game's shared constants, and the few flags that every layer may read (`ItemConstData::State()`).

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/NamedEnum.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Time.h"

namespace fivelane::ItemConstData {

// Score

inline constexpr int noteScore = 8;
inline constexpr int maxCombeCount = 20;  ///< the combo beyond which its bonus stops growing
inline constexpr int smallJumpScore = 50;
inline constexpr int bigJumpScore = 50;
inline constexpr int trophyScore = 50;
inline constexpr int deadScore = -100;
inline constexpr int AllGetNoteScore = 200;

// Fever

inline constexpr int FeverPerfectNum = 2;
inline constexpr int FeverMissNum = 2;
inline constexpr int FeverTriggerNum = 100;
inline constexpr float FerverDurTime = 7;  ///< seconds

// The run

inline constexpr float SpawnDelayTime = 1000;  ///< milliseconds
inline constexpr float DurationTime = 2;
inline constexpr float DisX = 5;
inline constexpr float DisY = 5;
inline constexpr std::array CarSpeed{10, 18, 20, 22};
inline constexpr std::array Scene2001SplineName{"1", "2", "3", "4"};
inline constexpr std::array Scene2002SplineName{"10", "11"};

// Songs and rewards

inline constexpr int DefaultSongId = 1001;
inline constexpr int PopFreeSongPlayNumber = 3;
inline constexpr int GameOverPanelRecommendSongsNumber = 25;
inline constexpr int MileAddCoinNumber = 500;
inline constexpr int MileAddMileageTime = 5;
/// `RewardID`s of the mileage rewards that are not cars.
inline constexpr int HotSong = 1901;
inline constexpr int DiamondSong = 1902;
inline constexpr int Coin = 4001;
/// Channel names.
inline constexpr char FreeSong[] = "freeSong1.2.4";
inline constexpr char coinlevel[] = "coinlevel";

// Colours. `GetLeftColor` turns the texts into colours.

inline constexpr char ShieldEffectColor[] = "#FA004D";
inline constexpr char NormalEffectColor[] = "#00EDFA";
inline constexpr char leftColor[] = "#B8F8FF";
inline constexpr char rightColor[] = "#7700FF";
inline constexpr std::array UnlockColorFogColor{"#fc3c24", "#32b7fe"};
/// By scene colour, less one.
inline constexpr std::array mountainColor{Color::Bytes(0, 157, 255, 1), Color::Bytes(144, 52, 144),
                                          Color::Bytes(68, 125, 202)};

// Placements by camera view (`DataManager::PlayerCameraIndex`). Two tables have no entry for view 2.

/// Pitch in degrees, local y, local z.
inline constexpr std::array CameraPosition{Vec3{9.76f, 1.2f, -4.7f}, Vec3{12.97f, 0.87f, -2.02f},
                                           Vec3{13, 1, -2.7f}};
inline constexpr std::array SpeedLine{Vec3{11, -0.3f, 7}, Vec3{17, 1.26f, 7}};
inline constexpr std::array CameraFieldOfView{30.f, 60.f, 45.f};
/// The backdrop of scenes that have no table of their own.
inline constexpr std::array SceneBgPosition{Vec3{-93, 11.8f, 99}, Vec3{-93, 17, 78}, Vec3{-93, 13.3f, 99}};
inline constexpr std::array SceneBgScale{0.03f, 0.055f, 0.08f};
/// Scene 2002 and the coin level.
inline constexpr std::array Scene1BgPosition{Vec3{0, 8, 45}, Vec3{0, 12.6f, 33.05f}, Vec3{0, 12.6f, 33.05f}};
inline constexpr std::array Scene1BgScale{Vec3{9, 9, 9}, Vec3{15, 15, 15}};
inline constexpr std::array Scene03BgPosition{Vec3{0, 15, 90}, Vec3{0, 15, 43}, Vec3{5, 18, 64}};
inline constexpr std::array Scene05BgPosition{Vec3{0, 40, 194}, Vec3{0, 67, 190}, Vec3{0, 40, 194}};
inline constexpr std::array Scene5BgScale{28.f, 55.f, 35.f};
inline constexpr std::array Scene06BgPosition{Vec3{0, 30.3f, 99.7f}, Vec3{0, 30.3f, 99.7f},
                                              Vec3{0, 30.3f, 99.7f}};
inline constexpr std::array Scene6BgScale{60.f, 45.f, 45.f};

/// Values that change while the game runs and are never saved.
struct LaunchState {
    int PlyaerMemory = 0;          ///< the device's memory in GB, 1 to 6; 0 when unknown
    bool m_OpenColdStart = false;  ///< launches go straight into a song, as they do from the second day
    bool isColdStart = false;      ///< start-up is going straight into a song
    bool isGameFirst = true;       ///< no run has left its prepare state yet
    bool IsGameScene = false;      ///< a run's scene is up
    float RtCameraNum = 0;         ///< render scale in percent; 0 leaves it to `DataManager::RtCamera`
    float CameraPosBySwitchCar_z = 0;
    int MilegaNumber = 0;
    bool canShowIntersAd = false;
    LocalTime AdiLastTime{};  ///< when the last interstitial was shown
    /// Daily ad-revenue thresholds by country code.
    std::map<std::string, std::vector<double>> AdLTV_OneDay_Top_Dic;
};

LaunchState& State();

/// The two saved values of a car colour: videos watched toward it, and whether it is unlocked.
FIVELANE_NAMED_ENUM(IsUnlockOrLockNum, LockNum, isUnLock)
/// Badges. The member's name is a saved int: 0 while the badge shows.
FIVELANE_NAMED_ENUM(RedPointType, waitGameSwitchCarBtn)

/// For a car colour's id, "1" to "7": its trail colour, its language key and its nitro colour.
std::string GetColor16(std::string_view id);
std::string GetColorName(std::string_view id);
std::string GetColorOverLifetimeColor(std::string_view id);

Color GetLeftColor(std::string_view color16);
/// The pieces of a comma list, empty ones kept.
std::vector<std::string> StringToArray(std::string_view list);
/// The storage key for the colour at `index` in a car's colour list.
std::string GetColorLockPath(int carId, int index, IsUnlockOrLockNum type);

}  // namespace fivelane::ItemConstData
