#pragma once

// The tables of the mileage levels, their rewards and the end road.

#include "core/tables/TableManager.h"

namespace fivelane {

/// One mileage level.
struct MileData {
    int LevelMile = 0;      ///< the level's number
    int LevelMileNum = 0;   ///< the mileage that reaches it
    int LevelMileTime = 0;  ///< the number of runs that reaches it (`DataManager::MileageToPlayCount`)

    static Columns<MileData> TableColumns();
    int Key() const { return LevelMile; }
};

class MileDataManager final : public TableManager<MileData, MileDataManager> {
public:
    MileDataManager();

    std::string TableName() const override;

    MileData* GetLastMileData() const { return GetLastItem(); }
    /// The last level that `mileage` reaches; null when it reaches none.
    MileData* FindItem(float mileage) const;
};

/// What reaching a mileage level grants.
struct MileRewardData {
    /// Values of `RewardType`.
    static constexpr int CarReward = 1, DiamondReward = 2, SongReward = 3;

    int ID = 0;
    int Reward_num = 0;  ///< diamonds
    int RewardID = 0;    ///< a car's id, or `ItemConstData::HotSong` or `DiamondSong`
    int RewardType = 0;

    static Columns<MileRewardData> TableColumns();
    int Key() const { return ID; }

    bool IsUnLock() const;
    void SetIsUnLock(bool unlocked) const;
};

class MileRewardDataManager final : public TableManager<MileRewardData, MileRewardDataManager> {
public:
    MileRewardDataManager();

    std::string TableName() const override;

    MileRewardData* GetLastMileData() const { return GetLastItem(); }
    /// The first reward not yet given, else the last. Cars the player already owns are marked as given
    /// on the way. Null for an empty table.
    MileRewardData* GetNextMileReward() const;
};

/// One segment of the end road.
struct GameEndData {
    int Id = 0;
    int Charm = 0;  ///< the mileage a run needs to pass it
    float bet = 0;  ///< the multiplier for stopping after it

    static Columns<GameEndData> TableColumns();
    int Key() const { return Id; }
};

class GameEndDataManager final : public TableManager<GameEndData, GameEndDataManager> {
public:
    GameEndDataManager();

    std::string TableName() const override { return "Tables/EndLine_channel"; }

    /// In road order.
    const std::vector<GameEndData*>& EndData() const { return GetAllItem(); }
};

}  // namespace fivelane
