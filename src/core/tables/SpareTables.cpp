/*
 * Binds the columns of several small tables to record fields and adds the few lookups that go
 * beyond a key. A gift's received state is kept in the store and not in its row, under keys made
 * from its id. A region's songs are found by scanning the rows, because these have no key.
 */
#include "core/tables/SpareTables.h"

#include <algorithm>

#include "core/save/Stored.h"

namespace fivelane {
namespace {

// Gift 7 gives "Gift_7_IsReceived". Changing the pattern, or a gift's id in the table, cuts the
// gift off from what was saved before.
std::string GiftKey(int id, std::string_view field) { return fmt::format("Gift_{}_{}", id, field); }

}  // namespace

Columns<ActorData> ActorData::TableColumns() {
    return {{"Id", &ActorData::Id}, {"Name", &ActorData::Name}, {"Model", &ActorData::Model}};
}

Columns<GiftData> GiftData::TableColumns() {
    return {
        {"Id", &GiftData::Id},
        {"Type", &GiftData::Type},
        {"WeaponId", &GiftData::WeaponId},
        {"Num", &GiftData::Num},
        {"IsLimit", &GiftData::IsLimit},
        {"TargetCount", &GiftData::TargetCount},
        {"IsDailyRefresh", &GiftData::IsDailyRefresh},
        {"ImgSize", &GiftData::ImgSize},
    };
}

Columns<SceneData> SceneData::TableColumns() {
    return {
        {"Id", &SceneData::Id},
        {"Name", &SceneData::Name},
        {"ObstacleNames", &SceneData::ObstacleNames},
        {"MinFireworkTime", &SceneData::MinFireworkTime},
        {"MaxFireworkTime", &SceneData::MaxFireworkTime},
        {"RoadWidth", &SceneData::RoadWidth},
        {"PerfectAreaX", &SceneData::PerfectAreaX},
        {"PerfectAreaRate", &SceneData::PerfectAreaRate},
        {"PerfectAreaRateView", &SceneData::PerfectAreaRateView},
        {"FrontDistance", &SceneData::FrontDistance},
        {"BehindDistance", &SceneData::BehindDistance},
        {"SceneDelay", &SceneData::SceneDelay},
    };
}

Columns<TaskData> TaskData::TableColumns() {
    return {
        {"Id", &TaskData::Id},
        {"Name", &TaskData::Name},
        {"Info", &TaskData::Info},
        {"Type", &TaskData::Type},
        {"TargetCount", &TaskData::TargetCount},
        {"RewardType", &TaskData::RewardType},
        {"RewardNum", &TaskData::RewardNum},
    };
}

// Both cells are needed: a row that leaves either blank makes HasNeededCells refuse the table.
Columns<MileTimes> MileTimes::TableColumns() {
    return {{"LevelMile", &MileTimes::LevelMile, Cell::Needed},
            {"LevelMileNum", &MileTimes::LevelMileNum, Cell::Needed}};
}

Columns<SongConfig> SongConfig::TableColumns() {
    return {{"Region", &SongConfig::Region},
            {"DailyList", &SongConfig::DailyList},
            {"HotList", &SongConfig::HotList}};
}

LocalTime GiftData::ReceivedTime() const {
    return Store::Read(GiftKey(Id, "ReceivedTime"), MakeDate(1, 1, 1));
}
void GiftData::SetReceivedTime(LocalTime time) const { Store::Write(GiftKey(Id, "ReceivedTime"), time); }
int GiftData::IsReceived() const { return Store::Read(GiftKey(Id, "IsReceived"), 0); }
void GiftData::SetIsReceived(int received) const { Store::Write(GiftKey(Id, "IsReceived"), received); }

int SongConfig::GetDailySong(int day) const {
    const std::vector<int> songs = GetDailyList();
    // For "101|102|103" day 2 gives 103, while days 3 and -1 give 0.
    return day >= 0 && day < std::ssize(songs) ? songs[day] : 0;
}

SongConfig* SongConfigManager::GetItem(std::string_view region) const {
    const auto& all = GetAllItem();
    // Searching from the back makes the last of several rows for a region win. With rows US, JP,
    // US, a request for US gives the third and one for FR falls back to the first; an empty table
    // gives null.
    const auto found = std::ranges::find(all.rbegin(), all.rend(), region, &SongConfig::Region);
    return found == all.rend() ? GetFirstItem() : *found;
}

}  // namespace fivelane
