#pragma once

// The player's profile and the ad and popup counters, one key of the preference store each:
// `DataManager::ChangeTime.Get()`, `DataManager::ADVSuccessNum.Add(1)`. Main thread only.

#include <string>
#include <string_view>

#include "core/save/Stored.h"

namespace fivelane::DataManager {

/// What a date reads as until it is first stored.
inline constexpr LocalTime Never = MakeDate(2000, 1, 1);

// Profile

inline constexpr Stored<bool> isPad{"IsPad"};
inline constexpr Stored<std::string> CountryCodeByIp{"CountryCodeByIp"};
inline constexpr Stored<std::string> PlayerCountry{"PlayerCountry"};
/// 0 until the first level has loaded after install, then 1.
inline constexpr Stored<int> IsFirstPlayInst{"Is_First_Play_Inst"};
inline constexpr Stored<LocalTime> LastLoginGameTime{"FirstLoginGameTime", Never};
/// 1 when the player has allowed tracking.
inline constexpr Stored<int> ATTResult{"ATTResult"};
/// The timing offset between music and chart, in milliseconds.
inline constexpr Stored<int> ChangeTime{"MusicDelayTime"};
/// The language's name; the system's until one is stored.
extern const StoredByRule<std::string> Language;

/// A developer's switch that forces the song table named here.
inline constexpr Stored<bool> UseReloadSongDataTable{"UseReloadSongDataTable"};
inline constexpr Stored<std::string> ReloadSongDataTableName{"ReloadSongDataTableName", "SoundData_us"};

/// The device's country, or "Error" when it has none.
std::string GetISOCountry();
/// The language that the game offers for an ISO language code: "Hindi" or "English".
std::string ISOToString(std::string_view iso);

// Camera and quality

/// The camera view, 0 to 2. Setting it raises `SaveEvents::cameraViewSet`.
extern const StoredByRule<int> PlayerCameraIndex;
int PlayerCameraDefalutIndex();
/// The high-quality switch, on by default above 3 GB of memory.
extern const StoredByRule<bool> QuailtyAdjust;
/// True when the run's heavy effects are off.
extern const StoredByRule<bool> EffectSwitch;
/// The render scale in percent. On a device of up to 2 GB, asking also sets `EffectSwitch`.
float RtCamera();

// Progress

/// Songs finished since install.
inline constexpr Stored<int> PlayerAllPlaySongNumber{"PlyaerAllPlaySongNumber"};
/// Mileage that is still to be turned into `MileageToPlayCount`, which happens when that is next read.
inline constexpr Stored<float> Mileage{"Mileage"};
/// Runs counted toward the mileage rewards.
extern const StoredByRule<float> MileageToPlayCount;
/// Songs finished since the last coin level.
inline constexpr Stored<int> CoinLevelPlayedNumber{"CoinLevelPlayedNumber"};
inline constexpr Stored<bool> IsPlayedCoinLevel{"IsPlayedCoinLevel"};
/// Crowns gained since the last free song.
inline constexpr Stored<int> TempTrophyNumber{"TempTrophyNumber"};

// Ads

/// Interstitials and rewarded videos shown today. Start-up clears them on a new day.
inline constexpr Stored<int> ADISuccessNum{"ADISuccessNum"};
inline constexpr Stored<int> ADVSuccessNum{"ADVSuccessNum"};
inline constexpr Stored<LocalTime> DailyAdShowedTime{"DailyAdShowedTime", Never};
inline constexpr Stored<DatedCount> RevivePopAdiAndTimes{"RevivePopAdiAndTimes"};
/// Two sums of revenue not yet reported, each with its own threshold.
inline constexpr Stored<double> Total_Ads_Revenue{"Total_Ads_Revenue"};
inline constexpr Stored<double> Total_Ads_Revenue_005{"Total_Ads_Revenue_005"};
inline constexpr Stored<double> totalRevenue{"_total_revenue"};
/// Today's revenue as text. Setting it may raise `SaveEvents::revenueThresholdReached`.
extern const StoredByRule<std::string> PlayerRevenue;
/// How many of the country's revenue thresholds have been reported today.
inline constexpr Stored<int> AdLTV_OneDay_Top_Index{"AdLTV_OneDay_Top_Index"};
inline constexpr Stored<int> UpRevenueIndex{"UpRevenueIndex", 4};
/// Puts `UpRevenueIndex` back to its default, once a day.
void ResetDayValue();

// Popups

inline constexpr Stored<int> RateUsIsAlready{"RateUsIsAlready"};
inline constexpr Stored<DatedCount> PopRateUsDateAndTimes{"PopRateUsDateAndTimes"};
inline constexpr Stored<DatedCount> PopDiamondSongDateAndTimes{"PopDiamondSongDateAndTimes"};
inline constexpr StoredPerDay<DatedCount> PopRecommendCarAndTimes{"PopRecommendCarAndTimes_"};
/// Songs finished today since a car was last recommended or unlocked.
inline constexpr StoredPerDay<int> RecommendCarPlaySongNumber{"RecommendCarPlaySongNumber_"};
inline constexpr Stored<LocalTime> BuyRecommendCarTime{"BuyRecommendCarTime", Never};

/// Popups shown in this launch; never saved.
struct LaunchState {
    int PopRateUsTimesDuringThisRunning = 0;
    int PopDiamondSongsListView = 0;
};

LaunchState& State();

}  // namespace fivelane::DataManager
