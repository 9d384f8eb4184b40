#pragma once

// Channels: the named buckets that players are drawn into, which select variants of the game.

#include "core/tables/TableManager.h"

namespace fivelane {

struct ChannelData {
    int Id = 0;
    std::string Name;
    float Percent = 0;  ///< share of new players, 0 to 1
    /// Share of the players who are drawn again after the table changed. At 0 the bucket also loses its own.
    float PercentOldUser = 0;

    static Columns<ChannelData> TableColumns();
    int Key() const { return Id; }
};

class ChannelDataManager final : public TableManager<ChannelData, ChannelDataManager> {
public:
    ChannelDataManager();

    std::string TableName() const override { return "Tables/Channel"; }

    /// The bucket name of a variant the game asks for by its role: "Default" or "Reward". Any other role
    /// has the empty name, which no drawn bucket has, as an empty stored name means one not drawn yet.
    static std::string KeyOf(std::string_view role);

    /// The player's bucket. It is drawn on first use, and again, once a launch, if the table has changed.
    std::string GetChannel();

    /// Draws by `Percent` with `roll` (0 to 1) and stores the result.
    std::string DistributeChannel(float roll);
    /// Keeps `current` if it still takes old players; else draws by `PercentOldUser` and stores the result.
    std::string DistributeChannelAgain(const std::string& current, float roll);

    /// Whether names or shares differ from those of the last launch. Only a launch's first call says so.
    bool CheckChangeChannel();
    /// Whether the bucket was drawn under the running version of the app.
    bool CheckSameVersion() const;
    void RefreshCurrentVersion() const;

    void ShowText() const;

private:
    const ChannelData* RowAt(float roll, float ChannelData::*share) const;
    std::string Choose(const std::string& name);

    bool m_isCheckChangeChannel = false;
};

}  // namespace fivelane
