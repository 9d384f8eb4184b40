/*
 * Works out which level a mileage reaches and which reward comes next, and maps the tables of
 * levels, rewards and end road segments. The names of the first two depend on the player's
 * channel, so asking for one can make `ChannelDataManager` draw and store a bucket. Whether a
 * reward was given is saved by its `ID`, apart from the row.
 */
#include "core/tables/MileData.h"

#include <algorithm>

#include "core/save/GameDataManager.h"
#include "core/save/SaveEvents.h"
#include "core/tables/CarData.h"
#include "core/tables/ChannelData.h"

namespace fivelane {
namespace {

/// The reward channel has mileage tables of its own.
std::string ForChannel(const std::string& table) {
    // A reward player gets "Tables/MileData_199" where others get "Tables/MileData".
    const bool reward = ChannelDataManager::Instance().GetChannel() == ChannelDataManager::KeyOf("Reward");
    return reward ? table + "_199" : table;
}

bool IsOwnedCar(const MileRewardData& reward) {
    // `RewardID` is a car's id for this type only, so the type is tested before the lookup. An id
    // that the car table lacks counts as not owned.
    if (reward.RewardType != MileRewardData::CarReward) return false;
    const CarData* const car = CarDataManager::Instance().GetItem(reward.RewardID);
    return car && car->IsUnLock();
}

}  // namespace

Columns<MileData> MileData::TableColumns() {
    return {
        {"LevelMile", &MileData::LevelMile, Cell::Needed},
        {"LevelMileNum", &MileData::LevelMileNum, Cell::Needed},
        {"LevelMileTime", &MileData::LevelMileTime},
    };
}

MileDataManager::MileDataManager() { Reload(); }

std::string MileDataManager::TableName() const { return ForChannel("Tables/MileData"); }

MileData* MileDataManager::FindItem(float mileage) const {
    const auto& levels = GetAllItem();
    // Searches from the end, which relies on rows in rising `LevelMileNum`. With levels at 100,
    // 300 and 600, a mileage of 350 fails 600 and stops at 300.
    const auto reached = std::find_if(levels.rbegin(), levels.rend(), [&](const MileData* level) {
        return static_cast<float>(level->LevelMileNum) <= mileage;
    });
    return reached == levels.rend() ? nullptr : *reached;
}

Columns<MileRewardData> MileRewardData::TableColumns() {
    return {
        {"ID", &MileRewardData::ID, Cell::Needed},
        {"Reward_num", &MileRewardData::Reward_num},
        {"RewardID", &MileRewardData::RewardID},
        {"RewardType", &MileRewardData::RewardType, Cell::Needed},
    };
}

bool MileRewardData::IsUnLock() const {
    return GameDataManager::GetIntPerLevelPrefs(PrefsType::mileUnlocked, ID) != 0;
}

void MileRewardData::SetIsUnLock(bool unlocked) const {
    // Rewards of every type raise this event, cars and diamonds included, but not one already
    // stored as given.
    if (unlocked && !IsUnLock()) SaveEvents::Instance().songUnlocked.Raise();
    GameDataManager::SetIntPerLevelPrefs(PrefsType::mileUnlocked, ID, unlocked);
}

MileRewardDataManager::MileRewardDataManager() { Reload(); }

std::string MileRewardDataManager::TableName() const { return ForChannel("Tables/MileRewardData"); }

MileRewardData* MileRewardDataManager::GetNextMileReward() const {
    for (MileRewardData* reward : GetAllItem()) {
        if (reward->IsUnLock()) continue;
        if (!IsOwnedCar(*reward)) return reward;
        // Writes to the save and raises `songUnlocked`, although the method is const. The next
        // call skips this reward at the first test.
        reward->SetIsUnLock(true);
    }
    // With everything given this is a reward already unlocked, so callers that grant it must ask
    // `IsUnLock` first.
    return GetLastItem();
}

Columns<GameEndData> GameEndData::TableColumns() {
    return {{"Id", &GameEndData::Id, Cell::Needed},
            {"Charm", &GameEndData::Charm, Cell::Needed},
            {"bet", &GameEndData::bet}};
}

GameEndDataManager::GameEndDataManager() { Reload(); }

}  // namespace fivelane
