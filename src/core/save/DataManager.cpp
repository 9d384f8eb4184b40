/*
 * Supplies the profile values that need more than one plain key: defaults taken from the device,
 * values worked out on reading, and writes that raise events. Getters and setters are paired into
 * the constants below, which are used like a plain stored value. Some reads also write: the run
 * count takes in pending mileage, today's revenue resets its report counter, and the render scale
 * can set the effects switch.
 */
#include "core/save/DataManager.h"

#include "core/save/SaveEvents.h"
#include "core/tables/MileData.h"
#include "core/util/ItemConstData.h"
#include "core/util/Strings.h"
#include "engine/CurrentPlatform.h"
#include "platform/Log.h"

namespace fivelane::DataManager {
namespace {

constexpr Stored<std::string> ChosenLanguage{"Language"};
// Holds 1 when the heavy effects are off, despite the key's "on".
constexpr Stored<int> EffectsOff{"EffectSwitch_on"};
constexpr Stored<float> CountedRuns{"Mileage_To_Play"};
constexpr std::string_view CameraIndexKey = "PlayerCameraIndex";
constexpr std::string_view QualityKey = "QuailtyAdjust_on";
constexpr std::string_view RevenuePrefix = "PlayerRevenue";

std::string GetLanguage() {
    const std::string chosen = ChosenLanguage.Get();
    return chosen.empty() ? CurrentPlatform().device.language : chosen;
}

void SetCameraIndex(int view) {
    Store::Write(CameraIndexKey, view);
    // Raised after the write, so a listener that reads the index gets the new view.
    SaveEvents::Instance().cameraViewSet.Raise(view);
}

float GetMileageToPlayCount() {
    if (const float pending = Mileage.Get(); pending > 0) {
        const MileData* const level = MileDataManager::Instance().FindItem(pending);
        if (level) CountedRuns.Add(static_cast<float>(level->LevelMileTime));
        // Cleared so that the same mileage is not counted twice: with 5 runs counted and a level
        // worth 3, this read and the next both give 8. Mileage that matches no level is dropped.
        Mileage.Set(0);
    }
    return CountedRuns.Get();
}

std::string GetPlayerRevenue() {
    std::string revenue = Stored<std::string>{KeyForToday(RevenuePrefix), "0"}.Get();
    // The key changes with the day, so a new day reads "0" and reopens reporting. Until that read,
    // yesterday's count still blocks a report in `SetPlayerRevenue`.
    if (revenue == "0") AdLTV_OneDay_Top_Index.Set(0);
    return revenue;
}

void SetPlayerRevenue(std::string revenue) {
    Store::Write(KeyForToday(RevenuePrefix), revenue);

    // Only the first of a country's thresholds is reported.
    const auto& thresholds = ItemConstData::State().AdLTV_OneDay_Top_Dic;
    const auto country = thresholds.find(PlayerCountry.Get());
    if (AdLTV_OneDay_Top_Index.Get() != 0 || country == thresholds.end() || country->second.empty()) return;
    // Text that is not a number counts as 0. With a first threshold of 0.5, "0.49" reports
    // nothing, "0.5" reports, and a later "0.8" is stopped by the index.
    if (ParseDouble(revenue).value_or(0) < country->second.front()) return;
    SaveEvents::Instance().revenueThresholdReached.Raise("AdLTV_OneDay_Top10Percent", revenue);
    AdLTV_OneDay_Top_Index.Add(1);
}

}  // namespace

constinit const StoredByRule<std::string> Language{GetLanguage,
                                                   [](std::string name) { ChosenLanguage.Set(name); }};

constinit const StoredByRule<int> PlayerCameraIndex{
    [] { return Store::Read(CameraIndexKey, PlayerCameraDefalutIndex()); }, SetCameraIndex};

constinit const StoredByRule<bool> QuailtyAdjust{
    [] { return Store::Read(QualityKey, ItemConstData::State().PlyaerMemory > 3); },
    [](bool on) { Store::Write(QualityKey, on); }};

constinit const StoredByRule<bool> EffectSwitch{[] { return EffectsOff.Get() > 0; },
                                                [](bool off) { EffectsOff.Set(off ? 1 : 0); }};

constinit const StoredByRule<float> MileageToPlayCount{GetMileageToPlayCount,
                                                       [](float runs) { CountedRuns.Set(runs); }};

constinit const StoredByRule<std::string> PlayerRevenue{GetPlayerRevenue, SetPlayerRevenue};

std::string GetISOCountry() {
    const std::string& country = CurrentPlatform().device.country;
    return country.empty() ? "Error" : country;
}

std::string ISOToString(std::string_view iso) { return iso.starts_with("hi") ? "Hindi" : "English"; }

int PlayerCameraDefalutIndex() { return CurrentPlatform().device.IsIos() ? 1 : 0; }

float RtCamera() {
    const int memory = ItemConstData::State().PlyaerMemory;
    const bool highQuality = QuailtyAdjust.Get();
    float percent = 100;
    if (memory <= 2) {
        EffectSwitch.Set(!highQuality);
        percent = highQuality ? 90 : 80;
    } else if (!highQuality) {
        // With high quality off, tiers 4 and 5 get 80, while 3 and those from 6 up get 90.
        percent = memory == 4 || memory == 5 ? 80 : 90;
    }
    Log::Info("Memory tier {}: heavy effects {}, render scale {}%", memory, EffectSwitch.Get() ? "off" : "on",
              percent);
    return percent;
}

void ResetDayValue() {
    constexpr std::string_view lastRevDate = "lastRevDate";
    if (!Util::IsNewerDay(Time::Calendar(), Store::Read(lastRevDate, Never))) return;
    UpRevenueIndex.Set(UpRevenueIndex.fallback);
    Store::Write(lastRevDate, ShortDateText(Time::Calendar()));
}

LaunchState& State() { return PerLaunch<LaunchState>(); }

}  // namespace fivelane::DataManager
