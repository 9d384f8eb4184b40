#pragma once

// The car table.

#include "core/tables/TableManager.h"

namespace fivelane {

enum class CARLOCKTYPE {
    OPEN = 0,
    DIAMOND = 1,
    ADFREE = 2,  ///< unlocked by rewarded videos
    Guide = 4,   ///< given by the tutorial
    MILE = 5,    ///< a mileage reward
};

/// One car. Its saved state is read from and written to the store on every call.
struct CarData {
    /// Values of `SkillType`.
    static constexpr int NoSkill = 0, ShieldSkill = 1, CoinSkill = 2, ScoreSkill = 3, TopSpeedSkill = 4;

    int CarId = 0;
    int SortId = 0;
    std::string Model;    ///< names its templates and its picture
    int CarLockType = 0;  ///< see `LockType`
    int CarLockNum = 0;   ///< the diamonds, videos or mileage that the lock asks
    std::string Name;
    std::string Level;  ///< the level icon's sprite
    /// Parallel comma lists: colour ids, their locks ("0" free, "1" diamonds, "2" videos) and prices.
    std::string Color, ColorLockType, ColorLockNum;
    int ChangeColor = 0;    ///< 0 when the colour cannot be changed
    int Cover = 0;          ///< the shop cell's corner badge, from 1; 0 for none
    std::string Freecolor;  ///< comma list of the colours that the free-colour offer may give
    int SkillType = 0;
    float SkillNum = 0;   ///< whole shields, or a fraction of extra coins or score
    int RecPriority = 0;  ///< recommendation order; -1 for never
    float PositionX = 0, PositionY = 0, PositionZ = 0;  ///< on the shop's stage

    static Columns<CarData> TableColumns();
    int Key() const { return CarId; }

    CARLOCKTYPE LockType() const;

    /// Always true for an `OPEN` car.
    bool IsUnLock() const;
    void SetIsUnLock(bool unlocked) const;
    /// Stores an `OPEN` car as unlocked the first time it is shown, and only then.
    void MarkFreeAsUnlocked() const;
    /// It has been offered as a recommendation.
    bool IsRecommend() const;
    void SetIsRecommend(bool recommended) const;
    /// Videos watched toward an `ADFREE` unlock.
    int UnlockNum() const;
    void SetUnlockNum(int videos) const;
};

class CarDataManager final : public TableManager<CarData, CarDataManager> {
public:
    CarDataManager();

    std::string TableName() const override;

    /// The first car with that `Model`; null when there is none.
    CarData* GetItemByCarmodel(std::string_view model) const;
};

}  // namespace fivelane
